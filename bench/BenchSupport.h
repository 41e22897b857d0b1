#pragma once
// SPDX-License-Identifier: MIT
// Shared by the benchmark programs: folders to measure in, the floors (the least work the
// same job can be done with, written here without any of the program's code), interleaved
// medians and the report line. Every program measures its floor in the same run, so what is
// printed is a ratio on this machine as it is now, not a lone time.
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <mntent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/MessageBox.h"

namespace bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Answers every question with Yes and every notice with OK, so commands run to their end.
class YesBox : public quandor::MessageBoxService {
 public:
  int Show(const std::string&, int style, const std::string&) override {
    ++shown;
    return (style & quandor::mb::kYesNo) ? quandor::mb::kAnswerYes : quandor::mb::kAnswerOk;
  }
  int shown = 0;
};

// The process's peak resident memory since the last ResetPeak (VmHWM), or, where the system
// keeps no such figure, since the start.
inline double PeakMiB() {
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    long kib = -1;
    while (kib < 0 && std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "VmHWM: %ld kB", &kib) != 1) kib = -1;
    }
    std::fclose(status);
    if (kib >= 0) return static_cast<double>(kib) / 1024.0;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The process's resident memory now (VmRSS), 0 where the system keeps no such figure.
inline double ResidentMiB() {
  double mib = 0;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    long kib = -1;
    while (kib < 0 && std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "VmRSS: %ld kB", &kib) != 1) kib = -1;
    }
    std::fclose(status);
    if (kib >= 0) mib = static_cast<double>(kib) / 1024.0;
  }
  return mib;
}

