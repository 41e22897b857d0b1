#pragma once
// SPDX-License-Identifier: MIT
// Starting the system's information tool from the About window.
#include <cstdint>
#include <string>

#include "about/GetKeyValue.h"
#include "common/Launcher.h"
#include "common/MessageBox.h"

namespace quandor {

inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoValue = "PATH";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoLocationValue = "MSINFO";
inline constexpr const char* kSysInfoProgramFile = "\\MSINFO32.EXE";
inline constexpr const char* kSysInfoUnavailable = "現時点ではｼｽﾃﾑ情報を使用できません";

// What StartSysInfo asks of the system, so that a test can script the registry.
class SysInfoSystem {
 public:
  virtual ~SysInfoSystem() = default;
  virtual KeyValueStatus LookUpKeyValue(std::int32_t KeyRoot, const std::string& KeyName,
                                        const std::string& SubKeyRef, std::string& KeyVal) = 0;
  virtual bool PlainFileExists(const std::string& path) = 0;
  // Where the registry names no tool: a known tool on the program search path, or "".
  virtual std::string FindSystemInfoTool() = 0;
};

// The real registry, file system and program search path.
class PlatformSysInfoSystem final : public SysInfoSystem {
 public:
  KeyValueStatus LookUpKeyValue(std::int32_t KeyRoot, const std::string& KeyName,
                                const std::string& SubKeyRef, std::string& KeyVal) override;
  bool PlainFileExists(const std::string& path) override;
  std::string FindSystemInfoTool() override;
};

// Starts the program that the registry's MSINFO "PATH" names; failing a value there, the
// MSINFO32.EXE in the folder that "Shared Tools Location" names, when that file exists;
// failing both, the tool that FindSystemInfoTool finds. The program starts without
// arguments and nothing waits for it. When there is none, when it cannot be started, or when
// a registry value is unusable, the one message kSysInfoUnavailable is shown (style 0, OK
// alone, titled appTitle).
void StartSysInfo(SysInfoSystem& system, Launcher& launcher, MessageBoxService& messageBox,
                  const std::string& appTitle);

}  // namespace quandor
