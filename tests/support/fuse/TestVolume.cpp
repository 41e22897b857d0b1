// SPDX-License-Identifier: MIT
// A FUSE volume for the tests, mounted in the foreground:
//   quandor-test-volume MOUNTPOINT LOG [slow|closed|plain|stopped-for UID]
// Every request the kernel passes on is written to LOG (one line each) before it is answered.
// "slow": every request waits 5 s first, as a volume whose server hardly answers.
// "closed": the root is mode 000 and cannot be opened, as another user's volume.
// "plain" (or nothing): every request is answered at once.
// "stopped-for UID": as a network server that stopped, for the programs of that user (Wine's):
// what a program asks of the volume's kind (statfs) and contents (readdir) gets no answer
// until the kernel gives the request up (its asker has ended). Their names and the root's
// attributes are answered, as a stopped server's are from the client's cache, and so is
// everything Wine's own server asks (it serves every Wine program: held, it would hold all),
// and every other user, so machine-wide tools that look at each mount are not held up.
// Mounted for every user.
// The root holds one file, "inside.txt".
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string logPath;
bool slow = false;
bool closed = false;
bool stoppedFor = false;
uid_t stoppedUser = 0;

// The name of the program that asked ("" when it cannot be told).
std::string Asker() {
  const fuse_context* asker = fuse_get_context();
  if (!asker) return {};
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/comm", static_cast<int>(asker->pid));
  char name[32] = {};
  if (FILE* comm = std::fopen(path, "r")) {
    if (!std::fgets(name, sizeof name, comm)) name[0] = '\0';
    std::fclose(comm);
  }
  std::string text = name;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Whether the asker is one the stopped server does not answer.
bool Unanswered() {
  if (!stoppedFor) return false;
  const fuse_context* asker = fuse_get_context();
  return asker && asker->uid == stoppedUser && !Asker().starts_with("wineserver");
}

// No answer, until the asker is gone.
int NoAnswer() {
  while (!fuse_interrupted()) usleep(100 * 1000);
  return -EINTR;
}

void Note(const char* request, const char* path) {
  if (FILE* log = std::fopen(logPath.c_str(), "a")) {
    if (stoppedFor) {
      std::fprintf(log, "%s %s (%s)\n", request, path, Asker().c_str());
    } else {
      std::fprintf(log, "%s %s\n", request, path);
    }
    std::fclose(log);
  }
  if (slow) sleep(5);
}

int GetAttr(const char* path, struct stat* st, fuse_file_info*) {
  Note("getattr", path);
  std::memset(st, 0, sizeof *st);
  if (std::strcmp(path, "/") == 0) {
    st->st_mode = S_IFDIR | (closed ? 0000 : 0755);
    st->st_nlink = 2;
    return 0;
  }
  if (std::strcmp(path, "/inside.txt") == 0) {
    st->st_mode = S_IFREG | 0644;
    st->st_nlink = 1;
    st->st_size = 1;
    return 0;
  }
  return -ENOENT;
}

int OpenDir(const char* path, fuse_file_info*) {
  Note("opendir", path);
  return closed ? -EACCES : 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
  Note("readdir", path);
  if (Unanswered()) return NoAnswer();
  if (std::strcmp(path, "/") != 0) return -ENOENT;
  fill(buffer, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  fill(buffer, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  fill(buffer, "inside.txt", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  return 0;
}

int StatFs(const char* path, struct statvfs* st) {
  Note("statfs", path);
  if (Unanswered()) return NoAnswer();
  std::memset(st, 0, sizeof *st);
  st->f_bsize = 4096;
  st->f_namemax = 255;
  return 0;
}

int Access(const char* path, int) {
  Note("access", path);
  return closed ? -EACCES : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s MOUNTPOINT LOG [slow|closed|plain]\n", argv[0]);
    return 2;
  }
  logPath = argv[2];
  slow = argc > 3 && std::strcmp(argv[3], "slow") == 0;
  closed = argc > 3 && std::strcmp(argv[3], "closed") == 0;
  stoppedFor = argc > 4 && std::strcmp(argv[3], "stopped-for") == 0;
  if (stoppedFor) stoppedUser = static_cast<uid_t>(std::strtoul(argv[4], nullptr, 10));
  fuse_operations operations{};
  operations.getattr = GetAttr;
  operations.opendir = OpenDir;
  operations.readdir = ReadDir;
  operations.statfs = StatFs;
  operations.access = Access;
  // The kernel's interrupts reach the requests (fuse_interrupted) when the asker is gone;
  // the library wakes the request's thread with SIGUSR1, which must not end the volume.
  operations.init = [](fuse_conn_info*, fuse_config* config) -> void* {
    config->intr = 1;
    return nullptr;
  };
  struct sigaction wake {};
  wake.sa_handler = [](int) {};
  sigaction(SIGUSR1, &wake, nullptr);
  // Foreground, one thread; the kernel checks nothing itself, so the volume's answers decide.
  // A stopped server holds a thread for each request it leaves unanswered, and is there for
  // every user.
  char program[] = "quandor-test-volume";
  char foreground[] = "-f";
  char single[] = "-s";
  char options[] = "-o";
  char fsname[] = "fsname=quandor-test,subtype=quandortest";
  char everyone[] = "fsname=quandor-test,subtype=quandortest,allow_other";
  char* fuseArgs[] = {program, foreground, single, options, fsname, argv[1], nullptr};
  char* stoppedArgs[] = {program, foreground, options, everyone, argv[1], nullptr};
  if (stoppedFor) return fuse_main(5, stoppedArgs, &operations, nullptr);
  return fuse_main(6, fuseArgs, &operations, nullptr);
}
