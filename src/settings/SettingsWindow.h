#pragma once
// SPDX-License-Identifier: MIT
// What the settings reader and writer need of the main window.
#include <string>

namespace quandor {

class SettingsWindow {
 public:
  virtual ~SettingsWindow() = default;
  // Sets the caption of the value label lblFunction(index), index 0 to 11.
  virtual void SetFunctionLabel(int index, const std::string& caption) = 0;
  // The check mark of the hidden log-file menu entry mnu2(2).
  virtual bool LogFileChecked() const = 0;
  virtual void SetLogFileChecked(bool on) = 0;
  // The folder list's current folder, exactly as the folder list reports it.
  virtual std::string FolderPath() const = 0;
  // The pattern box's text, untrimmed.
  virtual std::string PatternText() const = 0;
  // GoToPathSpec in its startup variant for a trimmed, non-empty spec, its final rebuild of
  // the file list (guarded join, pattern untrimmed) included. False when a step failed.
  virtual bool GoToPathSpecStartup(const std::string& trimmedSpec) = 0;
  // Moves the drive, folder and file lists to the program's own folder, without settling,
  // keeping the pattern box's text. False when a list refuses it.
  virtual bool GoToProgramFolder() = 0;
};

}  // namespace quandor