// Lets the peak count again from what is resident now (Linux 4.0 and later).
inline void ResetPeak() {
  const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  if (::write(fd, "5", 1) != 1) std::fprintf(stderr, "peak memory not reset\n");
  ::close(fd);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Step {
  std::function<void()> prepare;  // not timed
  std::function<void()> run;      // timed
};

// The timed part of a step, kept out of line so that a profile tells it from the untimed.
[[gnu::noinline]] inline void TimedRun(const Step& step) {
  step.run();
  asm volatile("" ::: "memory");  // not a tail call, so the frame stays on the stack
}

// One run: its time.
inline double TimeOnce(const Step& step) {
  if (step.prepare) step.prepare();
  const auto start = Clock::now();
  TimedRun(step);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Result {
  double program = 0;          // median time of the program
  std::vector<double> floors;  // median time of each floor
  // Per floor, the program's time over the floor's in each round: median and range.
  std::vector<double> ratios, lowest, highest;
  // What the program and each floor raised the resident memory by at their peak, each
  // measured in a process of its own (MemoryOfSteps).
  double peakMiB = 0;
  std::vector<double> floorPeakMiB;
};

// How many rounds Compare runs: $QUANDOR_BENCH_ROUNDS (scripts/bench sets 9, or 3 for
// `quick`), else 9.
inline int Rounds() {
  const char* text = std::getenv("QUANDOR_BENCH_ROUNDS");
  const int rounds = text ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 9;
}

// Runs every floor once, then the program once (both untimed warm-ups), then `runs` rounds
// of program and floors in turn, so a change in the machine's load falls on both alike. Each
// round gives one ratio per floor; the report shows their median and range.
// With $QUANDOR_BENCH_PROFILE=program only the program runs, for a profiler to watch.
// ---- Memory, one process a step --------------------------------------------------------

// Run with $QUANDOR_BENCH_STEP=k, a benchmark program does its setup as always, then only
// step k (0 the program, 1.. the floors) once, prints how far the step raised the resident
// memory above what was resident before it and ends. So neither side's memory holds the
// other's: a floor's figure has no program window's rows in it, nor the program's a floor's.
inline void MeasureOneStepAndExit(const Step& step) {
  ::malloc_trim(0);
  const double before = ResidentMiB();
  ResetPeak();
  if (step.prepare) step.prepare();
  TimedRun(step);
  std::printf("QUANDOR_STEP_MIB %.1f\n", std::max(0.0, PeakMiB() - before));
  std::fflush(stdout);
  std::_Exit(0);
}

// This program again, with the same arguments, measuring step `index` alone; -1 when that
// run gave no figure.
inline double MemoryOfStep(int index) {
  std::vector<std::string> args;
  if (FILE* cmdline = std::fopen("/proc/self/cmdline", "r")) {
    std::string arg;
    for (int c; (c = std::fgetc(cmdline)) != EOF;) {
      if (c == 0) {
        args.push_back(arg);
        arg.clear();
      } else {
        arg.push_back(static_cast<char>(c));
      }
    }
    std::fclose(cmdline);
  }
  if (args.empty()) return -1;
  int out[2];
  if (::pipe(out) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::setenv("QUANDOR_BENCH_STEP", std::to_string(index).c_str(), 1);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  const std::size_t at = text.find("QUANDOR_STEP_MIB ");
  return at == std::string::npos ? -1 : std::atof(text.c_str() + at + 17);
}

inline Result Compare(int runs, const Step& program, const std::vector<Step>& floors) {
  if (const char* step = std::getenv("QUANDOR_BENCH_STEP")) {
    const int index = std::atoi(step);
    MeasureOneStepAndExit(index == 0 ? program : floors.at(static_cast<std::size_t>(index - 1)));
  }
  const char* only = std::getenv("QUANDOR_BENCH_PROFILE");
  const bool programOnly = only && std::strcmp(only, "program") == 0;
  Result result;
  result.floorPeakMiB.assign(floors.size(), 0.0);
  ::malloc_trim(0);  // what the setup freed is not counted as resident
  if (programOnly) {
    for (int i = 0; i < runs; ++i) TimeOnce(program);
    runs = 0;
  }
  for (std::size_t f = 0; f < floors.size() && !programOnly; ++f) {
    TimeOnce(floors[f]);
  }
  if (!programOnly) TimeOnce(program);
  std::vector<double> programTimes;
  std::vector<std::vector<double>> floorTimes(floors.size()), ratios(floors.size());
  for (int i = 0; i < runs; ++i) {
    const double ms = TimeOnce(program);
    programTimes.push_back(ms);
    for (std::size_t f = 0; f < floors.size(); ++f) {
      const double floorMs = TimeOnce(floors[f]);
      floorTimes[f].push_back(floorMs);
      ratios[f].push_back(floorMs > 0 ? ms / floorMs : 0.0);
    }
  }
  result.program = Median(programTimes);
  for (std::size_t f = 0; f < floors.size(); ++f) {
    result.floors.push_back(Median(floorTimes[f]));
    result.ratios.push_back(Median(ratios[f]));
    const auto [low, high] = std::minmax_element(ratios[f].begin(), ratios[f].end());
    result.lowest.push_back(low == ratios[f].end() ? 0.0 : *low);
    result.highest.push_back(high == ratios[f].end() ? 0.0 : *high);
  }
  if (!programOnly) {
    result.peakMiB = MemoryOfStep(0);
    for (std::size_t f = 0; f < floors.size(); ++f) {
      result.floorPeakMiB[f] = MemoryOfStep(static_cast<int>(f + 1));
    }
  }
  return result;
}

// One line per program and floor: what was measured, the median times, the median ratio of
// the rounds and their range, peak memory.
inline void Report(const std::string& work, std::size_t entries, const Result& r,
                   const std::vector<std::string>& floorNames) {
  for (std::size_t f = 0; f < r.floors.size(); ++f) {
    char range[32];
    std::snprintf(range, sizeof range, "%.2f-%.2f", r.lowest[f], r.highest[f]);
    std::printf("%-34s %9zu %11.2f %11.2f  %-30s %6.2fx %-11s %8.1f %8.1f\n", work.c_str(), entries,
                r.program, r.floors[f], floorNames[f].c_str(), r.ratios[f], range, r.peakMiB,
                r.floorPeakMiB[f]);
  }
  std::fflush(stdout);
}

inline void Header() {
  std::printf("%-34s %9s %11s %11s  %-30s %7s %-11s %8s %8s\n", "work", "entries", "program ms",
              "floor ms", "floor", "ratio", "range", "+MiB", "floor +MiB");
}

// ---- Folders ----------------------------------------------------------------------------

// The benchmark's folders live under $QUANDOR_BENCH_DIR (scripts/bench: /dev/shm), made once
// and kept for the next program; a folder is complete when its marker file beside it exists.
inline fs::path BaseFolder() {
  const char* dir = std::getenv("QUANDOR_BENCH_DIR");
  return dir && *dir ? fs::path(dir) : fs::temp_directory_path() / "quandor-bench";
}

enum class Names { Sequential, Random, Japanese };

inline const char* NamesLabel(Names kind) {
  switch (kind) {
    case Names::Sequential:
      return "in order";
    case Names::Random:
      return "random";
    case Names::Japanese:
      return "Japanese";
  }
  return "";
}

// `count` distinct names ending in ".txt", except every tenth, which ends in ".log".
inline std::vector<std::string> MakeNames(Names kind, std::size_t count) {
  static const char* const kana[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "さ", "し",
                                     "ア", "イ", "ウ", "カ", "キ", "写", "真", "資", "料", "日",
                                     "本", "語", "ﾌｧ", "ｲﾙ", "報", "告", "書", "第", "版", "案"};
  std::mt19937 random(20261220);
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char* extension = i % 10 == 9 ? ".log" : ".txt";
    char number[24];
    std::snprintf(number, sizeof number, "%07zu", i);
    std::string name;
    if (kind == Names::Sequential) {
      name = std::string("file") + number;
    } else if (kind == Names::Random) {
      const std::size_t length = 6 + random() % 10;
      for (std::size_t k = 0; k < length; ++k) {
        const unsigned letter = random() % 52;
        name.push_back(static_cast<char>(letter < 26 ? 'a' + letter : 'A' + letter - 26));
      }
      name += number;  // distinct
    } else {
      const std::size_t length = 3 + random() % 6;
      for (std::size_t k = 0; k < length; ++k) name += kana[random() % std::size(kana)];
      name += number;
    }
    names.push_back(name + extension);
  }
  // Made in a shuffled order, so the folder does not hand them back sorted.
  std::shuffle(names.begin(), names.end(), random);
  return names;
}

inline bool Complete(const fs::path& folder) { return fs::exists(folder.string() + ".done"); }

// Ends the program when the folder cannot be made whole (a full tmpfs runs out of inodes).
inline void Made(bool made, const fs::path& path) {
  if (made) return;
  std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), std::strerror(errno));
  std::exit(1);
}

