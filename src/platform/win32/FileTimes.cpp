// SPDX-License-Identifier: MIT
// File times on Windows, on the kernel32 calls themselves.
#include "platform/FileTimes.h"

#include <windows.h>

#include "platform/win32/Utf16.h"

namespace platform {
namespace {

SYSTEMTIME ToWin32(const SystemTime& st) {
  SYSTEMTIME out{};
  out.wYear = st.wYear;
  out.wMonth = st.wMonth;
  out.wDayOfWeek = st.wDayOfWeek;
  out.wDay = st.wDay;
  out.wHour = st.wHour;
  out.wMinute = st.wMinute;
  out.wSecond = st.wSecond;
  out.wMilliseconds = st.wMilliseconds;
  return out;
}

FileTime FromWin32(const FILETIME& ft) {
  FileTime out;
  out.dwLowDateTime = ft.dwLowDateTime;
  out.dwHighDateTime = ft.dwHighDateTime;
  return out;
}

FILETIME ToWin32(const FileTime& ft) {
  FILETIME out{};
  out.dwLowDateTime = ft.dwLowDateTime;
  out.dwHighDateTime = ft.dwHighDateTime;
  return out;
}

}  // namespace

bool SystemTimeToFileTime(const SystemTime& st, FileTime& ft) {
  const SYSTEMTIME in = ToWin32(st);
  FILETIME out{};
  if (!::SystemTimeToFileTime(&in, &out)) return false;
  ft = FromWin32(out);
  return true;
}

bool LocalSystemTimeToUtcFileTime(const SystemTime& local, FileTime& utc) {
  // With no zone given, the current zone's rules for the date being converted apply.
  const SYSTEMTIME in = ToWin32(local);
  SYSTEMTIME asUtc{};
  if (!::TzSpecificLocalTimeToSystemTime(nullptr, &in, &asUtc)) return false;
  FILETIME out{};
  if (!::SystemTimeToFileTime(&asUtc, &out)) return false;
  utc = FromWin32(out);
  return true;
}

FileHandle OpenFileForStamp(const std::string& path) {
  bool valid = false;
  const std::wstring wide = win32::Widen(path, &valid);
  if (!valid) {  // a path that is not UTF-8 names no file
    ::SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return kInvalidHandle;
  }
  const HANDLE handle =
      // FILE_READ_ATTRIBUTES: the times are read back through the same handle. It takes part
      // in no sharing check, so the open succeeds and fails exactly as a plain GENERIC_WRITE.
      ::CreateFileW(wide.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
  return reinterpret_cast<FileHandle>(handle);
}

int SetFileTime(FileHandle handle, const FileTime* creation, const FileTime* lastAccess,
                const FileTime* lastWrite) {
  FILETIME times[3]{};
  if (creation) times[0] = ToWin32(*creation);
  if (lastAccess) times[1] = ToWin32(*lastAccess);
  if (lastWrite) times[2] = ToWin32(*lastWrite);
  return ::SetFileTime(reinterpret_cast<HANDLE>(handle), creation ? &times[0] : nullptr,
                       lastAccess ? &times[1] : nullptr, lastWrite ? &times[2] : nullptr)
             ? 1
             : 0;
}

int GetFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess, FileTime* lastWrite) {
  FILETIME times[3]{};
  if (!::GetFileTime(reinterpret_cast<HANDLE>(handle), creation ? &times[0] : nullptr,
                     lastAccess ? &times[1] : nullptr, lastWrite ? &times[2] : nullptr)) {
    return 0;
  }
  if (creation) *creation = FromWin32(times[0]);
  if (lastAccess) *lastAccess = FromWin32(times[1]);
  if (lastWrite) *lastWrite = FromWin32(times[2]);
  return 1;
}

int GetHeldFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess,
                    FileTime* lastWrite) {
  return GetFileTime(handle, creation, lastAccess, lastWrite);
}

void CloseHandle(FileHandle handle) {
  if (handle != kInvalidHandle) ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

// SetFileTime sets all three times on every volume: there is nothing to learn per volume.
// A folder handle would buy nothing here: CreateFileW by the full path is what Windows'
// own sharing and access checks are made for.
StampRun::StampRun() = default;
StampRun::~StampRun() = default;

FileHandle StampRun::OpenChosen(const std::string& path, const ChosenOrigin&) {
  return OpenFileForStamp(path);
}

}  // namespace platform
