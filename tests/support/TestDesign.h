#pragma once
// SPDX-License-Identifier: MIT
// A small design for the toolkits' tests of a window built from its table: buttons with and
// without tab places (and a label, which holds a place but takes no focus), a menu with a
// hidden checkable entry, and the frame's fields to vary.
#include "common/DesignTable.h"

namespace quandor::test {

// In focus order: caption (no focus), first, second, then noPlaceA and noPlaceB.
inline constexpr design::ControlSpec kTestControls[] = {
    design::Control(design::Kind::Button, "noPlaceA").Text("a").At({120, 120, 900, 360}),
    design::Control(design::Kind::Button, "second").Text("b").At({120, 600, 900, 360}).Tab(4),
    design::Control(design::Kind::Label, "caption").Text("c").At({1200, 120, 900, 240}).Tab(0),
    design::Control(design::Kind::Button, "noPlaceB").Text("d").At({120, 1080, 900, 360}),
    design::Control(design::Kind::Button, "first").Text("e").At({120, 1560, 900, 360}).Tab(1),
};

inline constexpr design::MenuSpec kTestMenus[] = {
    design::Menu("bar", 0, 0, "&File"),
    design::Menu("item", 0, 1, "&Shown").Checkable(),
    design::Menu("item", 1, 1, "Hidden").Checkable().Hidden(),
    design::Menu("item", 2, 1, "&Quit").Key('Q'),
};

// A window of 200 x 160 pixels: a main window on its own (centred on the screen, in the task
// bar, no key preview, a maximize box), or a dialog over its owner (out of the task bar, with
// key preview and a dialog frame, its caption after the program's title).
constexpr design::WindowSpec TestDesign(bool dialog) {
  return {.name = "frmTest",
          .caption = "のテスト",
          .captionAfterTitle = dialog,
          .clientWidth = 3000,
          .clientHeight = 2400,
          .frame = dialog ? design::FrameStyle::FixedDialog : design::FrameStyle::FixedSingle,
          .maxButton = !dialog,
          .keyPreview = dialog,
          .inTaskBar = !dialog,
          .placement = dialog ? design::Placement::CentreOwner : design::Placement::CentreScreen,
          .controls = kTestControls,
          .menus = kTestMenus};
}
inline constexpr design::WindowSpec kTestMain = TestDesign(false);
inline constexpr design::WindowSpec kTestDialog = TestDesign(true);

}  // namespace quandor::test
