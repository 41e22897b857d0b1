// The writer: the 18-line layout, replaced in one step.
#include <string_view>

#include "common/Text.h"
#include "platform/PathSeparator.h"
#include "platform/Profile.h"
#include "platform/Text.h"
#include "settings/IniFile.h"

namespace quandor {
namespace {

constexpr std::string_view kCommentLine = ";ﾉﾙﾊﾞｽﾌﾟﾛｸﾞﾗﾑ InitializeFile";
constexpr std::string_view kSaveFailed = "設定ファイルを保存できませんでした";
constexpr std::string_view kLineEnd = "\r\n";

// Whether a profile lookup gives these bytes back as they are: it removes the profile spaces
// around a value and then one pair of enclosing quote marks.
bool ReadsBackAsWritten(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (platform::kProfileSpace.find(bytes.front()) != std::string_view::npos ||
      platform::kProfileSpace.find(bytes.back()) != std::string_view::npos) {
    return false;
  }
  return !(bytes.size() >= 2 && (bytes.front() == '"' || bytes.front() == '\'') &&
           bytes.back() == bytes.front());
}

// A value in the system's code page as the lookup gives it back: up to its first NUL (where a
// C string ends), and wrapped in one more pair of double quotes, which the lookup removes, when
// it would lose spaces or quotes of its own otherwise. Nothing when writing it would add lines
// to the file or save a text other than the one held.
std::string SafeValue(const std::string& value) {
  const std::string held = value.substr(0, value.find('\0'));
  if (held.find_first_of("\r\n") != std::string::npos) return {};
  bool exact = false;
  std::string bytes = platform::ToAnsi(held, &exact);
  if (!exact) return {};
  return ReadsBackAsWritten(bytes) ? bytes : "\"" + bytes + "\"";
}

std::string LastPath(const SettingsWindow& window) {
  const char separator = platform::PathSeparator();
  std::string path = window.FolderPath();
  if (path.empty()) return {};  // no folder shown: nothing to come back to
  if (path.back() != separator) path.push_back(separator);
  return path + Trim(window.PatternText());
}

}  // namespace

std::string IniFileBytes(const SharedState& state, const SettingsWindow& window) {
  std::string out;
  auto line = [&out](std::string_view bytes) {
    out.append(bytes);
    out.append(kLineEnd);
  };
  line(platform::ToAnsi(std::string(kCommentLine)));
  line("[Function Key]");
  for (std::size_t n = 1; n <= state.FuncKey.size(); ++n) {
    line(std::string("F")
             .append(std::to_string(n))
             .append("=")
             .append(SafeValue(state.FuncKey[n - 1])));
  }
  line("\r");  // line 15 holds one carriage return before its line end
  line("[File]");
  line(window.LogFileChecked() ? "MakeLogFile=1" : "MakeLogFile=0");
  line("LastPath=" + SafeValue(LastPath(window)));
  return out;
}

void PutIniFile(const SharedState& state, const SettingsWindow& window,
                MessageBoxService& messages) {
  const std::string path = platform::SettingsFilePath(state.IniDir);
  if (path.empty()) return;
  int error = 0;
  if (platform::ReplaceFileContents(path, IniFileBytes(state, window), error)) return;
  messages.Show(std::string(kSaveFailed) + "\r" + path + "\r" + platform::ErrorText(error),
                mb::kIconError | mb::kOk, kMessageTitle);
}

}  // namespace quandor
