// The settings file on Windows: the Windows directory, GetPrivateProfileStringA, and
// replacement by MoveFileExW.
#include "platform/Profile.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/TempFileNames.h"
#include "platform/Text.h"
#include "platform/win32/Utf16.h"

namespace platform {
namespace {

constexpr const char* kBareFileName = "Quandor.Ini";
// The largest value a profile lookup can deliver, so values come back whole.
constexpr DWORD kProfileBufferSize = 32767;

std::wstring Wide(const std::string& utf8) { return win32::Widen(utf8); }

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates the folder and any missing parents. A drive's root or an empty text needs nothing.
bool CreateFolders(const std::wstring& folder, int& errorNumber) {
  if (folder.empty() || (folder.size() == 2 && folder[1] == L':') || IsFolder(folder)) {
    return true;
  }
  const auto slash = folder.find_last_of(L"\\/");
  if (slash != std::wstring::npos && slash > 0) {
    std::wstring parent = folder.substr(0, slash);
    if (!CreateFolders(parent, errorNumber)) return false;
  }
  if (::CreateDirectoryW(folder.c_str(), nullptr)) return true;
  const DWORD error = ::GetLastError();
  if (error == ERROR_ALREADY_EXISTS && IsFolder(folder)) return true;
  errorNumber = static_cast<int>(error);
  return false;
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

bool SameFolder(const std::string& a, const std::string& b) {
  const std::wstring wa = Wide(a);
  const std::wstring wb = Wide(b);
  return ::CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(),
                                static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

// Removes the temporary files that earlier saves of this file left behind. A save in progress
// holds its file open without sharing, so only the files whose process has gone can go.
void RemoveStaleTempFiles(const std::string& path) {
  const std::wstring target = Wide(path);
  std::size_t slash = target.size();
  while (slash > 0 && !IsSeparator(target[slash - 1])) --slash;
  const std::string base = win32::Narrow(target.substr(slash));
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((target + L".*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = win32::Narrow(found.cFileName);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !TempFileProcess(base, name)) {
      continue;
    }
    ::DeleteFileW((target.substr(0, slash) + found.cFileName).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

}  // namespace

std::string WindowsDirectory() {
  std::vector<char> buffer(144, ' ');
  UINT length = ::GetWindowsDirectoryA(buffer.data(), 144);
  if (length == 0) return {};
  if (length >= buffer.size()) {
    // The path does not fit: ask again with the size the system asked for.
    buffer.assign(length, ' ');
    const UINT size = length;
    length = ::GetWindowsDirectoryA(buffer.data(), size);
    if (length == 0 || length >= size) return {};
  }
  std::string path(buffer.data(), buffer.size());
  path.resize(path.find('\0') == std::string::npos ? path.size() : path.find('\0'));
  return FromAnsi(path);
}

std::string SettingsFilePath(const std::string& iniDir) {
  // An empty folder gives "\Quandor.Ini", the file in the current drive's root.
  if (!iniDir.empty() && iniDir.back() == '\\') return iniDir + kBareFileName;
  return iniDir + "\\" + kBareFileName;
}

bool PlainFileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return (attributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

ProfileFile::ProfileFile(const std::string& iniDir) : iniDir_(iniDir) {}

std::string ProfileFile::GetString(const std::string& section, const std::string& key) const {
  // The bare name makes the system look in the Windows directory; any other folder is named.
  const std::string file = iniDir_.empty() || SameFolder(iniDir_, WindowsDirectory())
                               ? std::string(kBareFileName)
                               : ToAnsi(SettingsFilePath(iniDir_));
  std::vector<char> buffer(kProfileBufferSize, '\0');
  const DWORD count = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                                 kProfileBufferSize, file.c_str());
  if (count == 0) return {};
  return FromAnsi(std::string(buffer.data(), count));
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, int& errorNumber) {
  const std::wstring target = Wide(path);
  std::size_t slash = target.size();
  while (slash > 0 && !IsSeparator(target[slash - 1])) --slash;
  std::wstring folder = target.substr(0, slash);
  while (!folder.empty() && IsSeparator(folder.back())) folder.pop_back();
  if (!CreateFolders(folder, errorNumber)) return false;

  // A file marked read-only, hidden or system is the user's to keep (opening it for output
  // fails the same way), although a move would take its place all the same.
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) {
    errorNumber = ERROR_ACCESS_DENIED;
    return false;
  }

  RemoveStaleTempFiles(path);

  // One name per process next to the target, so the move stays on one volume. It is open
  // without sharing until it is moved, which keeps it from other saves' clean-up.
  const std::wstring temp = Wide(TempFileName(path, ::GetCurrentProcessId()));
  HANDLE file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errorNumber = static_cast<int>(::GetLastError());
    return false;
  }
  bool ok = WriteAll(file, bytes) && ::FlushFileBuffers(file);
  DWORD error = ok ? 0 : ::GetLastError();
  if (!::CloseHandle(file) && ok) ok = false, error = ::GetLastError();
  if (ok && !::MoveFileExW(temp.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false, error = ::GetLastError();
  }
  if (!ok) {
    ::DeleteFileW(temp.c_str());
    errorNumber = static_cast<int>(error);
    return false;
  }
  return true;
}

}  // namespace platform
