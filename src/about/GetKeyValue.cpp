// SPDX-License-Identifier: MIT
#include "about/GetKeyValue.h"

#include <algorithm>
#include <cstdio>

#include "platform/SystemText.h"

namespace quandor {

// Turns a registry value into text in two steps: LookUpKeyValue fetches the raw bytes and their
// type, and RegistryValueText cuts and converts them, using FormatHexNumber for numbers.
// GetKeyValue reduces the outcome to yes or no, so its caller cannot tell a missing value from an
// unusable one.
std::string FormatHexNumber(const std::string& text) {
  // The prefix and 1 to 16 digits: 16 hexadecimal digits just fill 64 bits, so the sum below
  // cannot overflow.
  if (text.size() < 3 || text.size() > 18 ||
      (text.compare(0, 2, "&h") != 0 && text.compare(0, 2, "&H") != 0)) {
    return text;
  }
  unsigned long long value = 0;
  for (std::size_t i = 2; i < text.size(); ++i) {
    const char c = text[i];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return text;
    }
    // For "&h1F" the value goes 0, 1, then 1 * 16 + 15 = 31.
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return std::to_string(value);
}

KeyValueStatus RegistryValueText(std::uint32_t type, const platform::RegistryBuffer& buffer,
                                 std::string& KeyVal) {
  const auto nul = std::find(buffer.begin(), buffer.end(), 0);
  if (nul == buffer.end()) {
    KeyVal.clear();
    return KeyValueStatus::Unusable;
  }
  const std::string bytes(buffer.begin(), nul);
  if (type == platform::kRegSz) {
    KeyVal = platform::FromAnsi(bytes);
  } else if (type == platform::kRegDword) {
    // The value's bytes read as characters, last to first: this is the layout the lookup
    // has always produced for numbers, kept so that a number reads the same everywhere.
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
      // Room for two digits and the NUL. Without the unsigned cast below, a byte from 80
      // hexadecimal up could be sign-extended and give more digits.
      char digits[3] = {};
      std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned char>(*it));
      // The bytes 34 12 00 00 are cut to 34 12 and give "12", then "34"; "&h1234" becomes "4660".
      // Text already in KeyVal would count as leading digits, so it should come in empty.
      KeyVal += digits;
    }
    KeyVal = FormatHexNumber("&h" + KeyVal);
  }
  return KeyValueStatus::Read;
}

KeyValueStatus LookUpKeyValue(std::int32_t KeyRoot, const std::string& KeyName,
                              const std::string& SubKeyRef, std::string& KeyVal) {
  std::uint32_t type = 0;
  platform::RegistryBuffer buffer{};
  if (!platform::QueryRegistryValue(KeyRoot, KeyName, SubKeyRef, type, buffer)) {
    KeyVal.clear();
    return KeyValueStatus::NotRead;
  }
  return RegistryValueText(type, buffer, KeyVal);
}

bool GetKeyValue(std::int32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal) {
  return LookUpKeyValue(KeyRoot, KeyName, SubKeyRef, KeyVal) == KeyValueStatus::Read;
}

}  // namespace quandor
