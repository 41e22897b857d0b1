#pragma once
// SPDX-License-Identifier: MIT
// Mounts a file system (or binds a path) for a test's length, Linux only (window tests). Needs
// root: when the mount is refused, `reason()` says why and the test skips with it.
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quandor::test {

class ScopedMount {
 public:
  // A fresh tmpfs at `target` (a folder that exists).
  static ScopedMount Tmpfs(const std::string& target) {
    return ScopedMount("quandor-test", target, "tmpfs", 0, "size=1m");
  }
  // `source` seen again at `target` (a file over a file, or a folder over a folder).
  static ScopedMount Bind(const std::string& source, const std::string& target) {
    return ScopedMount(source, target, nullptr, MS_BIND, nullptr);
  }
  // The folder `lower` seen at `target` through overlayfs, changes going to `upper` (`work` is
  // overlayfs' own; all three folders exist, on one volume).
  static ScopedMount Overlay(const std::string& lower, const std::string& upper,
                             const std::string& work, const std::string& target) {
    const std::string options = "lowerdir=" + lower + ",upperdir=" + upper + ",workdir=" + work;
    return ScopedMount("overlay", target, "overlay", 0, options.c_str());
  }

  // Once a process: a copy of the mount table of its own, so that what a test mounts reaches
  // no other process (another test that reads every volume). False without the right to it.
  static bool PrivateMountTable() {
    static const bool made = unshare(CLONE_NEWNS) == 0 &&
                             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
  }

  ScopedMount(ScopedMount&& other) noexcept
      : target_(std::move(other.target_)), reason_(std::move(other.reason_)) {
    other.target_.clear();
  }
  ~ScopedMount() {
    if (!target_.empty()) umount2(target_.c_str(), MNT_DETACH);
  }
  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;
  ScopedMount& operator=(ScopedMount&&) = delete;

  // Empty when mounted.
  const std::string& reason() const { return reason_; }

 private:
  ScopedMount(const std::string& source, const std::string& target, const char* type,
              unsigned long flags, const char* data) {
    if (mount(source.c_str(), target.c_str(), type, flags, data) == 0) {
      target_ = target;
    } else {
      reason_ =
          "cannot mount on " + target + " (" + std::strerror(errno) + "): mounting needs root";
    }
  }

  std::string target_;
  std::string reason_;
};

}  // namespace quandor::test
