// SPDX-License-Identifier: MIT
// File times on Linux. The file is held by an O_PATH descriptor, which opens nothing for
// reading or writing; last access and last write are set and read back through it. The
// creation time is set only where the volume offers it as an attribute (CreationTime.h).
// faccessat2 and utimensat with AT_EMPTY_PATH on such a descriptor need Linux 5.8 or later.
#include "platform/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string_view>

#include "platform/posix/CreationTime.h"
#include "platform/posix/FolderIdentityOf.h"

namespace platform {
namespace {

constexpr long long kIntervalsPerSecond = 10'000'000LL;
constexpr long long kUnixEpochAsFileTime = 116'444'736'000'000'000LL;

timespec ToTimespec(const FileTime& ft) {
  const long long since = static_cast<long long>(FileTimeCount(ft)) - kUnixEpochAsFileTime;
  long long seconds = since / kIntervalsPerSecond;
  long long rest = since % kIntervalsPerSecond;
  if (rest < 0) {
    rest += kIntervalsPerSecond;
    --seconds;
  }
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(seconds);
  ts.tv_nsec = static_cast<long>(rest * 100);
  return ts;
}

// Times before 1601 (which a volume may hold) count as 0, the earliest file time.
FileTime FromTimespec(const timespec& ts) {
  const long long value = static_cast<long long>(ts.tv_sec) * kIntervalsPerSecond +
                          kUnixEpochAsFileTime + ts.tv_nsec / 100;
  return FileTimeFromCount(value < 0 ? 0 : static_cast<std::uint64_t>(value));
}

// The zone's offset from UTC (east positive) at an instant.
bool OffsetAt(long long seconds, long& offset) {
  const time_t t = static_cast<time_t>(seconds);
  std::tm fields{};
  if (!localtime_r(&t, &fields)) return false;
  offset = fields.tm_gmtoff;
  return true;
}

// The file that OpenFileForStamp holds last, its device and the times it had then, so that
// SetFileTime knows the file's volume and GetHeldFileTime its times without looking at it
// again; forgotten when that handle is closed.
struct HeldFile {
  int fd = -1;
  dev_t device = 0;
  FileTime lastAccess, lastWrite;
};
thread_local HeldFile held;

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool SystemTimeToFileTime(const SystemTime& st, FileTime& ft) {
  if (st.wYear < 1601 || st.wYear > 30827 || st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1 ||
      st.wDay > DaysInMonth(st.wYear, st.wMonth) || st.wHour > 23 || st.wMinute > 59 ||
      st.wSecond > 59 || st.wMilliseconds > 999) {
    return false;
  }
  // Days since 1601-01-01 by the proleptic Gregorian calendar.
  const long long y = st.wYear - (st.wMonth <= 2 ? 1 : 0);
  const long long era = y / 400;
  const long long yoe = y - era * 400;
  const long long mp = (st.wMonth + 9) % 12;
  const long long doy = (153 * mp + 2) / 5 + st.wDay - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long long daysSince0000_03_01 = era * 146097 + doe;
  const long long daysSince1601 = daysSince0000_03_01 - 584694;  // 1601-01-01
  const long long seconds =
      daysSince1601 * 86400LL + st.wHour * 3600LL + st.wMinute * 60LL + st.wSecond;
  ft = FileTimeFromCount(
      static_cast<std::uint64_t>(seconds * kIntervalsPerSecond + st.wMilliseconds * 10'000LL));
  return true;
}

bool LocalSystemTimeToUtcFileTime(const SystemTime& local, FileTime& utc) {
  FileTime asLocal;
  if (!SystemTimeToFileTime(local, asLocal)) return false;
  // The local date-time counted in seconds since 1970 as if it were UTC.
  const long long localSeconds =
      static_cast<long long>(FileTimeCount(asLocal) / kIntervalsPerSecond) -
      kUnixEpochAsFileTime / kIntervalsPerSecond;
  tzset();  // the zone in force now, should it have changed since the last conversion
  long before = 0, after = 0;
  if (!OffsetAt(localSeconds - 86400, before) || !OffsetAt(localSeconds + 86400, after)) {
    return false;
  }
  // One instant shows this local time as a rule; two do in the hour that repeats when the
  // clocks go back, none in the hour that is skipped when they go forward. For the last two,
  // Windows takes summer time: the larger offset, the earlier instant.
  const long summer = before > after ? before : after;
  const long winter = before > after ? after : before;
  long offset = summer;
  long found = 0;
  if (OffsetAt(localSeconds - summer, found) && found != summer &&
      OffsetAt(localSeconds - winter, found) && found == winter) {
    offset = winter;
  }
  const long long value = (localSeconds - offset) * kIntervalsPerSecond + kUnixEpochAsFileTime +
                          local.wMilliseconds * 10'000LL;
  if (value < 0) return false;
  utc = FileTimeFromCount(static_cast<std::uint64_t>(value));
  return true;
}

namespace {

// Checks what an O_PATH descriptor holds and keeps it for stamping; the descriptor is closed
// when it cannot be stamped.
FileHandle HoldForStamp(int fd) {
  if (fd < 0) return kInvalidHandle;
  const auto refuse = [fd](int error) {
    close(fd);
    errno = error;
    return kInvalidHandle;
  };
  struct stat st {};
  if (fstat(fd, &st) != 0) return refuse(errno);
  if (S_ISDIR(st.st_mode)) return refuse(EISDIR);
  if (S_ISLNK(st.st_mode)) return refuse(ELOOP);    // a name not to be followed
  if (!S_ISREG(st.st_mode)) return refuse(EINVAL);  // a FIFO, a device or a socket
  // A file without any write permission bit is read-only, also for root.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return refuse(EACCES);
  // What opening it for writing would be refused for: access denied, a read-only volume, a
  // program that is running.
  if (faccessat(fd, "", W_OK, AT_EMPTY_PATH | AT_EACCESS) != 0) return refuse(errno);
  held = {fd, st.st_dev, FromTimespec(st.st_atim), FromTimespec(st.st_mtim)};
  return fd;
}

}  // namespace

FileHandle OpenFileForStamp(const std::string& path) {
  return HoldForStamp(open(path.c_str(), O_PATH | O_CLOEXEC));
}

StampRun::StampRun() { posix::OpenVolumeTypes(); }

StampRun::~StampRun() {
  if (folderHandle_ >= 0) close(static_cast<int>(folderHandle_));
  posix::CloseVolumeTypes();
}

FileHandle StampRun::OpenChosen(const std::string& path, const ChosenOrigin& origin) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash + 1 == path.size()) {
    errno = ENOENT;
    return kInvalidHandle;
  }
  // The folder part as the entry writes it: "/" for a file at the root.
  const std::string_view folder(path.data(), slash == 0 ? 1 : slash);
  if (folderHandle_ < 0 || folder != folder_) {
    if (folderHandle_ >= 0) close(static_cast<int>(folderHandle_));
    folder_.assign(folder);
    // Links on the way to the folder are followed (a linked home folder); what matters is
    // that it leads to the folder the name was chosen in.
    const int fd = open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && !posix::FolderIdentityOf(fd, folderIdentity_)) {
      const int error = errno;
      close(fd);
      errno = error;
      folderHandle_ = -1;
      return kInvalidHandle;
    }
    folderHandle_ = fd;
    if (fd < 0) return kInvalidHandle;
  }
  if (origin.folder.Known() && !origin.folder.SameAs(folderIdentity_)) {
    errno = ENOENT;  // renamed away, swapped or made anew: the chosen file is not there
    return kInvalidHandle;
  }
  const int flags = O_PATH | O_CLOEXEC | (origin.link ? 0 : O_NOFOLLOW);
  return HoldForStamp(openat(static_cast<int>(folderHandle_), path.c_str() + slash + 1, flags));
}

int SetFileTime(FileHandle handle, const FileTime* creation, const FileTime* lastAccess,
                const FileTime* lastWrite) {
  const int fd = static_cast<int>(handle);
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1] = times[0];
  if (lastAccess) times[0] = ToTimespec(*lastAccess);
  if (lastWrite) times[1] = ToTimespec(*lastWrite);
  if ((lastAccess || lastWrite) && utimensat(fd, "", times, AT_EMPTY_PATH) != 0) return 0;
  // The creation attribute last: ntfs-3g keeps all three after an unmount only in this order.
  if (creation && !posix::SetCreationTime(fd, fd == held.fd ? &held.device : nullptr, *creation)) {
    return 0;
  }
  return 1;
}

int GetFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess, FileTime* lastWrite) {
  const int fd = static_cast<int>(handle);
  struct statx st {};
  const unsigned mask = STATX_ATIME | STATX_MTIME | (creation ? STATX_BTIME : 0u);
  if (statx(fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, mask, &st) != 0) return 0;
  const auto from = [](const statx_timestamp& t) {
    return FromTimespec(timespec{static_cast<time_t>(t.tv_sec), static_cast<long>(t.tv_nsec)});
  };
  if (lastAccess) *lastAccess = from(st.stx_atime);
  if (lastWrite) *lastWrite = from(st.stx_mtime);
  if (creation && !posix::GetCreationTime(fd, fd == held.fd ? &held.device : nullptr, *creation)) {
    *creation = (st.stx_mask & STATX_BTIME) ? from(st.stx_btime) : FileTime{};
  }
  return 1;
}

int GetHeldFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess,
                    FileTime* lastWrite) {
  const int fd = static_cast<int>(handle);
  if (fd != held.fd) return GetFileTime(handle, creation, lastAccess, lastWrite);
  if (lastAccess) *lastAccess = held.lastAccess;
  if (lastWrite) *lastWrite = held.lastWrite;
  // Only a creation time that SetFileTime can set back matters here.
  if (creation && !posix::GetCreationTime(fd, &held.device, *creation)) *creation = FileTime{};
  return 1;
}

void CloseHandle(FileHandle handle) {
  if (handle == kInvalidHandle) return;
  const int fd = static_cast<int>(handle);
  if (fd == held.fd) held.fd = -1;
  close(fd);
}

}  // namespace platform
