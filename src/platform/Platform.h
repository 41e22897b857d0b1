#pragma once
// The operating system behind small functions shaped like the Win32 calls the program needs.
// platform/win32/ calls the real Win32 API; platform/posix/ stands in for it on Linux.
// Callers never use #ifdef: CMake picks one side. Every function here has both sides.
#include <cstdint>
#include <string>

namespace platform {

// ---- File times -------------------------------------------------------------------------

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
// local date-time. Win32: TzSpecificLocalTimeToSystemTime, then SystemTimeToFileTime.
bool LocalSystemTimeToUtcFileTime(const SystemTime& local, FileTime& utc);

using FileHandle = std::intptr_t;
inline constexpr FileHandle kInvalidHandle = -1;

// Opens an existing file for writing, shared for reading and writing, without creating,
// truncating or changing it. kInvalidHandle when it cannot be opened for writing: missing,
// a folder or anything else that is not a regular file, read-only, access denied.
FileHandle OpenFileForStamp(const std::string& path);

// Sets the three times, in Win32's order: creation, last access, last write.
// A null pointer leaves that time alone. Non-zero on success.
int SetFileTime(FileHandle handle, const FileTime* creation, const FileTime* lastAccess,
                const FileTime* lastWrite);

void CloseHandle(FileHandle handle);

// ---- Text -------------------------------------------------------------------------------

// The system's code page: UTF-8 text to its bytes and back. On Linux the system's own
// encoding is UTF-8. `exact` (when given) tells whether every character could be expressed.
std::string ToAnsi(const std::string& utf8, bool* exact = nullptr);
std::string FromAnsi(const std::string& bytes);

// The system's standard text for an error number (errno on Linux, GetLastError on Windows).
std::string ErrorText(int errorNumber);

// The error number of the calling thread's last failed platform call.
int LastErrorNumber();

// The thousands, date and time separators of the user's regional settings.
struct Separators {
  std::string thousands = ",";
  std::string date = "/";
  std::string time = ":";
};
Separators RegionalSeparators();

}  // namespace platform
