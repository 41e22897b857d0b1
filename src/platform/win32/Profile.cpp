// SPDX-License-Identifier: MIT
// The settings file on Windows: the Windows directory, GetPrivateProfileStringW, and
// replacement by MoveFileExW.
#include "platform/Profile.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/TempFileNames.h"
#include "platform/SystemText.h"
#include "platform/win32/Utf16.h"

namespace platform {
namespace {

constexpr const wchar_t* kBareFileName = L"Quandor.Ini";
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

// Names compared as the file system compares them: without regard to case.
bool SameName(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool SameFolder(const std::string& a, const std::string& b) { return SameName(Wide(a), Wide(b)); }

// The path the system gives an open file or folder, with its drive (\\?\C:\users\x); empty
// when it gives none. A file opened through a link under Wine shows its target's path.
std::wstring FinalPath(HANDLE handle) {
  std::wstring path(32768, L'\0');
  const DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(),
                                                   static_cast<DWORD>(path.size()), VOLUME_NAME_DOS);
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  return path;
}

// The folder the clean-up looks in, as the system names it once opened.
struct OpenFolder {
  std::wstring path;   // its final path, ending in a separator
  DWORD serial = 0;    // its volume's serial number
};

// Whether an open candidate is a plain file of that very name in the folder: not a folder, not
// a link or other reparse point, and not reached through one (Wine follows a Unix link even when
// asked not to, and then names its target), neither to another name nor to the same name on
// another volume: the volume's serial number and the drive in the final path must be the
// folder's. For a 32-bit program of a standard user, Windows keeps files written to the Windows
// folder in the user's VirtualStore copy of it, on the same drive.
bool IsPlainFileNamed(HANDLE file, const OpenFolder& folder, const std::wstring& name) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
      info.dwVolumeSerialNumber != folder.serial) {
    return false;
  }
  const std::wstring path = FinalPath(file);
  const std::wstring expected = folder.path + name;
  if (SameName(path, expected)) return true;
  // The drive (\\?\C:): the part before the separator that follows the drive's colon.
  const std::size_t colon = expected.find(L':');
  const std::size_t root = colon == std::wstring::npos ? colon : expected.find(L'\\', colon);
  if (root == std::wstring::npos) return false;
  const std::wstring virtualized = L"\\VirtualStore" + expected.substr(root);
  return path.size() > virtualized.size() &&
         SameName(path.substr(0, root), expected.substr(0, root)) &&
         SameName(path.substr(path.size() - virtualized.size()), virtualized);
}

// Removes the temporary files that earlier saves of this file left behind. Each is opened
// without following links and without sharing, which fails while any live process (a save in
// progress) holds it; only a plain file of its own name is taken, and it is deleted through
// that handle, so what a name leads to elsewhere is never touched.
void RemoveStaleTempFiles(const std::string& path) {
  const std::wstring target = Wide(path);
  std::size_t slash = target.size();
  while (slash > 0 && !IsSeparator(target[slash - 1])) --slash;
  const std::wstring folder = target.substr(0, slash);
  const std::string base = win32::Narrow(target.substr(slash));
  const HANDLE folderHandle =
      ::CreateFileW(folder.empty() ? L"." : folder.c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folderHandle == INVALID_HANDLE_VALUE) return;
  OpenFolder opened{FinalPath(folderHandle)};
  BY_HANDLE_FILE_INFORMATION folderInfo{};
  const bool known = ::GetFileInformationByHandle(folderHandle, &folderInfo);
  ::CloseHandle(folderHandle);
  if (!known || opened.path.empty()) return;
  opened.serial = folderInfo.dwVolumeSerialNumber;
  if (!IsSeparator(opened.path.back())) opened.path += L'\\';

  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((target + L".*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = win32::Narrow(found.cFileName);
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        !TempFileProcess(base, name)) {
      continue;
    }
    const HANDLE file =
        ::CreateFileW((folder + found.cFileName).c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;  // held by a live save, or gone already
    if (IsPlainFileNamed(file, opened, found.cFileName)) {
      FILE_DISPOSITION_INFO dispose{TRUE};
      ::SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose);
    }
    ::CloseHandle(file);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

// Another program may hold the settings file for a moment: a save or a reading of the same file
// at the same time. Windows then refuses to open or replace it, and programs that replace files
// try again for a short, bounded time (here about one and a half seconds).
constexpr int kTries = 40;

bool PassingRefusal(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

// Runs step until it succeeds, it fails otherwise than by a passing refusal, or kTries have
// been made. 0 on success, else the last error.
template <class Step>
DWORD Retried(Step step) {
  DWORD error = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (step()) return 0;
    error = ::GetLastError();
    if (!PassingRefusal(error)) break;
    ::Sleep(attempt < 10 ? 10 : 50);
  }
  return error;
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
  if (!iniDir.empty() && iniDir.back() == '\\') return iniDir + "Quandor.Ini";
  return iniDir + "\\Quandor.Ini";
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
  // The wide call reads a file in the ANSI code page as before, and one in UTF-16 with its
  // byte-order mark as Unicode.
  const std::wstring file = iniDir_.empty() || SameFolder(iniDir_, WindowsDirectory())
                                ? std::wstring(kBareFileName)
                                : Wide(SettingsFilePath(iniDir_));
  std::vector<wchar_t> buffer(kProfileBufferSize, L'\0');
  const DWORD count = ::GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), L"",
                                                 buffer.data(), kProfileBufferSize, file.c_str());
  return win32::Narrow(buffer.data(), static_cast<int>(count));
}

std::u16string ProfileUnits(std::string_view text) {
  const std::wstring wide = win32::Widen(std::string(text));
  return std::u16string(wide.begin(), wide.end());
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

  // One name per process next to the target, so the move stays on one volume. It is held open
  // until it has been moved, which keeps it from other saves' clean-up: they open without
  // sharing. Sharing the deletion lets the move take it; sharing the reading lets a program
  // read the moved file before this handle closes.
  const std::wstring temp = Wide(TempFileName(path, ::GetCurrentProcessId()));
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD error = Retried([&] {
    file = ::CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                         nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file != INVALID_HANDLE_VALUE;
  });
  if (file == INVALID_HANDLE_VALUE) {
    errorNumber = static_cast<int>(error);
    return false;
  }
  error = WriteAll(file, bytes) && ::FlushFileBuffers(file) ? 0 : ::GetLastError();
  if (error == 0) {
    error = Retried([&] {
      return ::MoveFileExW(temp.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
  }
  if (error != 0) {
    FILE_DISPOSITION_INFO dispose{TRUE};  // the temporary file goes when the handle closes
    ::SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose);
  }
  ::CloseHandle(file);
  if (error != 0) {
    errorNumber = static_cast<int>(error);
    return false;
  }
  return true;
}

}  // namespace platform
