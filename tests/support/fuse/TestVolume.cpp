// SPDX-License-Identifier: MIT
// A FUSE volume for the tests, mounted in the foreground:
//   quandor-test-volume MOUNTPOINT LOG [slow|closed|plain]
// Every request the kernel passes on is written to LOG (one line each) before it is answered.
// "slow": every request waits 5 s first, as a volume whose server hardly answers.
// "closed": the root is mode 000 and cannot be opened, as another user's volume.
// "plain" (or nothing): every request is answered at once.
// The root holds one file, "inside.txt".
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string logPath;
bool slow = false;
bool closed = false;

void Note(const char* request, const char* path) {
  if (FILE* log = std::fopen(logPath.c_str(), "a")) {
    std::fprintf(log, "%s %s\n", request, path);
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
  if (std::strcmp(path, "/") != 0) return -ENOENT;
  fill(buffer, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  fill(buffer, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  fill(buffer, "inside.txt", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
  return 0;
}

int StatFs(const char* path, struct statvfs* st) {
  Note("statfs", path);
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
  fuse_operations operations{};
  operations.getattr = GetAttr;
  operations.opendir = OpenDir;
  operations.readdir = ReadDir;
  operations.statfs = StatFs;
  operations.access = Access;
  // Foreground, one thread; the kernel checks nothing itself, so the volume's answers decide.
  char program[] = "quandor-test-volume";
  char foreground[] = "-f";
  char single[] = "-s";
  char options[] = "-o";
  char fsname[] = "fsname=quandor-test,subtype=quandortest";
  char* fuseArgs[] = {program, foreground, single, options, fsname, argv[1], nullptr};
  return fuse_main(6, fuseArgs, &operations, nullptr);
}
