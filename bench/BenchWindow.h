#pragma once
// SPDX-License-Identifier: MIT
// The main window as the benchmarks start it: a settings folder of its own under the
// benchmark's folder (never the user's), the real volumes, a fixed clock and message boxes
// that answer Yes and OK.
#include <unistd.h>

#include <memory>

#include "BareWindow.h"
#include "BenchSupport.h"
#include "common/SharedState.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/QtMessageBox.h"
#include "qtui/toolkit/SystemVolumes.h"

namespace bench {

class NoLauncher : public quandor::Launcher {
 public:
  bool Start(const std::string&, const std::vector<std::string>&) override { return false; }
};

// The program's own boxes, each shown, drawn and answered as AnswerNextBox does.
class AnsweredBox : public quandor::MessageBoxService {
 public:
  int Show(const std::string& text, int style, const std::string& title) override {
    ++shown;
    AnswerNextBox();
    return real_.Show(text, style, title);
  }
  int shown = 0;

 private:
  quandor::qtui::QtMessageBox real_;
};

struct WindowWorld {
  // `current` is the process's current folder at start, which the lists first show.
  explicit WindowWorld(const fs::path& current)
      : settings(BaseFolder() /
                 ("settings-" + std::to_string(::getpid()) + "-" + std::to_string(++made_))) {
    fs::remove_all(settings);
    fs::create_directories(settings);
    env.settingsDir = settings.string();
    env.programDir = BaseFolder().string();
    env.currentDir = current.string();
    env.clock = [] { return quandor::StampDate{2001, 2, 3, 10, 20, 30}; };
    env.volumes = &volumes;
    env.messageBox = &box;
    env.launcher = &launcher;
  }
  ~WindowWorld() { fs::remove_all(settings); }

  // From now on the windows show real boxes, answered as a user would.
  void UseRealBoxes() { env.messageBox = &realBox; }

  // Builds the window, runs its load handling and shows it.
  std::unique_ptr<quandor::qtui::frmQuandorMain> Start() {
    auto window = std::make_unique<quandor::qtui::frmQuandorMain>(env, state);
    window->ShowCentred();
    Settle();
    return window;
  }

  fs::path settings;
  YesBox box;
  AnsweredBox realBox;
  NoLauncher launcher;
  quandor::qtui::SystemVolumes volumes;
  quandor::WindowEnvironment env;
  quandor::SharedState state;

 private:
  static inline int made_ = 0;
};

}  // namespace bench
