// SPDX-License-Identifier: MIT
#include "about/StartSysInfo.h"

#include "platform/Profile.h"
#include "platform/ProgramSearch.h"

namespace quandor {

// Finds the information tool by asking up to three sources in turn, then starts it or shows a
// message. SysInfoProgram puts its questions through SysInfoSystem, which PlatformSysInfoSystem
// answers by forwarding to the real functions. Only NotRead moves the search on to the next
// source; any other outcome settles it.
KeyValueStatus PlatformSysInfoSystem::LookUpKeyValue(std::int32_t KeyRoot,
                                                     const std::string& KeyName,
                                                     const std::string& SubKeyRef,
                                                     std::string& KeyVal) {
  // The namespace is needed: the bare name would find this method itself and recurse without end.
  return quandor::LookUpKeyValue(KeyRoot, KeyName, SubKeyRef, KeyVal);
}

bool PlatformSysInfoSystem::PlainFileExists(const std::string& path) {
  return platform::PlainFileExists(path);
}

std::string PlatformSysInfoSystem::FindSystemInfoTool() { return platform::FindSystemInfoTool(); }

namespace {

// The program to start, or "" when there is none or a lookup failed.
std::string SysInfoProgram(SysInfoSystem& system) {
  std::string KeyVal;
  switch (system.LookUpKeyValue(platform::kHKeyLocalMachine, kSysInfoKey, kSysInfoValue, KeyVal)) {
    case KeyValueStatus::Read:
      // Returned without a check that the file exists; a wrong path shows up when the launcher
      // fails to start it.
      return KeyVal;
    case KeyValueStatus::Unusable:
      return {};
    case KeyValueStatus::NotRead:
      break;
  }
  KeyVal.clear();
  switch (system.LookUpKeyValue(platform::kHKeyLocalMachine, kSysInfoLocationKey,
                                kSysInfoLocationValue, KeyVal)) {
    case KeyValueStatus::Read: {
      // The constant brings its own backslash, so "C:\Shared" gives "C:\Shared\MSINFO32.EXE".
      const std::string file = KeyVal + kSysInfoProgramFile;
      if (system.PlainFileExists(file)) return file;
      // A named folder without the program ends the search; the program search path is not tried.
      return {};
    }
    case KeyValueStatus::Unusable:
      return {};
    case KeyValueStatus::NotRead:
      break;
  }
  return system.FindSystemInfoTool();
}

}  // namespace

void StartSysInfo(SysInfoSystem& system, Launcher& launcher, MessageBoxService& messageBox,
                  const std::string& appTitle) {
  const std::string program = SysInfoProgram(system);
  // The empty test comes first, so the launcher is never handed an empty program.
  if (!program.empty() && launcher.Start(program, {})) return;
  messageBox.Show(kSysInfoUnavailable, mb::kOk, appTitle);
}

}  // namespace quandor
