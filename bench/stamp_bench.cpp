// SPDX-License-Identifier: MIT
// The main job: "設定開始" over a chosen-files list of N files (32,767, the list's limit, by
// default), against a C loop of the six calls a stamp by full path makes (open O_PATH, fstat,
// faccessat, utimensat, fstat, close), a C loop of open + futimens + close and coreutils
// touch, on the same files in the same run.
//   QT_QPA_PLATFORM=offscreen build/bench/stamp_bench [N]
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "BenchWindow.h"
#include "qtui/toolkit/ChosenList.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 32767;
  const std::vector<std::string> names = bench::MakeNames(bench::Names::Sequential, count);
  const bench::fs::path folder = bench::FileFolder("stamp-" + std::to_string(count), names);
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back((folder / name).string());
  // Chosen as a drop chooses them: each looked at once.
  std::vector<platform::ChosenOrigin> origins;
  for (const std::string& path : paths) origins.push_back(platform::LookAtChosenFile(path));

  bench::WindowWorld world(bench::EmptyFolder("empty"));
  const auto window = world.Start();
  // The floors stamp the files in the order the program does, the list's: on ext4 the order
  // of the inodes touched (the folder's files were made in another order) weighs more than
  // any one call.
  window->lstFileList->add({paths, origins});
  const std::vector<std::string> ordered = window->lstFileList->entries();
  window->lstFileList->clearEntries();
  bool stamped = true;
  const bench::Step program{
      [&] { window->lstFileList->add({paths, origins}); },
      [&] {
        window->cmdExec_Click();
        stamped = stamped && window->lstFileList->count() == 0;
      }};

  // 2001-02-03 10:20:30 local time, as the window's clock gives it.
  std::tm local{};
  local.tm_year = 101, local.tm_mon = 1, local.tm_mday = 3, local.tm_hour = 10, local.tm_min = 20,
  local.tm_sec = 30, local.tm_isdst = -1;
  const timespec when{std::mktime(&local), 0};
  const timespec times[2] = {when, when};
  // What stamping one file by its full path needs when nothing is opened for writing: hold
  // it, check its type and write permission, set the times, read them back, let go.
  const bench::Step six{nullptr, [&] {
                          for (const std::string& path : ordered) {
                            const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
                            if (fd < 0) continue;
                            struct stat st {};
                            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                                ::faccessat(fd, "", W_OK, AT_EMPTY_PATH | AT_EACCESS) == 0 &&
                                ::utimensat(fd, "", times, AT_EMPTY_PATH) == 0) {
                              ::fstat(fd, &st);
                            }
                            ::close(fd);
                          }
                        }};
  const bench::Step loop{nullptr, [&] {
                           for (const std::string& path : ordered) {
                             const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
                             if (fd < 0) continue;
                             ::futimens(fd, times);
                             ::close(fd);
                           }
                         }};
  // touch is given the same full paths as the program and the loop, all in one command line,
  // so that it walks the same paths (relative names from inside the folder would walk one
  // component where the others walk them all).
  std::vector<char*> touchArgs{const_cast<char*>("touch"), const_cast<char*>("-c"),
                               const_cast<char*>("-d"),
                               const_cast<char*>("2001-02-03 10:20:30")};
  for (const std::string& path : ordered) touchArgs.push_back(const_cast<char*>(path.c_str()));
  touchArgs.push_back(nullptr);
  bool touched = true;
  const bench::Step touch{nullptr, [&] {
                            const pid_t child = ::fork();
                            if (child == 0) {
                              // 32,767 full paths pass the default quarter of an 8 MiB stack
                              // that a command line may take; the kernel allows up to 6 MiB
                              // with a larger stack limit.
                              rlimit stack{};
                              if (::getrlimit(RLIMIT_STACK, &stack) == 0) {
                                stack.rlim_cur = std::min<rlim_t>(32 << 20, stack.rlim_max);
                                ::setrlimit(RLIMIT_STACK, &stack);
                              }
                              ::execvp("touch", touchArgs.data());
                              ::_exit(127);
                            }
                            int status = 0;
                            ::waitpid(child, &status, 0);
                            touched = touched && WIFEXITED(status) && WEXITSTATUS(status) == 0;
                          }};
  const bench::Result r = bench::Compare(bench::Rounds(), program, {six, loop, touch});
  bench::Report("stamp main job", count, r,
                {"six calls by full path", "open+futimens+close", "coreutils touch"});
  if (!stamped || world.box.shown == 0) std::printf("  (the main job did not stamp every file)\n");
  if (!touched) std::printf("  (touch failed)\n");
  return 0;
}
