#pragma once
// SPDX-License-Identifier: MIT
// One registry value read as text, for finding the system information tool.
#include <cstdint>
#include <string>

#include "platform/Registry.h"

namespace quandor {

// How a lookup ended. Unusable: the value was read but fills the whole buffer with no NUL,
// so no text can be cut from it; the caller treats that as a failure of its own.
enum class KeyValueStatus { Read, NotRead, Unusable };

// Reads the value SubKeyRef of the key KeyName below KeyRoot. Read: KeyVal holds the text of
// a REG_SZ value, the number of a REG_DWORD value, and is left as it was for any other type.
// Otherwise KeyVal is empty. The key is closed again in every case.
KeyValueStatus LookUpKeyValue(std::int32_t KeyRoot, const std::string& KeyName,
                              const std::string& SubKeyRef, std::string& KeyVal);

// True when the value was read (LookUpKeyValue gave Read).
bool GetKeyValue(std::int32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal);

// The text steps of a lookup, on the queried buffer: the bytes before the first NUL (none:
// Unusable, KeyVal empty), then by type. REG_SZ: that text, from the ANSI code page.
// REG_DWORD: each byte from the last to the first as hexadecimal digits (capitals, no leading
// zero) appended to KeyVal, and then "&h" and KeyVal read as a hexadecimal number and written
// in decimal ("&h" alone stays as it is). Any other type leaves KeyVal as it was.
KeyValueStatus RegistryValueText(std::uint32_t type, const platform::RegistryBuffer& buffer,
                                 std::string& KeyVal);

// "&h" followed by hexadecimal digits as the decimal number they make; any other text, or a
// number too long for 64 bits, unchanged.
std::string FormatHexNumber(const std::string& text);

}  // namespace quandor
