// SPDX-License-Identifier: MIT
// Replacing the settings file: only a settings file is replaced, a killed save leaves neither a
// torn file nor litter, and the temporary files of saves that have gone are removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

#include "platform/Profile.h"
#include "platform/SystemText.h"
#include "settings/IniFile.h"
#include "settings/RecordingWindow.h"
#include "support/PlatformFacts.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr const char* kSaveFailed = "設定ファイルを保存できませんでした";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(test::Utf8(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The settings of one run whose folder is `iniDir`.
struct Save {
  SharedState state;
  test::RecordingWindow window;
  test::ScriptedMessageBox messages;

  explicit Save(const fs::path& iniDir) {
    state.IniDir = test::Utf8(iniDir);
    window.folder = state.IniDir;
  }
  void Run() { PutIniFile(state, window, messages); }
  std::string Layout() const { return IniFileBytes(state, window); }
};

// A file held as a save in progress holds its temporary file.
class HeldAsInUse {
 public:
  explicit HeldAsInUse(const fs::path& path) {
#ifdef _WIN32
    handle_ = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    held_ = handle_ != INVALID_HANDLE_VALUE;
#else
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
#endif
  }
  ~HeldAsInUse() {
#ifdef _WIN32
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
#else
    if (fd_ >= 0) ::close(fd_);
#endif
  }
  bool held() const { return held_; }

 private:
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
  bool held_ = false;
};

TEST(PutIniFile, RemovesOnlyTheTemporaryFilesOfSavesThatHaveGone) {
  TempDir dir;
  // No process has these ids: their saves have gone.
  const std::vector<std::string> gone = {"Quandor.Ini.2147483646.tmp",
                                         "Quandor.Ini.2147483645-0.tmp"};
  std::vector<std::string> kept = {
      "Other.Ini.2147483646.tmp",
      "Quandor.Ini",
      "Quandor.Ini.12x.tmp",
      "Quandor.Ini.2147483644.tmp",  // in use by a save whose id means nothing here
      "Quandor.Ini.bak",
      "Quandor.Ini.tmp"};
#ifndef _WIN32
  kept.push_back("Quandor.Ini.1.tmp");  // its process runs
#endif
  for (const auto& name : gone) dir.Write(name, "torn");
  for (const auto& name : kept) dir.Write(name, "kept");
  Save save(dir.path());
  {
    const HeldAsInUse inUse(dir.path() / "Quandor.Ini.2147483644.tmp");
    ASSERT_TRUE(inUse.held());
    save.Run();
  }
  EXPECT_TRUE(save.messages.shown.empty());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(dir.path()), kept);
  EXPECT_EQ(ReadBytes(dir.path() / "Quandor.Ini"), save.Layout());
  EXPECT_EQ(ReadBytes(dir.path() / "Quandor.Ini.2147483644.tmp"), "kept");
}

#ifdef _WIN32
// The Unix name Wine gives a Windows path ("" when it gives none).
std::string UnixName(const fs::path& path) {
  using Name = char*(CDECL*)(const wchar_t*);
  const auto unixName = reinterpret_cast<Name>(reinterpret_cast<void (*)()>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixName) return {};
  char* name = unixName(path.c_str());
  const std::string text = name ? std::string(name) : std::string();
  if (name) ::HeapFree(::GetProcessHeap(), 0, name);
  return text;
}

// Runs a Unix program through Wine (which starts Unix programs too) and waits until `done`
// holds, for up to ten seconds, since Wine cannot wait for a Unix process. The reason it could
// not, or "".
std::string RunUnix(const wchar_t* program, std::wstring command,
                    const std::function<bool()>& done) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return "cannot start a Unix program through Wine";
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  for (int i = 0; i < 200 && !done(); ++i) ::Sleep(50);
  return done() ? "" : "the Unix program did not do its work";
}

std::wstring Quoted(const std::string& unixName) {
  return L"\"" + test::FromUtf8(unixName).wstring() + L"\"";
}
#endif

