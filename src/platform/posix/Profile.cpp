// SPDX-License-Identifier: MIT
// The settings file on Linux: the user's configuration folder, and the file read once for all
// its lookups.
#include "platform/Profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/EscapedUtf16.h"
#include "platform/posix/ProfileText.h"

namespace platform {
namespace {

// The first kProfileReadLimit bytes of a regular file, and whether it goes on beyond them.
// Anything else (a FIFO, a device) reads as no file, without waiting on it.
std::string ReadProfileBytes(const std::string& path, bool& cut) {
  cut = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {};
  struct stat st {};
  std::string bytes;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // Room for the size the file reports and one byte more, which shows where it ends; grown
    // should it be longer by then, up to one byte past the limit.
    const auto reported = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    bytes.resize((reported < kProfileReadLimit ? reported : kProfileReadLimit) + 1);
    std::size_t done = 0;
    for (;;) {
      if (done == bytes.size()) {
        if (done > kProfileReadLimit) break;
        bytes.resize(done * 2 < kProfileReadLimit + 1 ? done * 2 : kProfileReadLimit + 1);
      }
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    cut = done > kProfileReadLimit;
    bytes.resize(cut ? kProfileReadLimit : done);
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::string WindowsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    base = std::string(home);
    while (!base.empty() && base.back() == '/') base.pop_back();  // HOME=/ gives "/.config"
    base += "/.config";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base == "/" ? "/Quandor" : base + "/Quandor";
}

std::string SettingsFilePath(const std::string& iniDir) {
  if (iniDir.empty()) return {};
  return iniDir.back() == '/' ? iniDir + "Quandor.Ini" : iniDir + "/Quandor.Ini";
}

bool PlainFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

ProfileFile::ProfileFile(const std::string& iniDir) : iniDir_(iniDir) {
  const std::string path = SettingsFilePath(iniDir);
  if (path.empty()) return;
  bool cut = false;
  const std::string bytes = ReadProfileBytes(path, cut);
  text_ = posix::DecodeProfileBytes(bytes, cut);
}

std::string ProfileFile::GetString(const std::string& section, const std::string& key) const {
  return posix::LookUpProfileValue(text_, section, key);
}

std::u16string ProfileUnits(std::string_view text) { return ToEscapedUtf16(text); }

}  // namespace platform
