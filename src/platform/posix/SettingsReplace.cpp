// SPDX-License-Identifier: MIT
// Replacing the settings file on Linux: only a regular file (or a missing one) is replaced,
// through a temporary file of our own that is flushed and renamed over it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <limits>

#include "platform/Profile.h"
#include "platform/TempFileNames.h"

namespace platform {
namespace {

// As many links in a row as the kernel itself follows.
constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the folder and any missing parents.
bool CreateFolders(const std::string& folder, int& errorNumber) {
  if (folder.empty() || IsFolder(folder)) return true;
  const auto slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0 &&
      !CreateFolders(folder.substr(0, slash), errorNumber)) {
    return false;
  }
  // A configuration folder is the user's own, as the XDG rules ask.
  if (::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && IsFolder(folder))) return true;
  errorNumber = errno;
  return false;
}

std::string LinkTarget(const std::string& link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n == 0) errno = EINVAL;
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      break;
    }
    target.resize(target.size() * 2);
  }
  return target.front() == '/' ? target : FolderOf(link) + "/" + target;
}

// Whether the settings file may be replaced: a file marked read-only (no write permission bit
// for anyone, which holds for root too) or one this process may not write is the user's to
// keep, although a rename in its folder would take its place all the same.
bool MayReplace(const std::string& file, const struct stat& st, int& errorNumber) {
  if ((st.st_mode & 0222) == 0) {
    errorNumber = EACCES;
    return false;
  }
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
    errorNumber = errno;
    return false;
  }
  return true;
}

// The file to replace for the settings path: the path itself, or the end of the symbolic links
// it starts. That end must be a regular file that may be written, or a missing name in a
// folder that exists (a link's end is never given folders of its own). Folders, devices, FIFOs
// and sockets are refused: a rename over them would destroy something that is not ours.
bool FileToReplace(const std::string& path, std::string& target, int& errorNumber) {
  target = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        errorNumber = errno;
        return false;
      }
      if (hops == 0) return CreateFolders(FolderOf(target), errorNumber);
      if (IsFolder(FolderOf(target))) return true;
      errorNumber = ENOENT;
      return false;
    }
    if (S_ISREG(st.st_mode)) return MayReplace(target, st, errorNumber);
    if (!S_ISLNK(st.st_mode)) {
      errorNumber = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
      return false;
    }
    if (hops == kMaxLinkHops) {
      errorNumber = ELOOP;
      return false;
    }
    target = LinkTarget(target);
    if (target.empty()) {
      errorNumber = errno;
      return false;
    }
  }
}

bool ProcessRuns(unsigned long pid) {
  // 0 and numbers past the pid range would ask about groups of processes, not one.
  if (pid == 0 || pid > static_cast<unsigned long>(std::numeric_limits<pid_t>::max())) {
    return false;
  }
  if (pid == static_cast<unsigned long>(::getpid())) return false;  // none of ours is open yet
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// Removes the temporary files of earlier saves of this file whose process has gone. A save in
// progress holds a lock on its file, which keeps it even when its process id means nothing
// here (another PID namespace, another machine on a shared home folder).
void RemoveStaleTempFiles(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string base = target.substr(target.find_last_of('/') + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const auto pid = TempFileProcess(base, entry->d_name);
    if (!pid || ProcessRuns(*pid)) continue;
    const std::string path = folder + "/" + entry->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    // Only a plain file that no save holds, and only while the name still is that file: unlink
    // removes a name and never follows a link, so what a name leads to is never touched.
    struct stat st {};
    struct stat now {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

// The new file takes the old one's owner, group and permission bits, so that a save by root
// (sudo -E) leaves the user's file the user's. Each is taken where the system lets this process
// give it: an ordinary user keeps the owner, and may give only a group of its own.
void KeepOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither: the new file stays this process's, in its own group, as any new file would.
  }
  // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
  ::fchmod(fd, old.st_mode & 07777);
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::string& bytes, int& errorNumber) {
  std::string target;
  if (!FileToReplace(path, target, errorNumber)) return false;
  RemoveStaleTempFiles(target);

  // One name per process next to the target, so the rename stays inside one folder; the lock
  // tells other saves that it is in use. While an old file is there, the new one is the owner's
  // alone until it has taken the old one's owner and mode.
  struct stat old {};
  const bool hasOld = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const std::string temp = TempFileName(target, ::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        hasOld ? 0600 : 0666);
  if (fd < 0) {
    errorNumber = errno;
    return false;
  }
  bool ok = ::flock(fd, LOCK_EX) == 0;
  if (ok && hasOld) KeepOwnerAndMode(fd, old);
  ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
  if (!ok) ::unlink(temp.c_str());  // still under the lock, so no other save takes it
  ::close(fd);                      // the data is on the disk already, so closing cannot lose it
  if (!ok) {
    errorNumber = error;
    return false;
  }
  // Make the new name itself durable; the file's data is already on the disk.
  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace platform
