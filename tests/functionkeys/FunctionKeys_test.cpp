// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "common/FuncKeyNames.h"
#include "functionkeys/FunctionKeyJump.h"
#include "functionkeys/FunctionKeyUse.h"
#include "functionkeys/KeyAssignment.h"
#include "functionkeys/KeyPanel.h"
#include "platform/PathSeparator.h"
#include "support/ScriptedMessageBox.h"

namespace quandor {
namespace {

using test::ShownBox;

// Follows function keys from the keyboard's kind through their names and panel rows to what a
// press does. AssignKeyDown writes SharedState::AssignData into FuncKey after a question, and
// FunctionKeyJump reads FuncKey to move the browser or set the pattern box. Both use the key code
// less 112 as the index and take KeyboardKind into account. The window, the labels and the message
// boxes are replaced by recorders, so the tests compare the calls and boxes with what is expected.
TEST(KeyboardKind, OddPositiveCodesMeanTenKeys) {
  // The -1 tells this rule from a bare test of the lowest bit: that bit is set in -1, yet the kind
  // is 0.
  const struct {
    int code;
    int kind;
  } cases[] = {{0, 0}, {1, 1}, {2, 0},  {3, 1},  {4, 0}, {5, 1},
               {6, 0}, {7, 1}, {-1, 0}, {-2, 0}, {12, 0}};
  for (const auto& c : cases) EXPECT_EQ(KeyboardKindFromCode(c.code), c.kind) << c.code;
}

TEST(KeyNames, FollowTheKeyboardKind) {
  EXPECT_EQ(KeyName(0, 112), "F1");
  EXPECT_EQ(KeyName(0, 123), "F12");
  // The number is the key code less 111, so 116 gives 5; the kind chooses only what stands before
  // it.
  EXPECT_EQ(KeyName(1, 116), "f･5");
  EXPECT_EQ(KeyName(1, 121), "f･10");
  EXPECT_EQ(ValueLabel(""), " 未登録");
  // Spaces alone count as no binding, just as an empty text does.
  EXPECT_EQ(ValueLabel("   "), " 未登録");
  EXPECT_EQ(ValueLabel("*.txt"), " *.txt");
}

// Alt+F4 is always the system's close; the other Alt keys are the system's where it keeps
// them and the program's keys otherwise; Shift and Ctrl change nothing.
TEST(FunctionKeyUse, AltF4ClosesOtherAltKeysFollowTheirOwnerAndShiftOrCtrlChangeNothing) {
  using Use = FunctionKeyUse;
  const struct {
    int keyCode;
    int shift;
    // Expected with AltFunctionKeys::System; the next field is for AltFunctionKeys::Program.
    Use whereTheSystemKeepsAlt;
    Use whereItDoesNot;
  } cases[] = {
      {112, 0, Use::Command, Use::Command},
      {115, 0, Use::Command, Use::Command},
      {115, kShiftMask, Use::Command, Use::Command},
      {115, kCtrlMask, Use::Command, Use::Command},
      {123, kShiftMask | kCtrlMask, Use::Command, Use::Command},
      {115, kAltMask, Use::SystemClose, Use::SystemClose},
      {115, kAltMask | kShiftMask | kCtrlMask, Use::SystemClose, Use::SystemClose},
      {114, kAltMask, Use::System, Use::Command},
      {112, kAltMask, Use::System, Use::Command},
      {116, kAltMask | kShiftMask, Use::System, Use::Command},
      {123, kAltMask | kCtrlMask, Use::System, Use::Command},
      {111, 0, Use::NotAFunctionKey, Use::NotAFunctionKey},
      {124, kAltMask, Use::NotAFunctionKey, Use::NotAFunctionKey},
      {13, 0, Use::NotAFunctionKey, Use::NotAFunctionKey},
  };
  // Naming the owner of the Alt keys in the call lets both columns be checked on every platform.
  for (const auto& c : cases) {
    EXPECT_EQ(UseOfFunctionKey(c.keyCode, c.shift, AltFunctionKeys::System),
              c.whereTheSystemKeepsAlt)
        << c.keyCode << " " << c.shift;
    EXPECT_EQ(UseOfFunctionKey(c.keyCode, c.shift, AltFunctionKeys::Program), c.whereItDoesNot)
        << c.keyCode << " " << c.shift;
  }
  // Windows keeps none but Alt+F4; a Linux window manager keeps them.
#ifdef _WIN32
  EXPECT_EQ(UseOfFunctionKey(116, kAltMask), Use::Command);
#else
  // Without a third argument the owner follows the platform, so the expected value does too.
  EXPECT_EQ(UseOfFunctionKey(116, kAltMask), Use::System);
#endif
}

TEST(KeyPanel, TwelveRowsOrTenRenamedOnesAndValuesWithoutTheirSpaces) {
  const KeyPanelRows twelve = KeyPanelFor(0);
  const KeyPanelRows ten = KeyPanelFor(1);
  for (int i = 0; i < 12; ++i) {
    const auto row = static_cast<std::size_t>(i);
    EXPECT_TRUE(twelve[row].visible) << i;
    EXPECT_EQ(twelve[row].name, KeyName(0, 112 + i));
    // On a ten-key keyboard the rows 0 to 9 stay, and the rows of F11 and F12 are hidden.
    EXPECT_EQ(ten[row].visible, i < 10) << i;
    // The hidden rows keep their design names.
    EXPECT_EQ(ten[row].name, i < 10 ? KeyName(1, 112 + i) : KeyName(0, 112 + i));
  }
  EXPECT_EQ(twelve[2].name, "F3");
  EXPECT_EQ(ten[2].name, "f･3");
  // What a value label offers a screen reader: the value itself.
  EXPECT_EQ(ValueLabelValue(" 未登録"), "未登録");
  // Takes off the space that ValueLabel puts in front.
  EXPECT_EQ(ValueLabelValue(" C:\\DATA\\*.txt"), "C:\\DATA\\*.txt");
  EXPECT_EQ(ValueLabelValue(" "), "");
  EXPECT_EQ(ValueLabelValue(""), "");
}

// Records what the jump asks of the window.
class RecordingJump : public JumpTarget {
 public:
  // One text for each call, in the order they came, so a comparison checks the sequence too.
  std::vector<std::string> calls;
  // The answer GoToPathSpecKey gives; a test sets it before the press to play a failed move.
  JumpOutcome outcome = JumpOutcome::Reached;
  void SetPatternBox(const std::string& text) override { calls.push_back("pattern " + text); }
  void PatternBoxEnter() override { calls.push_back("enter"); }
  JumpOutcome GoToPathSpecKey(const std::string& spec) override {
    calls.push_back("go " + spec);
    return outcome;
  }
};

class JumpTest : public testing::Test {
 protected:
  SharedState state_;
  RecordingJump target_;
  test::ScriptedMessageBox messages_;
  // Written with the platform's own separator, so that it is a path and not a bare pattern
  // wherever the tests run.
  const std::string spec_ = platform::PathSeparator() == '/' ? "/data/*.txt" : "C:\\DATA\\*.txt";

