#pragma once
// SPDX-License-Identifier: MIT
// The design of the key assignment dialog: its frame and controls.
#include "common/DesignTable.h"

namespace quandor {

const design::WindowSpec& KeyAsignDesign();

}  // namespace quandor
