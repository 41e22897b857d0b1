// SPDX-License-Identifier: MIT
#include "stamping/SetFileStamp.h"

namespace quandor {
namespace {

constexpr std::uint64_t kWriteSlackSeconds = 2;        // FAT keeps even seconds
constexpr std::uint64_t kAccessSlackSeconds = 86'400;  // FAT keeps the day of last access
constexpr std::uint64_t kUnixEpochAsFileTime = 116'444'736'000'000'000ULL;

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

// What a file's times were before its stamp, from the look taken before the stamp.
struct PreviousTimes {
  platform::FileTime creation, lastAccess, lastWrite;
};

bool TimesKept(platform::FileHandle handle, const StampTimes& times, const PreviousTimes& before) {
  platform::FileTime access, write;
  return platform::GetFileTime(handle, nullptr, &access, &write) != 0 &&
         platform::FileTimesWithin(times.lastWrite, write, kWriteSlackSeconds) &&
         LastAccessKept(times.lastAccess, before.lastAccess, access);
}

}  // namespace

bool LastAccessKept(const platform::FileTime& asked, const platform::FileTime& before,
                    const platform::FileTime& after) {
  if (platform::FileTimesWithin(asked, after, kAccessSlackSeconds)) return true;
  // A volume that keeps no last-access time reads every one back as 1970-01-01 00:00:00 UTC
  // (Debian 13's fusefat does): the time before the stamp and after it are both that instant,
  // and the stamp asked for a later one, to which no volume that holds 1970 clamps.
  const std::uint64_t epoch = kUnixEpochAsFileTime;
  return platform::FileTimeCount(before) == epoch && platform::FileTimeCount(after) == epoch &&
         platform::FileTimeCount(asked) > epoch + kAccessSlackSeconds * 10'000'000ULL;
}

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

// Takes the times the held file had, sets the new ones, reads them back and lets it go. When
// the volume refused or did not keep them, the file gets its previous times back before the
// failure is reported, so a failed stamp leaves it as it was (a volume's clamped time never
// stays behind).
bool StampHeld(platform::FileHandle handle, const StampTimes& times) {
  if (handle == platform::kInvalidHandle) return false;
  PreviousTimes b;
  const bool looked =
      platform::GetHeldFileTime(handle, &b.creation, &b.lastAccess, &b.lastWrite) != 0;
  const bool ok =
      looked &&
      platform::SetFileTime(handle, &times.creation, &times.lastAccess, &times.lastWrite) != 0 &&
      TimesKept(handle, times, b);
  if (looked && !ok) platform::SetFileTime(handle, &b.creation, &b.lastAccess, &b.lastWrite);
  platform::CloseHandle(handle);
  return ok;
}

}  // namespace

bool SetFileStamp(std::string& path, const StampTimes& times) {
  // The path goes to the platform as UTF-8 (UTF-16 on Windows), so the caller's text is
  // already exactly the path that was used and needs no write-back. A run of its own: the
  // volume is asked what it is once for the look, the stamp and the read-back.
  const platform::StampRun run;
  return StampHeld(platform::OpenFileForStamp(path), times);
}

bool SetChosenFileStamp(platform::StampRun& run, const std::string& path,
                        const platform::ChosenOrigin& origin, const StampTimes& times) {
  return StampHeld(run.OpenChosen(path, origin), times);
}

}  // namespace quandor
