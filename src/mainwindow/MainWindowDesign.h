#pragma once
// SPDX-License-Identifier: MIT
// The design of the main window: its frame, controls, menus and the six date and time lists.
#include <span>

#include "common/DesignTable.h"

namespace quandor {

const design::WindowSpec& MainWindowDesign();

// The date and time boxes in the order they are filled and set: year, month, day, hour,
// minute, second.
std::span<const design::DateListSpec> MainWindowDateLists();

// The question every close request asks.
inline constexpr const char* kCloseQuestion = "プログラムを終了します\rよろしいですか？";

}  // namespace quandor
