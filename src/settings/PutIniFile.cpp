// SPDX-License-Identifier: MIT
// The writer: the 18-line layout, in the code page or in UTF-16, replaced in one step.
#include <optional>
#include <string_view>
#include <vector>

#include "common/TextRules.h"
#include "platform/PathSeparator.h"
#include "platform/Profile.h"
#include "platform/SystemText.h"
#include "settings/IniFile.h"

namespace quandor {
namespace {

constexpr std::string_view kCommentLine = ";ﾉﾙﾊﾞｽﾌﾟﾛｸﾞﾗﾑ InitializeFile";
constexpr std::string_view kSaveFailed = "設定ファイルを保存できませんでした";
constexpr std::string_view kKeysNotSaved = "次の設定は改行を含むため保存できませんでした";
constexpr std::string_view kKeySeparator = "、";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

// Whether a profile lookup gives this text back as it is: it removes the profile spaces around
// a value and then one pair of enclosing quote marks. (All of them are ASCII, which neither
// UTF-8 nor code page 932 uses inside another character.)
bool ReadsBackAsWritten(std::string_view text) {
  if (text.empty()) return true;
  if (platform::kProfileSpace.find(text.front()) != std::string_view::npos ||
      platform::kProfileSpace.find(text.back()) != std::string_view::npos) {
    return false;
  }
  return !(text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
           text.back() == text.front());
}

// A value as its line holds it: up to its first NUL (where a C string ends), and wrapped in
// one more pair of double quotes, which the lookup removes, when it would lose spaces or quotes
// of its own otherwise. Nothing when it holds a line end, which no line can keep.
std::optional<std::string> LineValue(const std::string& value) {
  std::string held = value.substr(0, value.find('\0'));
  if (held.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  return ReadsBackAsWritten(held) ? held : "\"" + held + "\"";
}

std::string LastPath(const SettingsWindow& window) {
  const char separator = platform::PathSeparator();
  std::string path = window.FolderPath();
  if (path.empty()) return {};  // no folder shown: nothing to come back to
  if (path.back() != separator) path.push_back(separator);
  return path + Trim(window.PatternText());
}

std::string CodePageBytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out.append(platform::ToAnsi(line)).append(kLineEnd);
  return out;
}

std::string Utf16LeBytes(const std::vector<std::string>& lines) {
  std::string out(kUtf16LeMark);
  for (const std::string& line : lines) {
    for (const char16_t unit : platform::ProfileUnits(line + std::string(kLineEnd))) {
      out += static_cast<char>(unit & 0xFF);
      out += static_cast<char>(unit >> 8);
    }
  }
  return out;
}

}  // namespace

IniFileContents ComposeIniFile(const SharedState& state, const SettingsWindow& window) {
  IniFileContents contents;
  std::vector<std::string> lines;
  bool fitsCodePage = true;
  auto keyLine = [&](const std::string& key, const std::string& value) {
    std::optional<std::string> text = LineValue(value);
    if (!text) {
      contents.unsavedKeys.push_back(key);
      text.emplace();
    }
    bool exact = true;
    platform::ToAnsi(*text, &exact);
    fitsCodePage = fitsCodePage && exact;
    lines.push_back(key + "=" + *text);
  };
  lines.emplace_back(kCommentLine);
  lines.emplace_back("[Function Key]");
  for (std::size_t n = 1; n <= state.FuncKey.size(); ++n) {
    keyLine(std::string("F").append(std::to_string(n)), state.FuncKey[n - 1]);
  }
  lines.emplace_back("\r");  // line 15 holds one carriage return before its line end
  lines.emplace_back("[File]");
  lines.emplace_back(window.LogFileChecked() ? "MakeLogFile=1" : "MakeLogFile=0");
  keyLine("LastPath", LastPath(window));
  contents.bytes = fitsCodePage ? CodePageBytes(lines) : Utf16LeBytes(lines);
  return contents;
}

std::string IniFileBytes(const SharedState& state, const SettingsWindow& window) {
  return ComposeIniFile(state, window).bytes;
}

std::string KeysNotSavedText(const std::vector<std::string>& keys) {
  if (keys.empty()) return {};
  std::string text(kKeysNotSaved);
  text += '\r';
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) text += kKeySeparator;
    text += keys[i];
  }
  return text;
}

void PutIniFile(const SharedState& state, const SettingsWindow& window,
                MessageBoxService& messages) {
  const std::string path = platform::SettingsFilePath(state.IniDir);
  if (path.empty()) return;
  const IniFileContents contents = ComposeIniFile(state, window);
  int error = 0;
  if (!platform::ReplaceFileContents(path, contents.bytes, error)) {
    messages.Show(std::string(kSaveFailed) + "\r" + path + "\r" + platform::ErrorText(error),
                  mb::kIconError | mb::kOk, kMessageTitle);
  } else if (!contents.unsavedKeys.empty()) {
    messages.Show(KeysNotSavedText(contents.unsavedKeys), mb::kIconError | mb::kOk, kMessageTitle);
  }
}

}  // namespace quandor
