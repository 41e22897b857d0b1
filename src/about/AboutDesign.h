#pragma once
// SPDX-License-Identifier: MIT
// The design of the About window: its frame, controls and the texts its load sets.
#include <cstdint>
#include <string>

#include "common/DesignTable.h"

namespace quandor {

// The caption is the application title followed by the design's caption.
const design::WindowSpec& AboutDesign();

// The caption of lblKeyboardType for a keyboard kind (empty for a kind that does not occur).
std::string KeyboardTypeCaption(std::uint8_t keyboardKind);

}  // namespace quandor
