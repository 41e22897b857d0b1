// SPDX-License-Identifier: MIT
#include "mainwindow/WindowViews.h"

#include "browser/BrowserHandlers.h"
#include "common/KeyCodes.h"
#include "mainwindow/ProgramFolder.h"

namespace quandor {

std::int16_t BrowserApplyTarget::ChosenCount() const {
  return static_cast<std::int16_t>(browser_.ChosenEntries().size());
}

const std::string& BrowserApplyTarget::ChosenEntry(std::int16_t index) const {
  return browser_.ChosenEntries()[static_cast<std::size_t>(index)];
}

platform::ChosenOrigin BrowserApplyTarget::ChosenEntryOrigin(std::int16_t index) const {
  const std::vector<platform::ChosenOrigin>& origins = browser_.ChosenOrigins();
  const auto at = static_cast<std::size_t>(index);
  return at < origins.size() ? origins[at] : platform::ChosenOrigin{};
}

void BrowserJumpTarget::PatternBoxEnter() {
  int keyCode = kKeyEnter;
  browser::txtFileName_KeyDown(browser_, keyCode, 0);
}

JumpOutcome BrowserJumpTarget::GoToPathSpecKey(const std::string& spec) {
  // An error on the way (the drive recovery's) has told why; a box that only informs (files
  // not shown) has not.
  const long before = messages_.ErrorsShown();
  if (browser::GoToPathSpec(browser_, spec, browser::GoToVariant::Key)) return JumpOutcome::Reached;
  return messages_.ErrorsShown() > before ? JumpOutcome::FailedAndReported : JumpOutcome::Failed;
}

bool BrowserSettingsWindow::GoToPathSpecStartup(const std::string& trimmedSpec) {
  return browser::GoToPathSpec(browser_, trimmedSpec, browser::GoToVariant::Startup);
}

bool BrowserSettingsWindow::GoToProgramFolder() {
  return browser::GoToProgramFolder(browser_, programDir_);
}

}  // namespace quandor
