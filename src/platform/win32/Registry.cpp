// SPDX-License-Identifier: MIT
// Registry reading on Windows: RegOpenKeyExA, RegQueryValueExA and RegCloseKey (advapi32).
#include "platform/Registry.h"

#include <windows.h>

#include "platform/SystemText.h"

namespace platform {

static_assert(kKeyRead == KEY_READ);
static_assert(kRegSz == REG_SZ && kRegDword == REG_DWORD);

bool QueryRegistryValue(RegistryRoot root, const std::string& keyName, const std::string& valueName,
                        std::uint32_t& type, RegistryBuffer& buffer) {
  type = 0;
  buffer.fill(0);
  // The predefined handles are 32-bit values sign-extended to pointer width, as the
  // HKEY_* macros make them.
  const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
  const std::string ansiKey = ToAnsi(keyName);
  const std::string ansiValue = ToAnsi(valueName);
  // Read access is all a lookup needs, and all an ordinary user is granted below
  // HKEY_LOCAL_MACHINE.
  HKEY key = nullptr;
  if (::RegOpenKeyExA(rootKey, ansiKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD valueType = 0;
  DWORD size = static_cast<DWORD>(buffer.size());
  const LONG queried =
      ::RegQueryValueExA(key, ansiValue.c_str(), nullptr, &valueType, buffer.data(), &size);
  ::RegCloseKey(key);
  if (queried != ERROR_SUCCESS) {
    buffer.fill(0);  // a failed query may leave part of the value behind
    return false;
  }
  type = valueType;
  return true;
}

}  // namespace platform
