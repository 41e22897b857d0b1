// SPDX-License-Identifier: MIT
#include "functionkeys/KeyAsignDesign.h"

namespace quandor {
namespace {

using namespace design;

// clang-format off
constexpr ControlSpec kControls[] = {
  Control(Kind::Label, "Label1", 2).Text("次のﾃﾞｰﾀをﾌｧﾝｸｼｮﾝｷｰに割り付けます").At({120, 120, 3210, 210}),
  Control(Kind::Label, "Label1", 3).Text("割り付けたいﾌｧﾝｸｼｮﾝｷｰを押してください").At({120, 375, 3210, 210}),
  Control(Kind::Label, "Label1", 0).Text("割り付ける種類：").At({255, 855, 1260, 210}),
  Control(Kind::Label, "lblMsg", 0).At({1515, 855, 2925, 240}).Bordered().NamedBy("Label1(0)"),
  Control(Kind::Label, "Label1", 1).Text("割り付けるﾃﾞｰﾀ：").At({255, 1110, 1260, 210}),
  Control(Kind::Label, "lblMsg", 1).At({1515, 1110, 5445, 240}).Bordered().NamedBy("Label1(1)"),
  Control(Kind::Label, "lblMidasi", 0).At({180, 1620, 465, 270}).Bordered().RightAligned().Colours(Colour::Of(SystemColour::Highlight), Colour::Of(SystemColour::HighlightText)).KeyNames().Rows(12, 270),
  Control(Kind::Label, "lblFunction", 0).At({660, 1620, 6300, 270}).Bordered().NamedBy("lblMidasi").Rows(12, 270),
  // The only control that takes the focus; Esc presses it.
  Control(Kind::Button, "cmdExit").Text("閉じる").At({5205, 5100, 1770, 390}).Role(ButtonRole::Cancel),
};
// clang-format on

constexpr WindowSpec kWindow{
    .name = "frmKeyAsign",
    .caption = "ﾌｧﾝｸｼｮﾝｷｰの割付",
    .clientWidth = 7290,
    .clientHeight = 5685,
    .frame = FrameStyle::FixedSingle,
    .keyPreview = true,
    .inTaskBar = false,
    .placement = Placement::CentreOwner,
    .controls = kControls,
    .menus = {},  // no menu bar
};

}  // namespace

const design::WindowSpec& KeyAsignDesign() { return kWindow; }

}  // namespace quandor
