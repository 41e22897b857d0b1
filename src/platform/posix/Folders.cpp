// SPDX-License-Identifier: MIT
// Folder listing on Linux: one readdir pass; the entry's own type is used where the file
// system reports it, a stat only for symbolic links and unknown types. The listing notes the
// folder's identity and which file names are links, for the entries chosen from it.
#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/posix/FolderIdentityOf.h"

namespace platform {
namespace {

bool IsDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

enum class Kind { File, Link, Folder };

// What the entry is, following symbolic links to tell a folder (a dangling link is a file
// that is a link).
Kind KindOf(int dirFd, const dirent* entry) {
  unsigned char type = entry->d_type;
  struct stat st {};
  if (type == DT_UNKNOWN) {
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    if (!S_ISLNK(st.st_mode)) return Kind::File;
    type = DT_LNK;
  }
  if (type == DT_DIR) return Kind::Folder;
  if (type != DT_LNK) return Kind::File;
  if (fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) return Kind::Folder;
  return Kind::Link;
}

}  // namespace

ChosenOrigin LookAtChosenFile(const std::string& path) {
  ChosenOrigin origin;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return origin;
  const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  const int dirFd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return origin;
  posix::FolderIdentityOf(dirFd, origin.folder);
  struct stat st {};
  if (fstatat(dirFd, path.c_str() + slash + 1, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    origin.link = S_ISLNK(st.st_mode);
  }
  close(dirFd);
  return origin;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FolderContents ListFolder(const std::string& folder, bool wantFolders) {
  FolderContents result;
  DIR* dir = opendir(folder.c_str());
  if (!dir) {
    result.error = errno;
    return result;
  }
  const int fd = dirfd(dir);
  posix::FolderIdentityOf(fd, result.identity);
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (IsDot(name)) continue;
    const bool hidden = name[0] == '.';
    const Kind kind = KindOf(fd, entry);
    if (kind == Kind::Folder) {
      if (wantFolders && !hidden) result.folders.emplace_back(name);
    } else if (!hidden) {
      if (kind == Kind::Link) result.fileLinks.push_back(result.files.size());
      result.files.emplace_back(name);
    }
    errno = 0;
  }
  if (errno != 0) result.error = errno;
  closedir(dir);
  if (result.error != 0) {
    result.files.clear();
    result.fileLinks.clear();
    result.folders.clear();
  }
  return result;
}

int FolderReadError(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return errno;
  closedir(dir);
  return 0;
}

std::string CurrentFolder() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data());
}

}  // namespace platform