inline void MarkComplete(const fs::path& folder) {
  const int fd = ::open((folder.string() + ".done").c_str(), O_CREAT | O_WRONLY, 0644);
  if (fd >= 0) ::close(fd);
}

// A folder of empty files.
inline fs::path FileFolder(const std::string& label, const std::vector<std::string>& names) {
  const fs::path folder = BaseFolder() / label;
  if (Complete(folder)) return folder;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const std::string& name : names) {
    const int fd = ::open((folder / name).c_str(), O_CREAT | O_WRONLY, 0644);
    Made(fd >= 0, folder / name);
    ::close(fd);
  }
  MarkComplete(folder);
  return folder;
}

// A folder of `count` empty sub-folders.
inline fs::path SubfolderFolder(std::size_t count) {
  const fs::path folder = BaseFolder() / ("folders-" + std::to_string(count));
  if (Complete(folder)) return folder;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const std::string& name : MakeNames(Names::Random, count)) {
    Made(::mkdir((folder / name).c_str(), 0755) == 0, folder / name);
  }
  MarkComplete(folder);
  return folder;
}

inline fs::path EmptyFolder(const std::string& label) {
  const fs::path folder = BaseFolder() / label;
  fs::create_directories(folder);
  return folder;
}

// ---- Floors -----------------------------------------------------------------------------

// One read of a folder: every name that is not hidden, with whether it is a folder.
struct FolderRead {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

inline FolderRead ReadFolder(const fs::path& folder) {
  FolderRead read;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return read;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    (entry->d_type == DT_DIR ? read.folders : read.files).emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return read;
}

// Puts the first `limit` names in order (case ignored) at the front, as a list shows them:
// nth_element picks them, only they are sorted.
inline void SortShown(std::vector<std::string>& names, std::size_t limit) {
  const auto less = [](const std::string& a, const std::string& b) {
    return ::strcasecmp(a.c_str(), b.c_str()) < 0;
  };
  const std::size_t shown = std::min(names.size(), limit);
  if (shown < names.size()) std::nth_element(names.begin(), names.begin() + shown, names.end(), less);
  std::sort(names.begin(), names.begin() + shown, less);
}

// One read of the mount table, as a program that lists the drives with their labels makes:
// each mount's folder and its file system's type, with a device named under /dev resolved
// (labels are known by the device itself, not by a link to it).
inline std::vector<std::pair<std::string, std::string>> ReadMountTable() {
  std::vector<std::pair<std::string, std::string>> mounts;
  FILE* table = ::setmntent("/proc/self/mounts", "r");
  if (!table) return mounts;
  while (const mntent* mount = ::getmntent(table)) {
    if (std::strncmp(mount->mnt_fsname, "/dev/", 5) == 0) {
      char device[PATH_MAX];
      if (!::realpath(mount->mnt_fsname, device)) device[0] = 0;
    }
    mounts.emplace_back(mount->mnt_dir, mount->mnt_type);
  }
  ::endmntent(table);
  return mounts;
}

// Runs a program with its arguments and waits for it; true when it ended with status 0.
inline bool RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool HavePython() { return RunProgram({"python3", "-c", "pass"}); }

// One line per text, for a program that reads them.
inline bool WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
  FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return false;
  for (const std::string& line : lines) std::fprintf(out, "%s\n", line.c_str());
  return std::fclose(out) == 0;
}

// What a user might write instead of the program: os.utime over every path in `list`.
inline bool RunPythonUtime(const fs::path& list, long long when) {
  return RunProgram({"python3", "-c",
                     "import os, sys\n"
                     "t = int(sys.argv[2])\n"
                     "for p in open(sys.argv[1]).read().splitlines():\n"
                     "    os.utime(p, (t, t))\n",
                     list.string(), std::to_string(when)});
}

// Settles: lets the window events that are waiting run, twice, as a shown window needs.
inline void Settle() {
  QApplication::processEvents();
  QApplication::processEvents();
}

}  // namespace bench
