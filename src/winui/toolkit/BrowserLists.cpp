// SPDX-License-Identifier: MIT
#include "winui/toolkit/BrowserLists.h"

#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {

void BrowserLists::Settle() { winui::Settle(); }

}  // namespace quandor::winui