  // FunctionKeyJump changes the code through a reference. A result of 0 means that the key was
  // consumed; an unchanged code means that it was left for others.
  int Press(int code) {
    FunctionKeyJump(code, state_, target_, messages_);
    return code;
  }
};

TEST_F(JumpTest, ABarePatternGoesIntoThePatternBoxAndIsEntered) {
  // Index 4 belongs to key code 116, as 116 - 112 = 4.
  state_.FuncKey[4] = "*.txt";
  state_.FuncKey[5] = "a";  // one character: a pattern
  EXPECT_EQ(Press(116), 0);
  EXPECT_EQ(Press(117), 0);
  EXPECT_EQ(target_.calls,
            (std::vector<std::string>{"pattern *.txt", "enter", "pattern a", "enter"}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(JumpTest, APathSpecMovesTheBrowserThere) {
  state_.FuncKey[2] = spec_;
  EXPECT_EQ(Press(114), 0);
  EXPECT_EQ(target_.calls, (std::vector<std::string>{"go " + spec_}));
}

TEST_F(JumpTest, UnboundAndForeignKeysAreLeftAlone) {
  state_.FuncKey[10] = "*.c";
  // Spaces alone leave the key unbound, so the press of 112 below passes through.
  state_.FuncKey[0] = "   ";
  EXPECT_EQ(Press(112), 112);  // unbound
  EXPECT_EQ(Press(111), 111);  // below F1
  EXPECT_EQ(Press(124), 124);  // above F12
  EXPECT_EQ(Press(65), 65);
  state_.KeyboardKind = 1;
  EXPECT_EQ(Press(122), 122);  // F11 does not exist on a ten-key keyboard
  EXPECT_TRUE(target_.calls.empty());
  // The press was refused because of the keyboard's kind, and the binding itself is kept.
  EXPECT_EQ(state_.FuncKey[10], "*.c");
}

TEST_F(JumpTest, AnUnreachablePlaceIsConsumedAndReportedOnce) {
  state_.FuncKey[0] = spec_;
  target_.outcome = JumpOutcome::Failed;
  EXPECT_EQ(Press(112), 0);
  EXPECT_EQ(
      messages_.shown,
      (std::vector<ShownBox>{{"ファンクションキーに割り付けられた場所に移動できません\r" + spec_,
                              16, "ファイルノルバス"}}));
  // The drive recovery already told the user: no second box.
  messages_.shown.clear();
  // The key is consumed as before, but the jump must stay silent.
  target_.outcome = JumpOutcome::FailedAndReported;
  EXPECT_EQ(Press(112), 0);
  EXPECT_TRUE(messages_.shown.empty());
  // The recorder was not cleared between the presses, so both attempts are in the list.
  EXPECT_EQ(target_.calls, (std::vector<std::string>{"go " + spec_, "go " + spec_}));
}

TEST(AssignDataFor, JoinsTheTrimmedFolderAndPattern) {
  const std::string sep(1, platform::PathSeparator());
  const std::string root = sep == "/" ? "/" : "C:\\";
  const std::string data = sep == "/" ? "/data" : "C:\\DATA";
  EXPECT_EQ(AssignDataFor(0, data, "  *.txt "), data + sep + "*.txt");
  // The root already ends in a separator, and no second one is added.
  EXPECT_EQ(AssignDataFor(0, root, "*.*"), root + "*.*");
  EXPECT_EQ(AssignDataFor(1, data, "  *.txt "), "*.txt");
  // A pattern of spaces gives an empty text, which unbinds the key when it is assigned.
  EXPECT_EQ(AssignDataFor(1, data, "   "), "");
  EXPECT_EQ(AssignKindCaption(0), " ドライブ＋フォルダ＋ファイル名");
  EXPECT_EQ(AssignKindCaption(1), " ファイル名");
}

class RecordingLabels : public AssignmentLabels {
 public:
  std::vector<std::string> calls;
  // The brackets make the leading space of a caption visible in the recorded text.
  void SetDialogLabel(int index, const std::string& caption) override {
    calls.push_back("dialog " + std::to_string(index) + " [" + caption + "]");
  }
  void SetMainLabel(int index, const std::string& caption) override {
    calls.push_back("main " + std::to_string(index) + " [" + caption + "]");
  }
};

class AssignTest : public testing::Test {
 protected:
  SharedState state_;
  RecordingLabels labels_;
  test::ScriptedMessageBox messages_;
};

TEST_F(AssignTest, AnUnboundKeyIsBoundAfterTheYesFocusedQuestion) {
  state_.AssignData = "*.txt";
  // The answer has to be queued before the key goes down, because AssignKeyDown asks during the
  // call.
  messages_.Answer(mb::kAnswerYes);
  AssignKeyDown(114, state_, labels_, messages_);
  EXPECT_EQ(messages_.shown, (std::vector<ShownBox>{
                                 {"F3 ｷｰに割り付けます\rよろしいですか？", 36, "ファイルノルバス"},
                                 {"F3 ｷｰに割り付けました", 64, "ファイルノルバス"}}));
  EXPECT_EQ(state_.FuncKey[2], "*.txt");
  // Both windows show the new value, the dialog first, each with the leading space of a value
  // label.
  EXPECT_EQ(labels_.calls, (std::vector<std::string>{"dialog 2 [ *.txt]", "main 2 [ *.txt]"}));
}

TEST_F(AssignTest, ABoundKeyAsksWithNoFocusedAlsoForTheSameData) {
  state_.AssignData = "*.txt";
  state_.FuncKey[2] = "*.txt";
  messages_.Answer(mb::kAnswerNo);
  AssignKeyDown(114, state_, labels_, messages_);
  // The 292 is the 36 of the question for an unbound key plus 256, which moves the focus to No.
  EXPECT_EQ(messages_.shown, (std::vector<ShownBox>{
                                 {"F3 ｷｰに上書きします\rよろしいですか？", 292, "ファイルノルバス"},
                                 {"割り付けは中断されました", 64, "ファイルノルバス"}}));
  EXPECT_EQ(state_.FuncKey[2], "*.txt");
  // After a No neither the binding nor a label is touched.
  EXPECT_TRUE(labels_.calls.empty());
}

TEST_F(AssignTest, OneOpeningBindsSeveralKeysAndAnEmptyTextUnbinds) {
  state_.AssignData = "";
  state_.FuncKey[0] = "old";
  state_.KeyboardKind = 1;
  // One answer for each of the two questions; the presses of 122 and 13 below ask nothing.
  messages_.Answer(mb::kAnswerYes);
  messages_.Answer(mb::kAnswerYes);
  AssignKeyDown(112, state_, labels_, messages_);
  AssignKeyDown(116, state_, labels_, messages_);
  AssignKeyDown(122, state_, labels_, messages_);  // no eleventh key here
  AssignKeyDown(13, state_, labels_, messages_);
  // Two boxes for each key that was bound: the question and the report.
  ASSERT_EQ(messages_.shown.size(), 4u);
  EXPECT_EQ(messages_.shown[0].text, "f･1 ｷｰに上書きします\rよろしいですか？");
  // The wording follows what the key held before, not the new text: F5 was unbound, so it is not
  // asked about overwriting even though the new text is empty.
  EXPECT_EQ(messages_.shown[2].text, "f･5 ｷｰに割り付けます\rよろしいですか？");
  EXPECT_EQ(messages_.shown[3].text, "f･5 ｷｰに割り付けました");
  EXPECT_EQ(state_.FuncKey[0], "");
  EXPECT_EQ(state_.FuncKey[4], "");
  // An empty text leaves a single space in the labels, not the " 未登録" of ValueLabel.
  EXPECT_EQ(labels_.calls,
            (std::vector<std::string>{"dialog 0 [ ]", "main 0 [ ]", "dialog 4 [ ]", "main 4 [ ]"}));
}

}  // namespace
}  // namespace quandor
