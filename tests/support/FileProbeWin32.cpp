// SPDX-License-Identifier: MIT
// The Windows side of the file probes, on the Win32 API itself.
#ifdef _WIN32
#include <windows.h>

#include <stdexcept>

#include "support/FileProbe.h"
#include "support/PlatformFacts.h"
#include "support/TempDir.h"

namespace quandor::test {
namespace {

std::wstring Wide(const std::string& utf8) { return FromUtf8(utf8).wstring(); }

constexpr std::int64_t kUnixEpochAsFileTime = 116'444'736'000'000'000LL;

void Split(const FILETIME& ft, std::int64_t& seconds, std::int64_t& nanos) {
  const std::int64_t count =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) |
                                ft.dwLowDateTime) -
      kUnixEpochAsFileTime;
  seconds = count / 10'000'000;
  nanos = (count % 10'000'000) * 100;
  if (nanos < 0) {
    nanos += 1'000'000'000;
    --seconds;
  }
}

struct ZoneRules {
  const char* name;
  LONG bias;  // minutes: UTC = local + bias
  WORD daylightMonth;
  WORD standardMonth;
  LONG daylightBias;
};

constexpr ZoneRules kKnownZones[] = {
    {"Asia/Tokyo", -540, 0, 0, 0},
    {"Europe/Berlin", -60, 3, 10, -60},
    {"UTC", 0, 0, 0, 0},
};

}  // namespace

FileTimes ReadFileTimes(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) {
    throw std::runtime_error("cannot read the times of " + path);
  }
  FileTimes t;
  Split(data.ftLastAccessTime, t.accessSeconds, t.accessNanos);
  Split(data.ftLastWriteTime, t.writeSeconds, t.writeNanos);
  std::int64_t creation = 0;
  Split(data.ftCreationTime, creation, t.creationNanos);
  t.creationSeconds = creation;
  return t;
}

void MakeReadOnly(const std::string& path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_READONLY);
  }
}

void MarkHidden(const std::string& path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      !SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN)) {
    throw std::runtime_error("cannot mark " + path + " hidden");
  }
}

bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

ScopedTimeZone::ScopedTimeZone(const char* zone) {
  TIME_ZONE_INFORMATION tz{};
  if (GetTimeZoneInformation(&tz) == TIME_ZONE_ID_INVALID) {
    reason_ = "the time zone cannot be read";
    return;
  }
  for (const ZoneRules& z : kKnownZones) {
    if (std::string(zone) != z.name) continue;
    const bool same = tz.Bias == z.bias && tz.DaylightDate.wMonth == z.daylightMonth &&
                      tz.StandardDate.wMonth == z.standardMonth &&
                      (z.daylightMonth == 0 || tz.DaylightBias == z.daylightBias);
    if (!same) {
      reason_ = std::string("this process's time zone is not ") + zone +
                " (Windows cannot change it for one process; under Wine start the tests with "
                "TZ=" +
                zone + ")";
    }
    return;
  }
  reason_ = std::string("no rules known for the zone ") + zone;
}

ScopedTimeZone::~ScopedTimeZone() = default;

bool RunningAsRoot() { return !ReadOnlyNotEnforcedReason().empty(); }

std::string MakeFifo(const std::string& /*path*/) {
  return "Windows has no FIFOs in its file system";
}

std::string MakeFileSymlink(const std::string& target, const std::string& link) {
  if (RunningUnderWine()) return "Wine's symbolic links to files do not open";
  if (!CreateSymbolicLinkW(Wide(link).c_str(), Wide(target).c_str(),
                           SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
    return "CreateSymbolicLinkW failed with error " + std::to_string(GetLastError()) +
           " (creating symbolic links needs developer mode or the privilege)";
  }
  return "";
}

OtherOpener::OtherOpener(const std::string& path, bool sharesWriting) {
  const DWORD share = FILE_SHARE_READ | (sharesWriting ? FILE_SHARE_WRITE : 0);
  const HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  handle_ = h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(h);
}

OtherOpener::~OtherOpener() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace quandor::test
#endif
