#pragma once
// SPDX-License-Identifier: MIT
// How the core sees a main window, built over its browser controls, so that each front-end
// adds only what is its own (labels, the check mark, the date boxes): the apply command's,
// the function-key jump's and the settings' views, and the guard of a browser move.
#include <functional>
#include <string>

#include "common/CountingMessageBox.h"
#include "functionkeys/FunctionKeyJump.h"
#include "browser/BrowserControls.h"
#include "settings/SettingsWindow.h"
#include "stamping/ApplyCommand.h"

namespace quandor {

// Held while a drive change or a jump runs (the browser moves that let waiting events run):
// while the depth is above zero the window ignores the commands that arrive meanwhile.
class CommandsIgnored {
 public:
  explicit CommandsIgnored(int& depth) : depth_(depth) { ++depth_; }
  ~CommandsIgnored() { --depth_; }
  CommandsIgnored(const CommandsIgnored&) = delete;
  CommandsIgnored& operator=(const CommandsIgnored&) = delete;

 private:
  int& depth_;
};

// The apply command's view: the chosen-files list through the browser; the window gives the
// six box texts, the year box's focus and its remove-all command.
class BrowserApplyTarget : public ApplyTarget {
 public:
  struct Window {
    std::function<DateBoxTexts()> dateBoxes;
    std::function<void()> focusYearBox;
    std::function<void()> removeAllChosen;
  };
  BrowserApplyTarget(BrowserControls& browser, Window window)
      : browser_(browser), window_(std::move(window)) {}
  std::int16_t ChosenCount() const override;
  const std::string& ChosenEntry(std::int16_t index) const override;
  platform::ChosenOrigin ChosenEntryOrigin(std::int16_t index) const override;
  void RemoveAllChosen() override { window_.removeAllChosen(); }
  DateBoxTexts DateBoxes() const override { return window_.dateBoxes(); }
  void FocusYearBox() override { window_.focusYearBox(); }

 private:
  BrowserControls& browser_;
  Window window_;
};

// The jump's view: the pattern box, its Enter handling and GoToPathSpec in its key variant;
// a failure counts as reported when an error box was shown meanwhile (the drive recovery's).
class BrowserJumpTarget : public JumpTarget {
 public:
  BrowserJumpTarget(BrowserControls& browser, const CountingMessageBox& messages)
      : browser_(browser), messages_(messages) {}
  void SetPatternBox(const std::string& text) override { browser_.SetPattern(text); }
  void PatternBoxEnter() override;
  JumpOutcome GoToPathSpecKey(const std::string& spec) override;

 private:
  BrowserControls& browser_;
  const CountingMessageBox& messages_;
};

// The settings' view: folder, pattern and the moves through the browser; the window gives
// its value labels and the hidden log-file entry's check mark.
class BrowserSettingsWindow : public SettingsWindow {
 public:
  struct Window {
    std::function<void(int index, const std::string& caption)> setFunctionLabel;
    std::function<bool()> logFileChecked;
    std::function<void(bool on)> setLogFileChecked;
  };
  BrowserSettingsWindow(BrowserControls& browser, const std::string& programDir, Window window)
      : browser_(browser), programDir_(programDir), window_(std::move(window)) {}
  void SetFunctionLabel(int index, const std::string& caption) override {
    window_.setFunctionLabel(index, caption);
  }
  bool LogFileChecked() const override { return window_.logFileChecked(); }
  void SetLogFileChecked(bool on) override { window_.setLogFileChecked(on); }
  std::string FolderPath() const override { return browser_.Folder(); }
  std::string PatternText() const override { return browser_.Pattern(); }
  bool GoToPathSpecStartup(const std::string& trimmedSpec) override;
  bool GoToProgramFolder() override;

 private:
  BrowserControls& browser_;
  const std::string& programDir_;
  Window window_;
};

}  // namespace quandor
