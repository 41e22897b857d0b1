#pragma once
// SPDX-License-Identifier: MIT
// What the main window's behaviour (MainWindow) needs of a front-end's window: its browser,
// its key panel, the hidden log-file entry's check mark, the rule under the menu bar, the six
// date boxes, its close request and the two windows it opens. Each front-end implements it
// on its own widgets, one line a member.
#include <cstddef>
#include <string>

#include "functionkeys/KeyPanel.h"
#include "browser/BrowserControls.h"

namespace quandor {

class MainWindowView : public KeyPanelView {
 public:
  virtual BrowserControls& MainBrowser() = 0;
  // The check mark of the hidden log-file menu entry mnu2(2).
  virtual bool LogFileChecked() const = 0;
  virtual void SetLogFileChecked(bool on) = 0;
  // Stretches the etched rule under the menu bar to the window's outer width.
  virtual void StretchMenuRule() = 0;
  // The date boxes cmbYear .. cmbSecond, numbered in the design's list order.
  virtual void AddDateChoice(std::size_t box, const std::string& text) = 0;
  // Shows a text, on the list entry that holds it where there is one.
  virtual void StartDateBox(std::size_t box, const std::string& text) = 0;
  virtual std::string DateBoxText(std::size_t box) const = 0;
  virtual void FocusDateBox(std::size_t box) = 0;
  // The toolkit's close request, which comes back as Form_QueryUnload.
  virtual void RequestWindowClose() = 0;
  // Open the assignment dialog and the About window modally; return when they have closed.
  virtual void OpenKeyAsign() = 0;
  virtual void OpenAbout() = 0;
};

}  // namespace quandor
