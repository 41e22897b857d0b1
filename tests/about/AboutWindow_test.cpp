// SPDX-License-Identifier: MIT
// The About window's behaviour over a recording view: what its load shows and how its
// buttons answer.
#include "about/AboutWindow.h"

#include <gtest/gtest.h>

#include "support/ScriptedLauncher.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedSysInfoSystem.h"

namespace quandor {
namespace {

using test::ShownBox;

// Tests the About window by calling its handlers directly and comparing what comes out. The view
// writes each call down as a line of text, so one comparison checks both which calls were made and
// their order. The fixture gives every test a fresh window with scripted message boxes, launcher
// and system information, which record what was shown or started.
struct RecordingAbout : AboutView {
  std::vector<std::string> events;
  void SetKeyboardTypeLabel(const std::string& caption) override {
    events.push_back("kind " + caption);
  }
  void SetWindowCaption(const std::string& caption) override {
    events.push_back("caption " + caption);
  }
  void CloseWindow() override { events.push_back("close"); }
};

struct AboutBehaviour : testing::Test {
  SharedState state;
  test::ScriptedMessageBox boxes;
  test::ScriptedLauncher launcher;
  test::ScriptedSysInfoSystem system;
  RecordingAbout view;
  // Declared last: members are built in order, and this one is handed those above it.
  AboutWindow about{state, boxes, launcher, &system, view};
};

TEST_F(AboutBehaviour, EachLoadShowsTheKeyboardKindOfThatMomentAndTheCaption) {
  const struct {
    std::uint8_t kind;
    const char* text;
  } kinds[] = {{0, "AT互換機 キーボード"}, {1, "PC-9800シリーズ キーボード"}, {7, ""}};
  for (const auto& k : kinds) {
    state.KeyboardKind = k.kind;
    // Emptied so that each load is judged by its own two events.
    view.events.clear();
    about.Form_Load();
    EXPECT_EQ(view.events, (std::vector<std::string>{std::string("kind ") + k.text,
                                                     "caption Quandorのﾊﾞｰｼﾞｮﾝ情報"}));
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AboutBehaviour, OkClosesAndSysInfoStartsTheToolOrSaysOnceItCannot) {
  about.cmdSysInfo_Click();
  EXPECT_EQ(boxes.shown,
            (std::vector<ShownBox>{{"現時点ではｼｽﾃﾑ情報を使用できません", 0, "Quandor"}}));
  EXPECT_TRUE(launcher.started.empty());

  system.SetValue(kSysInfoKey, kSysInfoValue, {KeyValueStatus::Read, "C:\\Tools\\msinfo32.exe"});
  about.cmdSysInfo_Click();
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].program, "C:\\Tools\\msinfo32.exe");
  // Still the one box from the first click; starting the tool shows none.
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(view.events.empty());  // the window stays open

  about.cmdOK_Click();
  EXPECT_EQ(view.events, std::vector<std::string>{"close"});
}

}  // namespace
}  // namespace quandor