// Makes `link` a symbolic link to `target`; the reason it cannot, or "". Wine's own
// CreateSymbolicLinkW makes nothing, so under Wine the link is the Unix one that ln makes, as
// another program on the machine would plant it.
std::string PlantLink(const fs::path& link, const fs::path& target) {
#ifdef _WIN32
  if (test::RunningUnderWine()) {
    const std::string unixTarget = UnixName(target), unixLink = UnixName(link);
    if (unixTarget.empty() || unixLink.empty()) return "this Wine gives no Unix names";
    return RunUnix(L"Z:\\bin\\ln", L"ln -s " + Quoted(unixTarget) + L" " + Quoted(unixLink),
                   [&] { return ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES; });
  }
  if (!::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
    return "making a symbolic link needs developer mode or the privilege to";
  }
  return "";
#else
  std::error_code error;
  fs::create_symlink(target, link, error);
  return error ? error.message() : "";
#endif
}

// A link planted under a temporary file's name, to a file elsewhere, is not a temporary file:
// the clean-up leaves the link, and what it leads to, alone.
TEST(PutIniFile, TheCleanUpLeavesALinkOfATemporaryFilesNameAlone) {
  TempDir dir;
  const fs::path config = dir.path() / "config";
  fs::create_directory(config);
  const std::string target = dir.Write("elsewhere/precious.txt", "precious");
  const std::string why = PlantLink(config / "Quandor.Ini.2147483646.tmp", test::FromUtf8(target));
  if (!why.empty()) GTEST_SKIP() << why;
  Save save(config);
  save.Run();
  EXPECT_TRUE(save.messages.shown.empty());
  EXPECT_EQ(ReadBytes(test::FromUtf8(target)), "precious");
  EXPECT_EQ(Names(config), (std::vector<std::string>{"Quandor.Ini", "Quandor.Ini.2147483646.tmp"}));
}

#ifdef _WIN32
// A drive letter of Wine's onto a folder, as `winecfg` maps one: its link in the prefix's
// dosdevices folder. Removed again at the end.
class PlantedDrive {
 public:
  explicit PlantedDrive(const fs::path& root) {
    const std::string c = UnixName(L"C:\\");
    const std::string tail = "/dosdevices/c:/";
    if (c.size() <= tail.size() || c.compare(c.size() - tail.size(), tail.size(), tail) != 0) {
      why_ = "this Wine names no dosdevices folder";
      return;
    }
    const DWORD used = ::GetLogicalDrives();
    for (wchar_t d = L'Y'; d >= L'M' && letter_ == 0; --d) {
      const std::wstring drive = std::wstring(1, d) + L":\\";
      if (!(used & (1u << (d - L'A'))) && ::GetFileAttributesW(drive.c_str()) == INVALID_FILE_ATTRIBUTES) {
        letter_ = d;
      }
    }
    if (letter_ == 0) {
      why_ = "no drive letter is free";
      return;
    }
    unixLink_ = c.substr(0, c.size() - 3) + static_cast<char>(letter_ - L'A' + 'a') + ":";
    why_ = RunUnix(L"Z:\\bin\\ln", L"ln -s " + Quoted(UnixName(root)) + L" " + Quoted(unixLink_),
                   [&] { return ::GetFileAttributesW(Root().c_str()) != INVALID_FILE_ATTRIBUTES; });
    // Wine reads its drive table again at most once a second when it names an open file from
    // its volume's root: until then the new drive's files are named from Z:.
    if (why_.empty()) ::Sleep(1100);
  }
  ~PlantedDrive() {
    if (!why_.empty() || unixLink_.empty()) return;
    RunUnix(L"Z:\\bin\\rm", L"rm " + Quoted(unixLink_),
            [&] { return ::GetFileAttributesW(Root().c_str()) == INVALID_FILE_ATTRIBUTES; });
  }
  const std::string& why() const { return why_; }
  fs::path Root() const { return std::wstring(1, letter_) + L":\\"; }

 private:
  wchar_t letter_ = 0;
  std::string unixLink_;
  std::string why_;
};

