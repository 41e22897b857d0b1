#pragma once
// SPDX-License-Identifier: MIT
// File times: the time records shaped like Win32's SYSTEMTIME and FILETIME, taking hold of a
// file to stamp it, and setting and reading back its times. win32/ calls the real API;
// posix/ stands in for it on Linux.
#include <cstdint>
#include <string>

#include "platform/ChosenOrigin.h"

namespace platform {

// The broken-down time record, field for field as Win32's SYSTEMTIME.
struct SystemTime {
  std::uint16_t wYear = 0;
  std::uint16_t wMonth = 0;
  std::uint16_t wDayOfWeek = 0;
  std::uint16_t wDay = 0;
  std::uint16_t wHour = 0;
  std::uint16_t wMinute = 0;
  std::uint16_t wSecond = 0;
  std::uint16_t wMilliseconds = 0;
};

// 100-nanosecond intervals since 1601-01-01 00:00:00, as Win32's FILETIME.
struct FileTime {
  std::uint32_t dwLowDateTime = 0;
  std::uint32_t dwHighDateTime = 0;
};

// Counts the intervals up to the record's fields as they stand (no zone shift).
bool SystemTimeToFileTime(const SystemTime& st, FileTime& ft);

// Turns a local date-time into UTC by the zone rules in force on that date (daylight saving
// included when it applies to that date), so a file stamped with it reads back as the same
// local date-time. A local time that happens twice or not at all when the clocks change is
// read as summer time, as Windows reads it. Win32: TzSpecificLocalTimeToSystemTime, then
// SystemTimeToFileTime.
bool LocalSystemTimeToUtcFileTime(const SystemTime& local, FileTime& utc);

using FileHandle = std::intptr_t;
inline constexpr FileHandle kInvalidHandle = -1;

// Takes hold of an existing file to stamp it, without creating, truncating or changing it.
// Windows opens it for writing, shared for reading and writing. Linux opens nothing for
// reading or writing: it holds the path (O_PATH), looks at what that is and checks that it may
// be written, so a FIFO or a device is never opened and every later call acts on the file that
// was checked. kInvalidHandle when it cannot be stamped: missing, a folder or anything else that
// is not a regular file, read-only, access denied.
FileHandle OpenFileForStamp(const std::string& path);

// Sets the three times, in Win32's order: creation, last access, last write.
// A null pointer leaves that time alone. Non-zero on success. Linux sets the creation time only
// where the volume keeps one that can be set (ntfs-3g, SMB) and reads it back; elsewhere the
// kernel keeps it and it is left as it is. It sets last access and last write first and the
// creation attribute after them: ntfs-3g writes out times set the other way round only in
// part, so a stamp read back right while mounted was lost by the next mount.
int SetFileTime(FileHandle handle, const FileTime* creation, const FileTime* lastAccess,
                const FileTime* lastWrite);

// Reads the times that the file keeps, as Win32's GetFileTime; a null pointer skips that time.
// Non-zero on success. Linux gives as the creation time the volume's attribute where it offers
// one (the time SetFileTime sets), else the birth time where the volume keeps one, else 0.
int GetFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess, FileTime* lastWrite);

// The times the file had when it was taken hold of, before any SetFileTime on the handle:
// what a failed stamp puts back. Linux has them from the look that OpenFileForStamp and
// StampRun::OpenChosen take (the creation time only where SetFileTime could set it back, else
// 0); Windows reads them as GetFileTime does.
int GetHeldFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess,
                    FileTime* lastWrite);

void CloseHandle(FileHandle handle);

// Open while one command stamps many files. What the first file on a volume shows about the
// volume is kept for the command's later files on the same volume, and forgotten when the
// last run closes, so the next command asks again (a volume may have been mounted anew in
// between). Linux learns whether the volume keeps a creation time that can be set; Windows has
// nothing to learn. A run belongs to the thread that opened it.
class StampRun {
 public:
  StampRun();
  ~StampRun();
  StampRun(const StampRun&) = delete;
  StampRun& operator=(const StampRun&) = delete;

  // OpenFileForStamp for a chosen file, held to what it was when chosen. Linux resolves the
  // name relative to its folder, which the run holds (O_PATH) from the first of a row of files
  // in it to the last: the folder must be the one the name was in when chosen (its identity,
  // compared at every opening of a folder), and a name that was not a link then is not
  // followed now (O_NOFOLLOW: a link is refused). Windows opens the full path, as
  // OpenFileForStamp does, and records no identity (under Wine a folder-relative open
  // measured no faster).
  // The folder's identity is compared rather than every component of the path opened with
  // O_NOFOLLOW: it is one comparison a folder, the links the user went through keep working,
  // and it also catches a real folder moved into the chosen one's place, which no link check
  // sees. Per file that leaves openat, fstat (whose times a failed stamp puts back),
  // faccessat2, utimensat, the read-back statx and close.
  FileHandle OpenChosen(const std::string& path, const ChosenOrigin& origin);

 private:
  // Linux: the folder the last file was in, as its path text and a descriptor of it.
  std::string folder_;
  std::intptr_t folderHandle_ = -1;
  FolderIdentity folderIdentity_;
};

// The count of a file time as one number, and back.
inline std::uint64_t FileTimeCount(const FileTime& ft) {
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}
inline FileTime FileTimeFromCount(std::uint64_t count) {
  FileTime ft;
  ft.dwLowDateTime = static_cast<std::uint32_t>(count & 0xFFFFFFFFu);
  ft.dwHighDateTime = static_cast<std::uint32_t>(count >> 32);
  return ft;
}

// Whether a time read back lies within `seconds` of the one that was set.
inline bool FileTimesWithin(const FileTime& set, const FileTime& kept, std::uint64_t seconds) {
  const std::uint64_t a = FileTimeCount(set);
  const std::uint64_t b = FileTimeCount(kept);
  return (a > b ? a - b : b - a) <= seconds * 10'000'000ULL;
}

}  // namespace platform
