// SPDX-License-Identifier: MIT
// Programs closing at the same moment all save: ten processes (this test program started
// again) save the same settings file fifteen times each, at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include "platform/Profile.h"
#include "settings/IniFile.h"
#include "settings/RecordingWindow.h"
#include "support/Numbered.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

namespace fs = std::filesystem;

constexpr int kSavers = 10;
constexpr int kSavesEach = 15;
// "<saver number> <settings folder>", set for the started copies only.
#ifndef _WIN32
constexpr const char* kSaverVariable = "QUANDOR_TEST_SAVER";
#endif

struct SaverOrder {
  int number = 0;
  fs::path folder;
};

std::optional<SaverOrder> ThisSaversOrder() {
#ifdef _WIN32
  wchar_t buffer[4096];
  const DWORD length = ::GetEnvironmentVariableW(L"QUANDOR_TEST_SAVER", buffer, 4096);
  if (length == 0 || length >= 4096) return std::nullopt;
  const std::wstring value(buffer, length);
#else
  const char* set = std::getenv(kSaverVariable);
  if (!set) return std::nullopt;
  const std::string value(set);
#endif
  const auto space = value.find(' ');
  if (space == value.npos) return std::nullopt;
  return SaverOrder{std::stoi(value.substr(0, space)), fs::path(value.substr(space + 1))};
}

// The start signal: a file beside the settings folder, which every saver waits for (for up to
// a minute), so that all of them save at the same moment.
fs::path StartSignal(const fs::path& folder) { return folder.parent_path() / "start"; }

test::RecordingWindow WindowIn(const fs::path& folder) {
  test::RecordingWindow window;
  window.folder = test::Utf8(folder);
  return window;
}

// Run as one of the savers, this program saves kSavesEach times and ends, before any test
// runs, with the number of saves that failed as its exit code.
int RunAsSaver() {
  const std::optional<SaverOrder> order = ThisSaversOrder();
  if (!order) return 0;
  for (int i = 0; i < 60000 && !fs::exists(StartSignal(order->folder)); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  SharedState state;
  state.IniDir = test::Utf8(order->folder);
  const test::RecordingWindow window = WindowIn(order->folder);
  int failures = 0;
  for (int n = 0; n < kSavesEach; ++n) {
    state.FuncKey[0] = test::Numbered("*.s", order->number).append("-").append(std::to_string(n));
    test::ScriptedMessageBox messages;
    PutIniFile(state, window, messages);
    for (const test::ShownBox& box : messages.shown) {
      std::fprintf(stderr, "saver %d, save %d: %s\n", order->number, n, box.text.c_str());
    }
    failures += messages.shown.empty() ? 0 : 1;
  }
  std::exit(failures);
}

[[maybe_unused]] const int kSaverRan = RunAsSaver();

// Starts this program again as a saver; its exit code, or -1 when it could not be started.
class Saver {
 public:
  Saver(int number, const fs::path& folder) {
#ifdef _WIN32
    const std::wstring order = std::to_wstring(number) + L" " + folder.wstring();
    ::SetEnvironmentVariableW(L"QUANDOR_TEST_SAVER", order.c_str());
    wchar_t exe[4096];
    const DWORD length = ::GetModuleFileNameW(nullptr, exe, 4096);
    std::wstring command = L"\"" + std::wstring(exe, length) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process)) {
      ::CloseHandle(process.hThread);
      process_ = process.hProcess;
    }
    ::SetEnvironmentVariableW(L"QUANDOR_TEST_SAVER", nullptr);
#else
    const std::string order = std::to_string(number).append(" ").append(folder.string());
    ::setenv(kSaverVariable, order.c_str(), 1);
    char exe[] = "/proc/self/exe";
    char* argv[] = {exe, nullptr};
    if (::posix_spawn(&pid_, exe, nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    ::unsetenv(kSaverVariable);
#endif
  }
  Saver(const Saver&) = delete;
  Saver& operator=(const Saver&) = delete;

  // Waits for it to end (for up to two minutes).
  int ExitCode() {
#ifdef _WIN32
    if (!process_) return -1;
    DWORD code = 0;
    if (::WaitForSingleObject(process_, 120000) != WAIT_OBJECT_0) ::TerminateProcess(process_, 99);
    ::GetExitCodeProcess(process_, &code);
    ::CloseHandle(process_);
    process_ = nullptr;
    return static_cast<int>(code);
#else
    if (pid_ < 0) return -1;
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
#endif
  }
  ~Saver() { ExitCode(); }

 private:
#ifdef _WIN32
  HANDLE process_ = nullptr;
#else
  pid_t pid_ = -1;
#endif
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PutIniFile, SavesAtTheSameMomentAllSucceed) {
  test::TempDir dir;
  const fs::path config = dir.path() / "config";
  fs::create_directory(config);
  std::vector<std::unique_ptr<Saver>> savers;
  for (int i = 0; i < kSavers; ++i) savers.push_back(std::make_unique<Saver>(i, config));
  dir.Write("start", "");
  for (int i = 0; i < kSavers; ++i) {
    EXPECT_EQ(savers[static_cast<std::size_t>(i)]->ExitCode(), 0) << "failed saves of saver " << i;
  }

  // One whole file, as one of the saves wrote it, and no temporary file left.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(config)) {
    names.push_back(test::Utf8(entry.path().filename()));
  }
  EXPECT_EQ(names, std::vector<std::string>{"Quandor.Ini"});
  SharedState read;
  read.IniDir = test::Utf8(config);
  test::RecordingWindow window;
  EXPECT_TRUE(GetIniFile(read, window));
  EXPECT_TRUE(read.FuncKey[0].starts_with("*.s")) << read.FuncKey[0];
  EXPECT_EQ(ReadBytes(config / "Quandor.Ini"), IniFileBytes(read, WindowIn(config)));
}

}  // namespace
}  // namespace quandor
