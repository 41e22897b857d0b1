#pragma once
// SPDX-License-Identifier: MIT
// The design of the About window: its frame, controls and the texts its load sets.
#include <cstdint>
#include <string>

#include "common/DesignTable.h"

namespace quandor {

// The caption follows the application title (design::WindowCaption).
const design::WindowSpec& AboutDesign();

// The caption of lblKeyboardType for a keyboard kind (empty for a kind that does not occur).
std::string KeyboardTypeCaption(std::uint8_t keyboardKind);

}  // namespace quandor
