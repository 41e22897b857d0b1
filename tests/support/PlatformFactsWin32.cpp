// The Windows side of the platform facts for tests, on the Win32 API itself.
#ifdef _WIN32
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/PlatformFacts.h"
#include "support/TempDir.h"

namespace quandor::test {
namespace {

std::wstring Wide(const std::string& utf8) { return FromUtf8(utf8).wstring(); }

std::uint64_t Count(const FILETIME& ft) {
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

// Wine runs a Windows program as a Unix process of the user who started it; its /proc entry,
// seen through Wine's Z: drive (the Unix root), tells that user's id.
bool WineRunsAsRoot() {
  std::ifstream status("Z:\\proc\\self\\status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Uid:", 0) == 0) {
      std::istringstream fields(line.substr(4));
      long real = -1, effective = -1;
      fields >> real >> effective;
      return effective == 0;
    }
  }
  const char* user = std::getenv("USERNAME");
  return user && std::string(user) == "root";
}

struct ZoneRules {
  const char* iana;
  LONG bias;  // minutes, UTC = local + bias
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

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string CreationTimeNotKeptReason() {
  if (RunningUnderWine()) {
    return "Wine does not keep the creation time that SetFileTime sets (it reads back as the "
           "last-write time)";
  }
  return "";
}

std::string ReadOnlyNotEnforcedReason() {
  if (RunningUnderWine() && WineRunsAsRoot()) {
    return "Wine running as root opens read-only files for writing (Windows does not); run the "
           "tests as an ordinary user to check it";
  }
  return "";
}

std::string NoShareModesReason() { return ""; }

unsigned AnsiCodePage() { return GetACP(); }

std::string UiLanguage() {
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_JAPANESE:
      return "ja";
    case LANG_ENGLISH:
      return "en";
    default:
      return "";
  }
}

std::string UserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) <= 0) return "";
  return Utf8(std::filesystem::path(name));
}

std::optional<FileTimes> ReadFileTimes(const std::string& utf8Path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(Wide(utf8Path).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  FileTimes times;
  times.creation = Count(data.ftCreationTime);
  times.lastAccess = Count(data.ftLastAccessTime);
  times.lastWrite = Count(data.ftLastWriteTime);
  return times;
}

void MakeReadOnly(const std::string& utf8Path) {
  const std::wstring path = Wide(utf8Path);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_READONLY);
  }
}

bool IsReadOnly(const std::string& utf8Path) {
  const DWORD attributes = GetFileAttributesW(Wide(utf8Path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

OtherOpener::OtherOpener(const std::string& utf8Path, bool sharesWriting) {
  const DWORD share = FILE_SHARE_READ | (sharesWriting ? FILE_SHARE_WRITE : 0);
  const HANDLE h = CreateFileW(Wide(utf8Path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  handle_ = h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(h);
}

OtherOpener::~OtherOpener() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

ScopedTimeZone::ScopedTimeZone(const std::string& iana) {
  TIME_ZONE_INFORMATION tz{};
  const DWORD result = GetTimeZoneInformation(&tz);
  if (result == TIME_ZONE_ID_INVALID) {
    reason_ = "the time zone cannot be read";
    return;
  }
  for (const ZoneRules& z : kKnownZones) {
    if (iana != z.iana) continue;
    const bool same = tz.Bias == z.bias && tz.DaylightDate.wMonth == z.daylightMonth &&
                      tz.StandardDate.wMonth == z.standardMonth &&
                      (z.daylightMonth == 0 || tz.DaylightBias == z.daylightBias);
    if (!same) {
      reason_ = "this process's time zone is not " + iana +
                " (Windows cannot change the zone for one process; under Wine start the tests "
                "with TZ=" +
                iana + ")";
    }
    return;
  }
  reason_ = "no rules known for " + iana;
}

ScopedTimeZone::~ScopedTimeZone() = default;

}  // namespace quandor::test
#endif
