#pragma once
// SPDX-License-Identifier: MIT
// A FUSE volume for a test's length (Linux): the helper support/fuse/TestVolume.cpp mounted on
// a fresh folder, every request it receives written to a log. When it cannot be had (the
// helper was not built for want of libfuse3, no /dev/fuse, no right to mount) `reason()` says
// why and the test skips with it. The volume is mounted in a mount namespace of the test's
// own, so no other process on the machine (another test that reads every volume) meets it.
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace quandor::test {

class TestVolume {
 public:
  // Slow: every request waits 5 s. Closed: the root cannot be opened. Plain: answers at once,
  // until the test stops its server (Stop), as a network server that stopped answering.
  enum class Kind { Slow, Closed, Plain };

  TestVolume(const std::string& mountPoint, Kind kind)
      : root_(mountPoint), log_(mountPoint + ".log") {
    const std::string helper = QUANDOR_TEST_VOLUME;
    if (helper.empty()) {
      reason_ = "no FUSE test volume: libfuse3-dev was not installed at configure time";
      return;
    }
    if (!std::filesystem::exists("/dev/fuse")) {
      reason_ = "no /dev/fuse on this machine";
      return;
    }
    if (const std::string why = PrivateMounts(); !why.empty()) {
      reason_ = "no mount namespace of its own for the FUSE test volume: " + why;
      return;
    }
    std::filesystem::create_directories(root_);
    const char* mode = kind == Kind::Slow ? "slow" : kind == Kind::Closed ? "closed" : "plain";
    pid_ = fork();
    if (pid_ == 0) {
      execl(helper.c_str(), helper.c_str(), root_.c_str(), log_.c_str(), mode, nullptr);
      _exit(127);
    }
    // The mount is there once the mount table lists it (the helper mounts, then serves).
    for (int i = 0; i < 200 && !Mounted(); ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    if (!Mounted()) reason_ = "the FUSE test volume could not be mounted on " + root_;
  }
  ~TestVolume() {
    umount2(root_.c_str(), MNT_DETACH);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  TestVolume(const TestVolume&) = delete;
  TestVolume& operator=(const TestVolume&) = delete;

  const std::string& reason() const { return reason_; }
  const std::string& root() const { return root_; }
  // The server stops (SIGSTOP): every request waits, unanswered, until it goes on again
  // (Resume), which then answers them. The end of the volume ends the waits as well.
  void Stop() const {
    if (pid_ > 0) kill(pid_, SIGSTOP);
  }
  void Resume() const {
    if (pid_ > 0) kill(pid_, SIGCONT);
  }
  // The requests the volume has received, one line each ("getattr /").
  std::string Requests() const {
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  // Once a process: its own copy of the mount table, which mounts do not leave.
  // "" once this process has mounts of its own that reach no other namespace, else why not.
  // In a chroot "/" is no mount point, so it cannot be made private, even by root.
  static std::string PrivateMounts() {
    static const std::string why = [] {
      if (unshare(CLONE_NEWNS) != 0) {
        return std::string("unshare: ") + std::strerror(errno) + " (that needs root)";
      }
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        const int error = errno;
        return std::string("making / private: ") + std::strerror(error) +
               (error == EINVAL ? " (the root folder is not a mount point here, as in a chroot)"
                                : "");
      }
      return std::string();
    }();
    return why;
  }
  bool Mounted() const {
    std::ifstream table("/proc/self/mounts");
    std::string line;
    while (std::getline(table, line)) {
      if (line.find(" " + root_ + " fuse") != std::string::npos) return true;
    }
    return false;
  }

  std::string root_;
  std::string log_;
  std::string reason_;
  pid_t pid_ = -1;
};

}  // namespace quandor::test
