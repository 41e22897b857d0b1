// SPDX-License-Identifier: MIT
// Volumes on image files, on Linux only: Windows cannot mount them from a test.
#ifndef _WIN32
#include "support/VolumeImage.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

extern char** environ;

namespace quandor::test {
namespace {

struct Recipe {
  const char* name;
  std::uintmax_t bytes;
  std::vector<std::string> make;                 // the image's path is appended
  std::vector<std::vector<std::string>> mounts;  // tried in turn; image and mount point appended
  bool folder = false;  // the "image" is a folder that the mount shows again; nothing to make
};

Recipe RecipeFor(VolumeImage::Kind kind) {
  switch (kind) {
    case VolumeImage::Kind::Ext4SmallInodes:
      return {"ext4 (-I 128)",
              8u << 20,
              {"mkfs.ext4", "-q", "-F", "-I", "128"},
              {{"mount", "-t", "ext4", "-o", "loop"}}};
    case VolumeImage::Kind::Fat:
      // Kernels without vfat (as in some containers) still have FUSE.
      return {"FAT",
              4u << 20,
              {"mkfs.vfat"},
              {{"mount", "-t", "vfat", "-o", "loop"}, {"fusefat", "-o", "rw+"}}};
    case VolumeImage::Kind::Ntfs:
      return {"NTFS", 16u << 20, {"mkntfs", "-q", "-F", "-f"}, {{"ntfs-3g"}}};
    case VolumeImage::Kind::FuseReadOnlyAttributes:
      return {"bindfs (--xattr-ro)", 0, {}, {{"bindfs", "--xattr-ro"}}, true};
  }
  return {};
}

std::vector<std::string> With(std::vector<std::string> argv, const std::string& a,
                              const std::string& b = "") {
  argv.push_back(a);
  if (!b.empty()) argv.push_back(b);
  return argv;
}

// Runs a program (searched on PATH) with its output dropped; its exit status, or 127 when it
// could not be started.
int RunQuietly(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // In UTC: fusefat turns times into local time one way and not back, so a FAT volume it
  // serves in the test's time zone would shift every stamp by the zone's offset.
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    if (std::string_view(*e).substr(0, 3) != "TZ=") env.push_back(*e);
  }
  std::string utc = "TZ=UTC";
  env.push_back(utc.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return 127;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return 127;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Whether any process holds the file open, from the descriptors listed under /proc.
bool HeldByAnyProcess(const std::filesystem::path& file) {
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    std::error_code unlisted;
    for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", unlisted)) {
      std::error_code gone;
      if (std::filesystem::read_symlink(fd.path(), gone) == file) return true;
    }
  }
  return false;
}

}  // namespace

VolumeImage::VolumeImage(Kind kind) : kind_(kind) {
  const Recipe recipe = RecipeFor(kind);
  if (geteuid() != 0) {
    reason_ = std::string("mounting a ") + recipe.name + " image needs root";
    return;
  }
  if ((kind == Kind::Ntfs || kind == Kind::FuseReadOnlyAttributes) &&
      access("/dev/fuse", R_OK | W_OK) != 0) {
    reason_ = std::string(recipe.name) + " needs /dev/fuse, which this machine does not have";
    return;
  }
  image_ = dir_.str() + "/volume.img";
  root_ = dir_.str() + "/root";
  std::filesystem::create_directory(root_);
  if (recipe.folder) {
    std::filesystem::create_directory(image_);
  } else {
    { std::ofstream(image_, std::ios::binary); }
    std::filesystem::resize_file(image_, recipe.bytes);
  }
  if (const int status = recipe.make.empty() ? 0 : RunQuietly(With(recipe.make, image_));
      status != 0) {
    reason_ = std::string("cannot make a ") + recipe.name + " image: " + recipe.make[0] +
              (status == 127 ? " is not installed" : " failed");
    return;
  }
  std::string tried;
  for (const auto& mount : recipe.mounts) {
    if (RunQuietly(With(mount, image_, root_)) == 0) {
      mounted_ = true;
      return;
    }
    tried += (tried.empty() ? "" : ", ") + mount[0];
  }
  reason_ = std::string("cannot mount a ") + recipe.name + " image here (tried " + tried + ")";
}

std::string VolumeImage::Unmount(bool lazily) {
  if (!mounted_) return "not mounted";
  if (RunQuietly(lazily ? std::vector<std::string>{"umount", "-l", root_}
                        : std::vector<std::string>{"umount", root_}) != 0) {
    return "umount failed";
  }
  mounted_ = false;
  return "";
}

std::string VolumeImage::FinishMountAgain() {
  // A FUSE server ends after the unmount, writing the image out as it goes; mounting it again
  // before then would read what it had not written yet. A server that never lets go ends the
  // test by CTest's timeout.
  while (HeldByAnyProcess(image_)) usleep(20'000);
  for (const auto& mount : RecipeFor(kind_).mounts) {
    if (RunQuietly(With(mount, image_, root_)) == 0) {
      mounted_ = true;
      return "";
    }
  }
  return "cannot mount the image again";
}

std::string VolumeImage::MountAgain(bool lazily) {
  const std::string unmounted = Unmount(lazily);
  return unmounted.empty() ? FinishMountAgain() : unmounted;
}

VolumeImage::~VolumeImage() {
  if (mounted_) RunQuietly({"umount", root_});
}

std::string VolumeImage::Write(const std::string& name, const std::string& content) const {
  const std::string path = root_ + "/" + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace quandor::test
#endif
