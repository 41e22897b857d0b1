// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "common/StampDate.h"
#include "platform/FileTimes.h"

namespace quandor {

// The three UTC file times of a stamp, converted from local date-times once, so that a run
// over many files converts (and looks up the zone rules) only once.
struct StampTimes {
  platform::FileTime creation, lastWrite, lastAccess;
};

// Whether the last-access time read back after a stamp is the one asked for, within FAT's day,
// given the one read before it. A volume that keeps no last-access time at all, as a creation
// time is not kept by most, reads each one back as 1970-01-01 00:00:00 UTC, before the stamp
// as after it: its last access is not judged, unless the stamp asked for a time at or before
// that instant (a volume clamping to 1970 looks the same then, and that is a failure).
bool LastAccessKept(const platform::FileTime& asked, const platform::FileTime& before,
                    const platform::FileTime& after);

// nullopt when a date-time has no file time: before 1601-01-01 00:00:00 UTC (which a local
// time of 1601-01-01 is in a zone east of UTC) or past the platform's range.
std::optional<StampTimes> ToStampTimes(const StampDate& creation, const StampDate& lastWrite,
                                       const StampDate& lastAccess);

// Sets a file's creation, last-write and last-access times to three local date-times.
// Note the argument order (creation, last write, last access). Returns true when the file
// could be stamped, the platform accepted the times and the file keeps them: a last-write time
// more than 2 seconds (FAT's steps) or a last-access time more than a day (FAT keeps the day
// only) away from the one asked for is a time the volume could not hold, and a failure
// (LastAccessKept: a volume that keeps no last-access time at all is not judged by it). On a
// failure after the file was taken hold of, the file gets back the times it had before.
// Nothing is written into the file. `path` holds, afterwards, the text of the path that was used.
bool SetFileStamp(std::string& path, const StampDate& creation, const StampDate& lastWrite,
                  const StampDate& lastAccess);
// The same with the times already converted.
bool SetFileStamp(std::string& path, const StampTimes& times);
// The same for a chosen file within a stamp run, held to what it was when it was chosen
// (platform::StampRun::OpenChosen).
bool SetChosenFileStamp(platform::StampRun& run, const std::string& path,
                        const platform::ChosenOrigin& origin, const StampTimes& times);

}  // namespace quandor
