// SPDX-License-Identifier: MIT
#include "stamping/ApplyCommand.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Paths.h"
#include "support/FileProbe.h"
#include "support/Numbered.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using test::ReadFileTimes;
using test::ShownBox;

constexpr std::int64_t kTokyo2000_02_03_090507 = 949536307;

class ListTarget : public ApplyTarget {
 public:
  std::vector<std::string> entries;
  DateBoxTexts boxes{"2000", " 2", " 3", " 9", "05", "07"};
  int focusMoves = 0;
  int removeAllCalls = 0;

  std::int16_t ChosenCount() const override { return static_cast<std::int16_t>(entries.size()); }
  const std::string& ChosenEntry(std::int16_t index) const override { return entries.at(index); }
  platform::ChosenOrigin ChosenEntryOrigin(std::int16_t) const override { return {}; }
  void RemoveAllChosen() override {
    ++removeAllCalls;
    entries.clear();
  }
  DateBoxTexts DateBoxes() const override { return boxes; }
  void FocusYearBox() override { ++focusMoves; }
};

class ApplyCommandTest : public testing::Test {
 protected:
  test::ScopedTimeZone zone_{"Asia/Tokyo"};
  void SetUp() override {
    if (!zone_.reason().empty()) GTEST_SKIP() << zone_.reason();
  }
  test::TempDir dir_;
  test::ScriptedMessageBox messages_;
  ListTarget target_;

  std::string Question(const std::string& count, const std::string& date) {
    return "選択された " + count + " 個のファイルの日付を\r" + date +
           " に変更します\rよろしいですか？";
  }
};

TEST_F(ApplyCommandTest, AnEmptyListOnlySaysSoEvenWithNonsenseInTheBoxes) {
  target_.boxes.year = "abc";
  RunApplyCommand(target_, messages_);
  EXPECT_EQ(messages_.shown,
            (std::vector<ShownBox>{{"ファイルが選択されていません", 64, "ファイルノルバス"}}));
  EXPECT_EQ(target_.focusMoves, 0);
}

TEST_F(ApplyCommandTest, AMovedMonthOrABadTextIsRefusedBeforeAnyQuestion) {
  const std::string file = dir_.Write("a.txt");
  const auto before = ReadFileTimes(file);
  target_.entries = {file};
  for (DateBoxTexts boxes : {DateBoxTexts{"1999", " 2", "29", " 0", "00", "00"},
                             DateBoxTexts{"2000", " 2", " 3", "x", "00", "00"},
                             // 1600-12-31 15:00 UTC: before file times begin
                             DateBoxTexts{"1601", " 1", " 1", " 0", "00", "00"}}) {
    messages_.shown.clear();
    target_.boxes = boxes;
    RunApplyCommand(target_, messages_);
    EXPECT_EQ(messages_.shown,
              (std::vector<ShownBox>{{"日付の指定が不正です", 16, "ファイルノルバス"}}));
  }
  EXPECT_EQ(target_.focusMoves, 3);
  EXPECT_EQ(target_.entries.size(), 1u);
  EXPECT_EQ(ReadFileTimes(file).writeSeconds, before.writeSeconds);
}

TEST_F(ApplyCommandTest, TheFirstDayOf1601IsAskedAboutOnceItIsPast1601InUtc) {
  target_.entries = {dir_.Write("a.txt")};
  // 01:00 UTC, past the start also by the local mean time (+9:18:59) of the zone data for 1601
  target_.boxes = {"1601", " 1", " 1", "10", "00", "00"};
  messages_.Answer(mb::kAnswerNo);
  RunApplyCommand(target_, messages_);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, Question("1", "1601/01/01 10:00:00"));
  EXPECT_EQ(target_.focusMoves, 0);
}

TEST_F(ApplyCommandTest, NoCancelsAndTouchesNothing) {
  const std::string file = dir_.Write("a.txt");
  const auto before = ReadFileTimes(file);
  target_.entries = {file};
  messages_.Answer(mb::kAnswerNo);
  RunApplyCommand(target_, messages_);
  EXPECT_EQ(messages_.shown,
            (std::vector<ShownBox>{{Question("1", "2000/02/03 09:05:07"), 292, "ファイルノルバス"},
                                   {"処理は中断されました", 64, "ファイルノルバス"}}));
  EXPECT_EQ(ReadFileTimes(file).writeSeconds, before.writeSeconds);
  EXPECT_EQ(target_.entries.size(), 1u);
}

