#pragma once
// SPDX-License-Identifier: MIT
// The present moment as the user's clock shows it.
#include "platform/FileTimes.h"

namespace platform {

// The local date and time now, to the second (the milliseconds are filled where the system
// gives them). Win32: GetLocalTime.
SystemTime LocalTimeNow();

}  // namespace platform
