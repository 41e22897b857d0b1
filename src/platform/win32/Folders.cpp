// SPDX-License-Identifier: MIT
// Folder listing on Windows: one FindFirstFileExW pass over "<folder>\*" with the basic
// information level and large fetches; the attributes come with each entry.
#include "platform/Folders.h"

#include <windows.h>

#include <string>

#include "platform/win32/Utf16.h"

namespace platform {
namespace {

std::wstring SearchPattern(const std::string& folder) {
  std::wstring pattern = win32::Widen(folder);
  if (pattern.empty() || pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  return pattern;
}

bool IsDot(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// An empty root folder has no "." entry, so "nothing found" still means a readable folder.
HANDLE OpenSearch(const std::string& folder, WIN32_FIND_DATAW& data, int& error) {
  const std::wstring pattern = SearchPattern(folder);
  HANDLE handle = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                   nullptr, FIND_FIRST_EX_LARGE_FETCH);
  error = 0;
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_NOT_FOUND) error = static_cast<int>(code);
  }
  return handle;
}

}  // namespace

FolderContents ListFolder(const std::string& folder, bool wantFolders) {
  FolderContents result;
  WIN32_FIND_DATAW data{};
  HANDLE handle = OpenSearch(folder, data, result.error);
  if (handle == INVALID_HANDLE_VALUE) return result;
  do {
    if (IsDot(data.cFileName)) continue;
    const DWORD attributes = data.dwFileAttributes;
    if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (wantFolders) result.folders.push_back(win32::Narrow(data.cFileName));
    } else {
      result.files.push_back(win32::Narrow(data.cFileName));
    }
  } while (FindNextFileW(handle, &data));
  const DWORD code = GetLastError();
  FindClose(handle);
  if (code != ERROR_NO_MORE_FILES) {
    result.error = static_cast<int>(code);
    result.files.clear();
    result.folders.clear();
  }
  return result;
}

// A name is stamped by its full path on Windows, which follows what it names then.
ChosenOrigin LookAtChosenFile(const std::string&) { return {}; }

bool IsRegularFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(win32::Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

int FolderReadError(const std::string& folder) {
  WIN32_FIND_DATAW data{};
  int error = 0;
  HANDLE handle = OpenSearch(folder, data, error);
  if (handle != INVALID_HANDLE_VALUE) FindClose(handle);
  return error;
}

std::string CurrentFolder() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return {};
  std::wstring buffer(length, L'\0');
  const DWORD written = GetCurrentDirectoryW(length, buffer.data());
  if (written == 0 || written >= length) return {};
  buffer.resize(written);
  return win32::Narrow(buffer);
}

}  // namespace platform