TEST_F(ApplyCommandTest, StampsEveryFileThenReportsAndEmptiesTheList) {
  for (int i = 0; i < 1234; ++i) {
    target_.entries.push_back(dir_.Write(test::Numbered("f", 10000 + i) + ".txt"));
  }
  const std::vector<std::string> files = target_.entries;
  messages_.Answer(mb::kAnswerYes);
  RunApplyCommand(target_, messages_);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0],
            (ShownBox{Question("1,234", "2000/02/03 09:05:07"), 292, "ファイルノルバス"}));
  EXPECT_EQ(messages_.shown[1],
            (ShownBox{"1234 個のファイルの日付を変更しました", 64, "ファイルノルバス"}));
  EXPECT_EQ(target_.removeAllCalls, 1);
  EXPECT_TRUE(target_.entries.empty());
  EXPECT_EQ(ReadFileTimes(files[0]).writeSeconds, kTokyo2000_02_03_090507);
  EXPECT_EQ(ReadFileTimes(files[1233]).accessSeconds, kTokyo2000_02_03_090507);
}

TEST_F(ApplyCommandTest, TheFirstFailureStopsTheRunAndKeepsTheList) {
  const std::string first = dir_.Write("1.txt");
  const std::string second = dir_.str() + "/2-missing.txt";
  const std::string third = dir_.Write("3.txt");
  const auto thirdBefore = ReadFileTimes(third);
  target_.entries = {first, second, third};
  messages_.Answer(mb::kAnswerYes);
  RunApplyCommand(target_, messages_);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1],
            (ShownBox{second + " の日付の設定に失敗しました", 16, "ファイルノルバス"}));
  EXPECT_EQ(ReadFileTimes(first).writeSeconds, kTokyo2000_02_03_090507);
  EXPECT_EQ(ReadFileTimes(third).writeSeconds, thirdBefore.writeSeconds);
  EXPECT_EQ(target_.entries.size(), 3u);
  EXPECT_EQ(target_.removeAllCalls, 0);
}

// Windows trims an entry (no name there begins or ends with a space); Linux stamps and names
// it exactly as held, so "w.txt " is its own file beside "w.txt".
TEST_F(ApplyCommandTest, AnEntryIsStampedAndNamedAsThePlatformNamesFiles) {
  const bool trims = platform::NativePathStyle() == platform::PathStyle::Windows;
  const std::string plain = dir_.Write("w.txt");
  const std::string spaced = plain + " ";
  if (!trims) dir_.Write("w.txt ");
  const auto plainBefore = ReadFileTimes(plain);
  target_.entries = {spaced};
  messages_.Answer(mb::kAnswerYes);
  RunApplyCommand(target_, messages_);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1].text, "1 個のファイルの日付を変更しました");
  EXPECT_EQ(ReadFileTimes(trims ? plain : spaced).writeSeconds, kTokyo2000_02_03_090507);
  if (!trims) {
    EXPECT_EQ(ReadFileTimes(plain).writeSeconds, plainBefore.writeSeconds);
  }

  const std::string missing = dir_.str() + "/missing.txt";
  target_.entries = {"  " + missing + " "};
  messages_.shown.clear();
  messages_.Answer(mb::kAnswerYes);
  RunApplyCommand(target_, messages_);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1].text,
            (trims ? missing : target_.entries[0]) + " の日付の設定に失敗しました");
}

TEST_F(ApplyCommandTest, TheQuestionShowsTheCarriedDateTime) {
  const std::string file = dir_.Write("a.txt");
  target_.entries = {file};
  target_.boxes = {"2000", " 1", "30", "24", "00", "00"};
  messages_.Answer(mb::kAnswerYes);
  RunApplyCommand(target_, messages_);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, Question("1", "2000/01/31 00:00:00"));
  EXPECT_EQ(messages_.shown[1].text, "1 個のファイルの日付を変更しました");
  EXPECT_EQ(ReadFileTimes(file).writeSeconds, 949244400);  // 2000-01-30 15:00 UTC
}

}  // namespace
}  // namespace quandor
