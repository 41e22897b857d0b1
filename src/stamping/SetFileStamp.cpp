#include "stamping/SetFileStamp.h"

#include "platform/Platform.h"

namespace quandor {
namespace {

platform::SystemTime ToSystemTime(const StampDate& d) {
  platform::SystemTime st;  // all zero: the milliseconds stay 0
  st.wYear = static_cast<std::uint16_t>(d.year);
  st.wMonth = static_cast<std::uint16_t>(d.month);
  st.wDayOfWeek = static_cast<std::uint16_t>(DayOfWeek(d.year, d.month, d.day));
  st.wDay = static_cast<std::uint16_t>(d.day);
  st.wHour = static_cast<std::uint16_t>(d.hour);
  st.wMinute = static_cast<std::uint16_t>(d.minute);
  st.wSecond = static_cast<std::uint16_t>(d.second);
  return st;
}

bool ToUtcFileTime(const StampDate& d, platform::FileTime& utc) {
  // File times begin in 1601; an earlier or later date cannot be stamped.
  if (d.year < 1601 || d.year > 30827) return false;
  return platform::LocalSystemTimeToUtcFileTime(ToSystemTime(d), utc);
}

}  // namespace

bool SetFileStamp(std::string& path, const StampDate& creation, const StampDate& lastWrite,
                  const StampDate& lastAccess) {
  platform::FileTime creationUtc, lastWriteUtc, lastAccessUtc;
  if (!ToUtcFileTime(creation, creationUtc) || !ToUtcFileTime(lastWrite, lastWriteUtc) ||
      !ToUtcFileTime(lastAccess, lastAccessUtc)) {
    return false;
  }
  // The path goes to the platform as UTF-8 (UTF-16 on Windows), so the caller's text is
  // already exactly the path that was used and needs no write-back.
  const platform::FileHandle handle = platform::OpenFileForStamp(path);
  if (handle == platform::kInvalidHandle) return false;
  const bool ok = platform::SetFileTime(handle, &creationUtc, &lastAccessUtc, &lastWriteUtc) != 0;
  platform::CloseHandle(handle);
  return ok;
}

}  // namespace quandor