// A link under a temporary file's name to the file of the same path on another drive (Wine
// reports the name from the volume's root, which is alike on both): the clean-up leaves the
// link, and what it leads to, alone.
TEST(PutIniFile, TheCleanUpLeavesALinkToTheSamePathOnAnotherDriveAlone) {
  if (!test::RunningUnderWine()) GTEST_SKIP() << "the drive is planted in Wine's dosdevices";
  TempDir dir;
  const fs::path config = dir.path() / "config";
  fs::create_directory(config);
  // The other drive's root lies outside C:'s, as a second disk's does.
  const fs::path otherRoot =
      L"Z:\\tmp\\quandor-drive-" + std::to_wstring(::GetCurrentProcessId());
  fs::create_directory(otherRoot);
  struct Removed {
    fs::path folder;
    ~Removed() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } removed{otherRoot};
  const PlantedDrive drive(otherRoot);
  if (!drive.why().empty()) GTEST_SKIP() << drive.why();
  // The same folders below the other drive's root as below C:'s.
  const std::wstring name = L"Quandor.Ini.2147483646.tmp";
  const fs::path twin = drive.Root() / config.relative_path() / name;
  fs::create_directories(twin.parent_path());
  std::ofstream(twin, std::ios::binary) << "precious";
  ASSERT_EQ(ReadBytes(twin), "precious");
  const std::string why = PlantLink(config / name, twin);
  if (!why.empty()) GTEST_SKIP() << why;
  Save save(config);
  save.Run();
  EXPECT_TRUE(save.messages.shown.empty());
  EXPECT_EQ(ReadBytes(twin), "precious");
  EXPECT_EQ(Names(config), (std::vector<std::string>{"Quandor.Ini", "Quandor.Ini.2147483646.tmp"}));
}
#endif

// A settings file marked read-only (on Linux: no write permission bit for anyone, even for
// root), or on Windows hidden or system, cannot be written: the save says so and the file stays
// byte for byte, with its mark.
TEST(PutIniFile, KeepsAFileMarkedReadOnlyHiddenOrSystem) {
  struct Case {
    const char* what;
    void (*mark)(const fs::path& file);
    void (*unmark)(const fs::path& file);
    int error;
  };
#ifdef _WIN32
  static constexpr auto set = [](const fs::path& file, DWORD attributes) {
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), attributes));
  };
  const Case cases[] = {
      {"read-only", [](const fs::path& f) { set(f, FILE_ATTRIBUTE_READONLY); },
       [](const fs::path& f) { set(f, FILE_ATTRIBUTE_NORMAL); }, ERROR_ACCESS_DENIED},
      {"hidden", [](const fs::path& f) { set(f, FILE_ATTRIBUTE_HIDDEN); },
       [](const fs::path& f) { set(f, FILE_ATTRIBUTE_NORMAL); }, ERROR_ACCESS_DENIED},
      {"system", [](const fs::path& f) { set(f, FILE_ATTRIBUTE_SYSTEM); },
       [](const fs::path& f) { set(f, FILE_ATTRIBUTE_NORMAL); }, ERROR_ACCESS_DENIED},
  };
#else
  const Case cases[] = {
      {"read-only",
       [](const fs::path& f) {
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       [](const fs::path&) {}, EACCES},
  };
#endif
  const std::string old = ";mine\r\n[Function Key]\r\nF1=*.keep\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path ini = dir.path() / "Quandor.Ini";
    dir.Write("Quandor.Ini", old);
    c.mark(ini);
    const auto permissions = fs::status(ini).permissions();
    Save save(dir.path());
    save.Run();
    EXPECT_EQ(ReadBytes(ini), old);
    EXPECT_EQ(fs::status(ini).permissions(), permissions);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Quandor.Ini"});
    EXPECT_EQ(save.messages.shown.size(), 1u);
    if (!save.messages.shown.empty()) {
      EXPECT_EQ(save.messages.shown[0].text, std::string(kSaveFailed) + "\r" + test::Utf8(ini) +
                                                 "\r" + platform::ErrorText(c.error));
    }
#ifdef _WIN32
    EXPECT_NE(::GetFileAttributesW(ini.c_str()) &
                  (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              0u);
#endif
    c.unmark(ini);
  }
}

