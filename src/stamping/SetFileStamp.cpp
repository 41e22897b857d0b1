// SPDX-License-Identifier: MIT
#include "stamping/SetFileStamp.h"

namespace quandor {
namespace {

constexpr std::uint64_t kWriteSlackSeconds = 2;        // FAT keeps even seconds
constexpr std::uint64_t kAccessSlackSeconds = 86'400;  // FAT keeps the day of last access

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

bool TimesKept(platform::FileHandle handle, const StampTimes& times) {
  platform::FileTime access, write;
  return platform::GetFileTime(handle, access, write) != 0 &&
         platform::FileTimesWithin(times.lastWrite, write, kWriteSlackSeconds) &&
         platform::FileTimesWithin(times.lastAccess, access, kAccessSlackSeconds);
}

}  // namespace

std::optional<StampTimes> ToStampTimes(const StampDate& creation, const StampDate& lastWrite,
                                       const StampDate& lastAccess) {
  StampTimes t;
  if (!ToUtcFileTime(creation, t.creation)) return std::nullopt;
  // A date-time equal to the creation time (the apply command passes one for all three) is
  // not converted again.
  const auto convert = [&](const StampDate& d, platform::FileTime& utc) {
    if (d == creation) {
      utc = t.creation;
      return true;
    }
    return ToUtcFileTime(d, utc);
  };
  if (!convert(lastWrite, t.lastWrite) || !convert(lastAccess, t.lastAccess)) return std::nullopt;
  return t;
}

bool SetFileStamp(std::string& path, const StampDate& creation, const StampDate& lastWrite,
                  const StampDate& lastAccess) {
  const std::optional<StampTimes> times = ToStampTimes(creation, lastWrite, lastAccess);
  return times && SetFileStamp(path, *times);
}

namespace {

// Sets the times of a held file, reads them back and lets it go.
bool StampHeld(platform::FileHandle handle, const StampTimes& times) {
  if (handle == platform::kInvalidHandle) return false;
  const bool ok =
      platform::SetFileTime(handle, &times.creation, &times.lastAccess, &times.lastWrite) != 0 &&
      TimesKept(handle, times);
  platform::CloseHandle(handle);
  return ok;
}

}  // namespace

bool SetFileStamp(std::string& path, const StampTimes& times) {
  // The path goes to the platform as UTF-8 (UTF-16 on Windows), so the caller's text is
  // already exactly the path that was used and needs no write-back.
  return StampHeld(platform::OpenFileForStamp(path), times);
}

bool SetChosenFileStamp(platform::StampRun& run, const std::string& path,
                        const platform::ChosenOrigin& origin, const StampTimes& times) {
  return StampHeld(run.OpenChosen(path, origin), times);
}

}  // namespace quandor
