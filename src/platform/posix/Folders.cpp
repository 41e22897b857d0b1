// Folder listing on Linux: one readdir pass; the entry's own type is used where the file
// system reports it, a stat only for symbolic links and unknown types.
#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

bool IsDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Whether the entry is a folder, following symbolic links (a dangling link is no folder).
bool IsFolder(int dirFd, const dirent* entry) {
  if (entry->d_type == DT_DIR) return true;
  if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
  struct stat st {};
  if (fstatat(dirFd, entry->d_name, &st, 0) != 0) return false;
  return S_ISDIR(st.st_mode);
}

}  // namespace

FolderContents ListFolder(const std::string& folder, bool wantFolders) {
  FolderContents result;
  DIR* dir = opendir(folder.c_str());
  if (!dir) {
    result.error = errno;
    return result;
  }
  const int fd = dirfd(dir);
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (IsDot(name)) continue;
    const bool hidden = name[0] == '.';
    if (IsFolder(fd, entry)) {
      if (wantFolders && !hidden) result.folders.emplace_back(name);
    } else if (!hidden) {
      result.files.emplace_back(name);
    }
    errno = 0;
  }
  if (errno != 0) result.error = errno;
  closedir(dir);
  if (result.error != 0) {
    result.files.clear();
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
