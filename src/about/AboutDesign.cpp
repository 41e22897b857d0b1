// SPDX-License-Identifier: MIT
#include "about/AboutDesign.h"

namespace quandor {
namespace {

using namespace design;

constexpr Colour kBlack = Colour::Rgb(0, 0, 0);

// The two further lines are ours: a copyright line and what the program does.
// clang-format off
constexpr ControlSpec kControls[] = {
  Control(Kind::Picture, "picIcon").At({315, 495, 480, 480}).NamedBy("lblDescription").AutoSized(),
  Control(Kind::Label, "lblDescription").Text("ファイルノルバスユーティリティ").At({1230, 435, 3885, 285}).Fore(kBlack),
  Control(Kind::Label, "lblTitle").Text("Quandor.Exe  Ver1.00").At({1905, 690, 2250, 210}).Fore(kBlack),
  Control(Kind::Label, "Label3").Text("ｷｰﾎﾞｰﾄﾞ区分：").At({1290, 1290, 1170, 195}),
  Control(Kind::Label, "lblKeyboardType").At({2475, 1290, 2610, 270}).NamedBy("Label3"),
  // An etched rule: the grey line and, just below it, the white one.
  Control(Kind::Line, "Line1", 1).From({90, 1740, 5654, 1740}).Fore(Colour::Rgb(128, 128, 128)).Inside(),
  Control(Kind::Line, "Line1", 0).From({105, 1755, 5654, 1755}).Fore(Colour::Rgb(255, 255, 255)).Pen(2),
  Control(Kind::Label, "Label1").Text("Copyright (C) 2026 Quandor").At({150, 2100, 3885, 210}),
  Control(Kind::Button, "cmdOK").Text("OK").At({4260, 1920, 1310, 345}).Role(ButtonRole::DefaultAndCancel),
  Control(Kind::Label, "Label2").Text("ファイルの日時を変更します").At({1215, 2325, 2685, 210}),
  Control(Kind::Button, "cmdSysInfo").Text("ｼｽﾃﾑ情報(&S)...").At({4260, 2370, 1310, 345}),
};
// clang-format on

constexpr WindowSpec kWindow{
    .name = "frmAbout",
    .caption = "のﾊﾞｰｼﾞｮﾝ情報",
    .captionAfterTitle = true,
    .clientWidth = 5730,
    .clientHeight = 2880,
    .frame = FrameStyle::FixedDialog,
    .inTaskBar = false,
    .placement = Placement::CentreOwner,
    .controls = kControls,
    .menus = {},  // no menu bar
};

}  // namespace

const design::WindowSpec& AboutDesign() { return kWindow; }

std::string KeyboardTypeCaption(std::uint8_t keyboardKind) {
  switch (keyboardKind) {
    case 0:
      return "AT互換機 キーボード";
    case 1:
      return "PC-9800シリーズ キーボード";
    default:
      return {};
  }
}

}  // namespace quandor
