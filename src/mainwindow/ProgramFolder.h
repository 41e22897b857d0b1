// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "browser/BrowserControls.h"

namespace quandor::browser {

// Moves the browser to the program's own folder, as the start does when no last folder was
// saved: the drive holding it, the folder itself, then the file list on that folder with the
// pattern box's text. Nothing settles in between. False when a list refuses its step.
bool GoToProgramFolder(BrowserControls& c, const std::string& programFolder);

}  // namespace quandor::browser
