#pragma once
// SPDX-License-Identifier: MIT
// The one way the program shows a message box. Styles and answers are the Win32 values,
// so every caller states exactly which icon and buttons it asks for.
#include <string>

namespace quandor {

namespace mb {
inline constexpr int kOk = 0;
inline constexpr int kYesNo = 4;
inline constexpr int kIconError = 16;
inline constexpr int kIconQuestion = 32;
inline constexpr int kIconInformation = 64;
inline constexpr int kDefaultButton2 = 256;

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
}  // namespace mb

// The title most boxes carry.
inline constexpr const char* kMessageTitle = "ファイルノルバス";

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows a modal box; a carriage return in the text starts a new line. Returns the answer.
  virtual int Show(const std::string& text, int style, const std::string& title) = 0;
};

}  // namespace quandor
