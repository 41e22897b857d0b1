// File times on Linux. Creation time is kept by the kernel and cannot be set; last access
// and last write are set with futimens on a descriptor opened for writing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/Platform.h"

namespace platform {
namespace {

constexpr long long kIntervalsPerSecond = 10'000'000LL;
constexpr long long kUnixEpochAsFileTime = 116'444'736'000'000'000LL;

unsigned long long Join(const FileTime& ft) {
  return (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FileTime Split(unsigned long long value) {
  FileTime ft;
  ft.dwLowDateTime = static_cast<std::uint32_t>(value & 0xFFFFFFFFu);
  ft.dwHighDateTime = static_cast<std::uint32_t>(value >> 32);
  return ft;
}

timespec ToTimespec(const FileTime& ft) {
  const long long since = static_cast<long long>(Join(ft)) - kUnixEpochAsFileTime;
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
  ft = Split(
      static_cast<unsigned long long>(seconds * kIntervalsPerSecond + st.wMilliseconds * 10'000LL));
  return true;
}

bool LocalSystemTimeToUtcFileTime(const SystemTime& local, FileTime& utc) {
  FileTime asLocal;
  if (!SystemTimeToFileTime(local, asLocal)) return false;
  std::tm tm{};
  tm.tm_year = local.wYear - 1900;
  tm.tm_mon = local.wMonth - 1;
  tm.tm_mday = local.wDay;
  tm.tm_hour = local.wHour;
  tm.tm_min = local.wMinute;
  tm.tm_sec = local.wSecond;
  tm.tm_isdst = -1;  // let the zone rules of that date decide
  errno = 0;
  const time_t t = mktime(&tm);
  if (t == static_cast<time_t>(-1) && errno != 0) return false;
  const long long value = static_cast<long long>(t) * kIntervalsPerSecond + kUnixEpochAsFileTime +
                          local.wMilliseconds * 10'000LL;
  if (value < 0) return false;
  utc = Split(static_cast<unsigned long long>(value));
  return true;
}

FileHandle OpenFileForStamp(const std::string& path) {
  // O_NONBLOCK: a FIFO must not wait for a reader; it is refused below anyway.
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return kInvalidHandle;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    const int saved = errno;
    close(fd);
    errno = saved;
    return kInvalidHandle;
  }
  if (!S_ISREG(st.st_mode)) {  // a FIFO, a device or a socket
    close(fd);
    errno = EINVAL;
    return kInvalidHandle;
  }
  // A file without any write permission bit is read-only, also for root.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    close(fd);
    errno = EACCES;
    return kInvalidHandle;
  }
  return fd;
}

int SetFileTime(FileHandle handle, const FileTime* /*creation*/, const FileTime* lastAccess,
                const FileTime* lastWrite) {
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1] = times[0];
  if (lastAccess) times[0] = ToTimespec(*lastAccess);
  if (lastWrite) times[1] = ToTimespec(*lastWrite);
  return futimens(static_cast<int>(handle), times) == 0 ? 1 : 0;
}

void CloseHandle(FileHandle handle) {
  if (handle != kInvalidHandle) close(static_cast<int>(handle));
}

}  // namespace platform
