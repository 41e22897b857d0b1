#pragma once
// SPDX-License-Identifier: MIT
// A stand-in for the main window's side of the settings: holds the browser's folder and
// pattern and the check mark, records the value labels and every move it is asked for.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsWindow.h"

namespace quandor::test {

class RecordingWindow : public SettingsWindow {
 public:
  void SetFunctionLabel(int index, const std::string& caption) override {
    labels.at(static_cast<std::size_t>(index)) = caption;
  }
  bool LogFileChecked() const override { return logFile; }
  void SetLogFileChecked(bool on) override { logFile = on; }
  std::string FolderPath() const override { return folder; }
  std::string PatternText() const override { return pattern; }
  bool GoToPathSpecStartup(const std::string& trimmedSpec) override {
    moves.push_back("spec:" + trimmedSpec);
    return specResult;
  }
  bool GoToProgramFolder() override {
    moves.push_back("program");
    return programResult;
  }

  std::array<std::optional<std::string>, 12> labels;  // nullopt: never set
  bool logFile = false;
  std::string folder;
  std::string pattern = "*.*";
  std::vector<std::string> moves;
  bool specResult = true;
  bool programResult = true;
};

}  // namespace quandor::test
