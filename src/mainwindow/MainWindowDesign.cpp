// SPDX-License-Identifier: MIT
#include "mainwindow/MainWindowDesign.h"

namespace quandor {
namespace {

using namespace design;

constexpr Colour kKeyBack = Colour::Of(SystemColour::Highlight);
constexpr Colour kKeyText = Colour::Of(SystemColour::HighlightText);

// clang-format off
constexpr ControlSpec kControls[] = {
  Control(Kind::Label, "Label1", 2).Text("ファイル名").At({135, 210, 2040, 195}).Tab(6),
  Control(Kind::TextBox, "txtFileName").Text("*.*").At({120, 450, 2460, 315}).Tab(3).NamedBy("Label1(2)"),
  Control(Kind::FileList, "File1").At({90, 840, 2490, 3330}).Tab(2).Spoken("ファイル一覧").Extended(),
  Control(Kind::Label, "Label1", 1).Text("フォルダ").At({2700, 210, 2040, 195}).Tab(5),
  Control(Kind::FolderList, "Dir1").At({2670, 450, 2490, 3030}).Tab(1).NamedBy("Label1(1)"),
  Control(Kind::Label, "Label1", 0).Text("ドライブ").At({2700, 3615, 2490, 195}).Tab(4),
  Control(Kind::DriveList, "Drive1").At({2670, 3885, 2490, 300}).Tab(0).NamedBy("Label1(0)"),
  Control(Kind::Button, "cmdAllAdd").Text("全て一覧に追加 >>").At({5265, 1440, 1860, 390}).Tab(26).Tip("表示されているファイルを全て一覧に追加します"),
  Control(Kind::Button, "cmdAdd").Text("一覧に追加  >").At({5250, 2100, 1860, 390}).Tab(7).Tip("選択されたファイルを一覧に追加します"),
  Control(Kind::Button, "cmdErase").Text("<  一覧から削除").At({5250, 2775, 1860, 390}).Tab(8).Tip("選択されたファイルを一覧から削除します"),
  Control(Kind::Button, "cmdAllErase").Text("<< 一覧から全て削除").At({5265, 3450, 1860, 390}).Tab(27).Tip("選択ファイル一覧を全て削除します"),
  Control(Kind::Label, "Label1", 3).Text("選択ファイル一覧").At({120, 4515, 2040, 195}).Tab(10),
  Control(Kind::ChosenList, "lstFileList").At({90, 4740, 7005, 2760}).Tab(9).NamedBy("Label1(3)").Extended(),
  Control(Kind::Label, "Label1", 11).Text("ファンクションキーの割付").At({7245, 210, 2040, 195}).Tab(40),
  Control(Kind::Label, "lblMidasi", 0).At({7215, 435, 450, 270}).Tab(41).Bordered().RightAligned().Colours(kKeyBack, kKeyText).KeyNames().Rows(12, 270),
  Control(Kind::Label, "lblFunction", 0).At({7665, 435, 2970, 270}).Tab(28).Bordered().NamedBy("lblMidasi").Rows(12, 270),
  Control(Kind::Label, "Label1", 4).Text("設定日時").At({7440, 5475, 810, 195}).Tab(11),
  Control(Kind::DateBox, "cmbYear").At({7305, 5685, 795, 300}).Tab(12).NamedBy("Label1(5)"),
  Control(Kind::Label, "Label1", 5).Text("年").At({8100, 5745, 180, 195}).Tab(13),
  Control(Kind::DateBox, "cmbMonth").At({8310, 5685, 600, 300}).Tab(14).NamedBy("Label1(6)"),
  Control(Kind::Label, "Label1", 6).Text("月").At({8895, 5745, 180, 195}).Tab(15),
  Control(Kind::DateBox, "cmbDay").At({9135, 5685, 600, 300}).Tab(16).NamedBy("Label1(7)"),
  Control(Kind::Label, "Label1", 7).Text("日").At({9735, 5745, 180, 195}).Tab(17),
  Control(Kind::DateBox, "cmbHour").At({7305, 6015, 600, 300}).Tab(18).NamedBy("Label1(8)"),
  Control(Kind::Label, "Label1", 8).Text("時").At({7935, 6075, 180, 195}).Tab(19),
  Control(Kind::DateBox, "cmbMinute").At({8145, 6015, 600, 300}).Tab(20).NamedBy("Label1(9)"),
  Control(Kind::Label, "Label1", 9).Text("分").At({8760, 6075, 180, 195}).Tab(21),
  Control(Kind::DateBox, "cmbSecond").At({9000, 6015, 600, 300}).Tab(22).NamedBy("Label1(10)"),
  Control(Kind::Label, "Label1", 10).Text("秒").At({9630, 6075, 180, 195}).Tab(23),
  Control(Kind::Button, "cmdExec").Text("設定開始").At({8760, 6585, 1740, 390}).Tab(24),
  Control(Kind::Button, "cmdExit").Text("終了").At({8760, 7110, 1740, 390}).Tab(25),
  // The etched rule under the menu bar; the load stretches both to the window's width.
  Control(Kind::Line, "Line1", 0).From({-15, 0, 9300, 0}).Fore(Colour::Of(SystemColour::ButtonShadow)),
  Control(Kind::Line, "Line1", 1).From({-15, 15, 9300, 15}).Fore(Colour::Of(SystemColour::Highlight3D)),
};

constexpr MenuSpec kMenus[] = {
  Menu("mnu0", 0, 0, "ﾌｧｲﾙ(&F)"),
  Menu("mnu1", 0, 1, "新規作成(&N)").Key('N').Hidden(),
  Menu("mnu1", 1, 1, "ﾌｧｲﾙを開く(&O)").Key('O').Hidden(),
  Menu("mnu1", 2, 1, "").Hidden(),
  Menu("mnu1", 3, 1, "上書き保存(&S)").Key('S').Hidden(),
  Menu("mnu1", 4, 1, "名前を付けてﾌｧｲﾙの保存").Hidden(),
  Menu("mnu1", 5, 1, "").Hidden(),
  Menu("mnu1", 6, 1, "ﾉﾙﾊﾞｽの終了(&Q)").Key('Q'),
  Menu("mnu0", 1, 0, "設定(&S)"),
  Menu("mnu2", 0, 1, "ﾌｧﾝｸｼｮﾝｷｰ割付"),
  Menu("mnu2_0", 0, 2, "現在のﾌﾙﾊﾟｽを割り付ける"),
  Menu("mnu2_0", 1, 2, "現在のﾌｧｲﾙ名を割り付ける"),
  Menu("mnu2", 1, 1, "").Hidden(),
  // Hidden, but its check mark holds the log-file flag of the settings file.
  Menu("mnu2", 2, 1, "ﾛｸﾞﾌｧｲﾙの作成").Hidden().Checkable(),
  Menu("mnu0", 2, 0, "ﾍﾙﾌﾟ(&H)"),
  Menu("mnu3", 0, 1, "ﾊﾞｰｼﾞｮﾝ情報(&A)"),
};

constexpr DateListSpec kDateLists[] = {
  {.box = "cmbYear", .first = 1990, .last = 2099, .form = DateForm::Year, .field = &StampDate::year},
  {.box = "cmbMonth", .first = 1, .last = 12, .form = DateForm::SpacePadded, .field = &StampDate::month},
  {.box = "cmbDay", .first = 1, .last = 31, .form = DateForm::SpacePadded, .field = &StampDate::day},
  {.box = "cmbHour", .first = 0, .last = 23, .form = DateForm::SpacePadded, .field = &StampDate::hour},
  {.box = "cmbMinute", .first = 0, .last = 59, .form = DateForm::ZeroPadded, .field = &StampDate::minute},
  {.box = "cmbSecond", .first = 0, .last = 59, .form = DateForm::ZeroPadded, .field = &StampDate::second},
};
// clang-format on

constexpr WindowSpec kWindow{
    .name = "frmQuandorMain",
    .caption = "ファイルノルバスユーティリティ Ver1.0",
    .clientWidth = 10740,
    .clientHeight = 7725,
    .frame = FrameStyle::FixedSingle,
    .keyPreview = true,
    .placement = Placement::CentreScreen,
    .controls = kControls,
    .menus = kMenus,
};

}  // namespace

const design::WindowSpec& MainWindowDesign() { return kWindow; }

std::span<const design::DateListSpec> MainWindowDateLists() { return kDateLists; }

}  // namespace quandor
