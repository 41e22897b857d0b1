#pragma once
// SPDX-License-Identifier: MIT
// The settings file "Quandor.Ini": where it lives, its byte layout, the writer and the reader.
#include <string>
#include <vector>

#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "settings/SettingsWindow.h"

namespace quandor {

inline constexpr const char* kIniFileName = "Quandor.Ini";

// The folder that plays the Windows directory's part, trimmed; empty when there is none.
std::string GetWinDir();

// Whether the settings file of iniDir exists as a plain file.
bool SettingsFileExists(const std::string& iniDir);

// What a save writes: the file's bytes, and the keys whose values it had to leave out.
struct IniFileContents {
  std::string bytes;
  std::vector<std::string> unsavedKeys;  // in the file's order: "F1" to "F12", "LastPath"
};

// The file's 18 lines, CR LF after each, from the table, the log mark, the folder list's folder
// and the pattern box. When every value has an exact form in the system's code page (on Linux:
// is UTF-8), the lines are in that code page, as they always were; otherwise the whole file is
// UTF-16LE with a byte-order mark, which Windows' profile functions read as Unicode, and name
// bytes that are not UTF-8 (Linux) are kept as the lone surrogates U+DC80 to U+DCFF. A value
// ends at a NUL; one holding a carriage return or a line feed is written empty and its key is
// listed; one that a profile lookup would not give back as it is (quotes of its own around it,
// a tab, VT, FF or Ctrl+Z at an end) is written in one more pair of double quotes.
IniFileContents ComposeIniFile(const SharedState& state, const SettingsWindow& window);

// ComposeIniFile's bytes.
std::string IniFileBytes(const SharedState& state, const SettingsWindow& window);

// The box text that names the keys a save had to leave out; empty when there are none.
std::string KeysNotSavedText(const std::vector<std::string>& keys);

// Writes the settings file of state.IniDir whole, replacing the old one in one step. A failure
// is reported in one error box and the old file stays as it was; a save that had to leave
// values out names their keys in one error box instead. Nothing is returned.
void PutIniFile(const SharedState& state, const SettingsWindow& window,
                MessageBoxService& messages);

// The fourteen lookups in order, each applied as it is read: F1 to F12 into FuncKey and the
// value labels, MakeLogFile into the check mark, LastPath into the browser. The first failure
// ends the reading with false; what was done before stays done.
bool GetIniFile(SharedState& state, SettingsWindow& window);

// The settings steps of the load, once state.IniDir is set: read the file when it exists,
// else write a fresh one (the value labels are then left as they are).
void LoadSettings(SharedState& state, SettingsWindow& window, MessageBoxService& messages);

}  // namespace quandor
