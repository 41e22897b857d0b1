#pragma once
// SPDX-License-Identifier: MIT
// Text as the system holds it: the code page, the standard text of an error number and the
// regional separators. win32/ calls the real API; posix/ stands in for it on Linux.
#include <string>

namespace platform {

// The system's code page: UTF-8 text to its bytes and back. On Linux the system's own
// encoding is UTF-8. `exact` (when given) tells whether every character could be expressed.
std::string ToAnsi(const std::string& utf8, bool* exact = nullptr);
std::string FromAnsi(const std::string& bytes);

// The system's standard text for an error number (errno on Linux, GetLastError on Windows).
std::string ErrorText(int errorNumber);

// The error number of the calling thread's last failed platform call.
int LastErrorNumber();

// The thousands, date and time separators of the user's regional settings.
struct Separators {
  std::string thousands = ",";
  std::string date = "/";
  std::string time = ":";
};
Separators RegionalSeparators();

}  // namespace platform