#ifndef _WIN32
// Saves killed half way through (the file-size limit kills the process in its write) never
// tear the settings file, and the next save takes away what they left.
TEST(PutIniFile, AKilledSaveLeavesTheOldFileAndNoLitter) {
  TempDir dir;
  const std::string old = "[File]\r\nMakeLogFile=1\r\nLastPath=/old/*.*\r\n";
  dir.Write("Quandor.Ini", old);
  Save save(dir.path());
  save.state.FuncKey[0] = std::string(4000, 'k');
  for (int kill = 0; kill < 3; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      std::signal(SIGXFSZ, SIG_DFL);
      const rlimit small{100, RLIM_INFINITY};
      ::setrlimit(RLIMIT_FSIZE, &small);
      save.Run();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(ReadBytes(dir.path() / "Quandor.Ini"), old);
    // Each save took away the file of the killed one before it; its own is left.
    EXPECT_EQ(Names(dir.path()).size(), 2u);
  }

  save.Run();
  EXPECT_TRUE(save.messages.shown.empty());
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Quandor.Ini"});
  EXPECT_EQ(ReadBytes(dir.path() / "Quandor.Ini"), save.Layout());
}

// Root saving a user's settings (sudo -E) gives the new file the old one's owner, group and
// mode, so the user's own later saves still succeed.
TEST(PutIniFile, KeepsTheFilesOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const passwd* user = ::getpwnam("nobody");
  if (!user) GTEST_SKIP() << "there is no user nobody";
  const uid_t uid = user->pw_uid;
  const gid_t gid = user->pw_gid;
  TempDir dir;
  ASSERT_EQ(::chown(dir.path().c_str(), uid, gid), 0);
  const fs::path ini = dir.path() / "Quandor.Ini";
  dir.Write("Quandor.Ini", "[File]\r\n");
  ASSERT_EQ(::chown(ini.c_str(), uid, gid), 0);
  ASSERT_EQ(::chmod(ini.c_str(), 0640), 0);

  Save save(dir.path());
  save.Run();
  EXPECT_TRUE(save.messages.shown.empty());
  struct stat st {};
  ASSERT_EQ(::stat(ini.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, uid);
  EXPECT_EQ(st.st_gid, gid);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(ini), save.Layout());

  // The user saves next.
  save.state.FuncKey[0] = "*.user";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
    if (::access(dir.path().c_str(), W_OK | X_OK) != 0) ::_exit(3);
    save.Run();
    ::_exit(save.messages.shown.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "the temporary folder is out of nobody's reach";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the user's save failed";
  EXPECT_EQ(ReadBytes(ini), save.Layout());
}

// What the settings file's name is, for the cases where nothing may be replaced.
struct Refused {
  const char* what;
  void (*make)(const fs::path& dir, const fs::path& ini);
  int error;           // whose system text the box ends with
  fs::file_type kept;  // what is still at the link's end (or at the name itself)
  const char* keptAt;  // where, below dir
};

void MakeFifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }

const Refused kRefused[] = {
    {"a link to a FIFO",
     [](const fs::path& dir, const fs::path& ini) {
       MakeFifo(dir / "fifo");
       fs::create_symlink(dir / "fifo", ini);
     },
     ENOTSUP, fs::file_type::fifo, "fifo"},
    {"a FIFO", [](const fs::path&, const fs::path& ini) { MakeFifo(ini); }, ENOTSUP,
     fs::file_type::fifo, "config/Quandor.Ini"},
    {"a link to a link to a FIFO",
     [](const fs::path& dir, const fs::path& ini) {
       MakeFifo(dir / "fifo");
       fs::create_symlink("fifo", dir / "middle");
       fs::create_symlink(dir / "middle", ini);
     },
     ENOTSUP, fs::file_type::fifo, "fifo"},
    {"a link to a folder",
     [](const fs::path& dir, const fs::path& ini) {
       fs::create_directory(dir / "folder");
       fs::create_symlink(dir / "folder", ini);
     },
     EISDIR, fs::file_type::directory, "folder"},
    {"a link into a folder that does not exist",
     [](const fs::path& dir, const fs::path& ini) {
       fs::create_symlink(dir / "missing" / "Quandor.Ini", ini);
     },
     ENOENT, fs::file_type::not_found, "missing"},
    {"a loop of links",
     [](const fs::path& dir, const fs::path& ini) {
       fs::create_symlink(ini, dir / "back");
       fs::create_symlink(dir / "back", ini);
     },
     ELOOP, fs::file_type::symlink, "back"},
};

