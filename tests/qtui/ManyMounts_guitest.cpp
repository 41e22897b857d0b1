// SPDX-License-Identifier: MIT
// Two thousand mounted folders and a process limit: the window still opens and offers every
// one of them. The case runs itself again in a process of its own: in a mount namespace of
// its own with the mounts made, as a user of its own (the limit does not bind root) whose
// process count may not pass a few dozen, so no thread for every mount point could be had.
#include <gtest/gtest.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/SystemVolumes.h"
#include "qtui/toolkit/WaitFront.h"
#include "support/GuiEnvironment.h"
#include "support/TempDir.h"

namespace quandor::qtui {
namespace {

constexpr int kMounts = 2000;
constexpr const char* kChildVariable = "QUANDOR_MANY_MOUNTS";
constexpr uid_t kUser = 54321;  // a user no other process runs as
constexpr rlim_t kProcessLimit = 48;

std::string MountPoint(const std::string& base, int i) { return base + "/m" + std::to_string(i); }

// The half that runs as the limited user: the window over the real mount table.
void OpenTheWindowBesideTheMounts(const std::string& base) {
  test::GuiEnvironment t;
  VolumeWaits waits(QtWaitFront());
  SystemVolumes volumes(waits);
  t.env.volumes = &volumes;
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  EXPECT_EQ(w.Dir1->path(), t.currentDir);
  int offered = 0;
  for (const std::string& root : w.Drive1->roots()) {
    if (root.starts_with(base + "/m")) ++offered;
  }
  EXPECT_EQ(offered, kMounts);
  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

TEST(ManyMounts, TheWindowOpensUnderAProcessLimitAndOffersThemAll) {
  if (const char* base = std::getenv(kChildVariable)) {
    OpenTheWindowBesideTheMounts(base);
    return;
  }
  if (geteuid() != 0) GTEST_SKIP() << "mounting and limiting another user's processes need root";
  const test::TempDir temp;
  const std::string base = temp.str();
  std::filesystem::create_directories(base + "/source");
  std::vector<std::string> points;
  for (int i = 0; i < kMounts; ++i) {
    points.push_back(MountPoint(base, i));
    std::filesystem::create_directory(points.back());
  }
  chmod(base.c_str(), 0755);
  const std::string source = base + "/source";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=ManyMounts.TheWindowOpensUnderAProcessLimitAndOffersThemAll";
  const std::string variable = std::string(kChildVariable) + "=" + base;
  std::vector<std::string> environment{variable};
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};

  // Only system calls between fork and exec: everything they need is made above.
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0) _exit(90);
    // In a chroot the root folder is not a mount point and cannot be made private.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      _exit(errno == EINVAL ? 94 : 90);
    }
    for (const std::string& point : points) {
      if (mount(source.c_str(), point.c_str(), nullptr, MS_BIND, nullptr) != 0) _exit(91);
    }
    const rlimit limit{kProcessLimit, kProcessLimit};
    if (setgroups(0, nullptr) != 0 || setresgid(kUser, kUser, kUser) != 0 ||
        setresuid(kUser, kUser, kUser) != 0 || setrlimit(RLIMIT_NPROC, &limit) != 0)
      _exit(92);
    execve(self.c_str(), argv, envp.data());
    _exit(93);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the window's process ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == 94) {
    GTEST_SKIP() << "making / private: Invalid argument (the root folder is not a mount point "
                    "here, as in a chroot)";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the window failed (above); 90-93: the mounts or the "
                                        "user could not be set up";
}

}  // namespace
}  // namespace quandor::qtui
