// SPDX-License-Identifier: MIT
// The main job: "設定開始" over a chosen-files list of N files (32,767, the list's limit, by
// default), in the same run against its floor, a C loop of exactly the program's calls (the
// folder held once, then per file openat O_PATH, fstat, faccessat, utimensat, fstat, close),
// and against what a user might use instead: a C loop of open + futimens + close, coreutils
// touch and a Python os.utime loop, which skip the program's checks.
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
  // The program's own work, call for call: the folder held once (open O_PATH, fstat), then
  // for each file its name opened at that folder (openat O_PATH|O_NOFOLLOW), its type and
  // write permission checked (fstat, faccessat), the times set (utimensat) and read back
  // (fstat), and let go (close). Everything else the program does per file is in memory.
  const std::string folderText = folder.string();
  std::vector<std::string> orderedNames;
  for (const std::string& path : ordered) orderedNames.push_back(path.substr(path.rfind('/') + 1));
  const bench::Step six{nullptr, [&] {
                          const int dir =
                              ::open(folderText.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
                          struct stat folderStat {};
                          if (dir < 0 || ::fstat(dir, &folderStat) != 0) return;
                          for (const std::string& name : orderedNames) {
                            const int fd =
                                ::openat(dir, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
                            if (fd < 0) continue;
                            struct stat st {};
                            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                                ::faccessat(fd, "", W_OK, AT_EMPTY_PATH | AT_EACCESS) == 0 &&
                                ::utimensat(fd, "", times, AT_EMPTY_PATH) == 0) {
                              ::fstat(fd, &st);
                            }
                            ::close(fd);
                          }
                          ::close(dir);
                        }};
  // What a user might use instead, each without the program's checks (type, read-only mark,
  // write access, the read-back) and without the creation time:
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
  // A Python loop of os.utime over the same full paths, where python3 is on PATH; timed with
  // the interpreter's start, as a user running such a script waits for it.
  const bench::fs::path pathList = bench::BaseFolder() / ("stamp-paths-" + std::to_string(count));
  const bool havePython = bench::HavePython() && bench::WriteLines(pathList, ordered);
  bool pythonRan = true;
  const bench::Step python{nullptr, [&] {
                             pythonRan = pythonRan && bench::RunPythonUtime(pathList, when.tv_sec);
                           }};
  std::vector<bench::Step> floors{six, loop, touch};
  std::vector<std::string> floorNames{"six calls at a folder handle", "user: open+futimens+close",
                                      "user: coreutils touch"};
  if (havePython) {
    floors.push_back(python);
    floorNames.push_back("user: Python os.utime loop");
  }
  const bench::Result r = bench::Compare(bench::Rounds(), program, floors);
  bench::Report("stamp main job", count, r, floorNames);
  if (!stamped || world.box.shown == 0) std::printf("  (the main job did not stamp every file)\n");
  if (!touched) std::printf("  (touch failed)\n");
  if (havePython && !pythonRan) std::printf("  (the Python loop failed)\n");
  return 0;
}
