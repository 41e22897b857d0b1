// SPDX-License-Identifier: MIT
// Text and errors on Linux: the system's own encoding is UTF-8.
#include "platform/SystemText.h"

#include <cerrno>
#include <cstring>

#include "platform/Utf8.h"

namespace platform {

// Bytes that are not UTF-8 (a folder name in another encoding) have no exact form here.
std::string ToAnsi(const std::string& utf8, bool* exact) {
  if (exact) *exact = quandor::IsValidUtf8(utf8);
  return utf8;
}

std::string FromAnsi(const std::string& bytes) { return bytes; }

std::string ErrorText(int errorNumber) {
  char buffer[256] = {};
  // GNU strerror_r returns the text, which may or may not live in the buffer.
  const char* text = strerror_r(errorNumber, buffer, sizeof buffer);
  return text ? std::string(text) : std::string();
}

int LastErrorNumber() { return errno; }

// Every text of the program is Japanese, so it uses the Japanese separators.
Separators RegionalSeparators() { return Separators{}; }

}  // namespace platform