TEST(PutIniFile, ReplacesNothingButASettingsFile) {
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path config = dir.path() / "config";
    const fs::path ini = config / "Quandor.Ini";
    fs::create_directory(config);
    c.make(dir.path(), ini);
    const fs::file_status before = fs::symlink_status(ini);
    const auto namesBefore = Names(dir.path());

    // The load finds no settings file there and writes a first one: refused, said once.
    Save save(config);
    LoadSettings(save.state, save.window, save.messages);
    ASSERT_EQ(save.messages.shown.size(), 1u);
    EXPECT_EQ(save.messages.shown[0].text, std::string(kSaveFailed) + "\r" + test::Utf8(ini) +
                                               "\r" + platform::ErrorText(c.error));
    EXPECT_EQ(save.messages.shown[0].style, 16);
    EXPECT_EQ(fs::symlink_status(ini).type(), before.type());
    EXPECT_EQ(fs::symlink_status(dir.path() / c.keptAt).type(), c.kept);
    EXPECT_EQ(Names(dir.path()), namesBefore);
    EXPECT_EQ(Names(config), std::vector<std::string>{"Quandor.Ini"});
  }
}

// Run as root, a link to a device node (here a copy of /dev/null's) must not lose the node.
TEST(PutIniFile, NeverReplacesADeviceThroughALink) {
  TempDir dir;
  const fs::path device = dir.path() / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
    GTEST_SKIP() << "cannot make a device node here (" << platform::ErrorText(errno)
                 << "): it needs root";
  }
  const fs::path config = dir.path() / "config";
  fs::create_directory(config);
  fs::create_symlink(device, config / "Quandor.Ini");
  Save save(config);
  save.Run();
  ASSERT_EQ(save.messages.shown.size(), 1u);
  EXPECT_TRUE(save.messages.shown[0].text.ends_with("\r" + platform::ErrorText(ENOTSUP)));
  struct stat st {};
  ASSERT_EQ(::lstat(device.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(st.st_rdev, ::makedev(1, 3));
  EXPECT_TRUE(fs::is_symlink(config / "Quandor.Ini"));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"config", "null"}));
  EXPECT_EQ(Names(config), std::vector<std::string>{"Quandor.Ini"});
}

TEST(PutIniFile, WritesThroughLinksToAFileOrToAMissingOne) {
  TempDir dir;
  const fs::path config = dir.path() / "config";
  fs::create_directories(dir.path() / "dotfiles");
  fs::create_directory(config);
  // A dangling link: the file it names is created, and the link stays a link.
  fs::create_symlink("../dotfiles/Quandor.Ini", config / "Quandor.Ini");
  Save save(config);
  save.Run();
  EXPECT_TRUE(save.messages.shown.empty());
  EXPECT_TRUE(fs::is_symlink(config / "Quandor.Ini"));
  EXPECT_EQ(ReadBytes(dir.path() / "dotfiles" / "Quandor.Ini"), save.Layout());

  // Through two links, the file at their end is replaced.
  fs::remove(config / "Quandor.Ini");
  fs::create_symlink(dir.path() / "dotfiles" / "Quandor.Ini", dir.path() / "middle");
  fs::create_symlink(dir.path() / "middle", config / "Quandor.Ini");
  save.state.FuncKey[0] = "*.new";
  save.Run();
  EXPECT_TRUE(save.messages.shown.empty());
  EXPECT_TRUE(fs::is_symlink(dir.path() / "middle"));
  EXPECT_EQ(ReadBytes(dir.path() / "dotfiles" / "Quandor.Ini"), save.Layout());
  EXPECT_EQ(Names(dir.path() / "dotfiles"), std::vector<std::string>{"Quandor.Ini"});
}
#endif

}  // namespace
}  // namespace quandor
