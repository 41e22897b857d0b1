// SPDX-License-Identifier: MIT
#include "about/AboutWindow.h"

#include "about/AboutDesign.h"

namespace quandor {

AboutWindow::AboutWindow(const SharedState& state, MessageBoxService& messages, Launcher& launcher,
                         SysInfoSystem* system, AboutView& view)
    : state_(state),
      messages_(messages),
      launcher_(launcher),
      ownSystem_(system ? nullptr : std::make_unique<PlatformSysInfoSystem>()),
      system_(system ? system : ownSystem_.get()),
      view_(view) {}

AboutWindow::~AboutWindow() = default;

void AboutWindow::Form_Load() {
  view_.SetKeyboardTypeLabel(KeyboardTypeCaption(state_.KeyboardKind));
  view_.SetWindowCaption(design::WindowCaption(AboutDesign()));
}

void AboutWindow::cmdOK_Click() { view_.CloseWindow(); }

void AboutWindow::cmdSysInfo_Click() {
  StartSysInfo(*system_, launcher_, messages_, design::kApplicationTitle);
}

}  // namespace quandor
