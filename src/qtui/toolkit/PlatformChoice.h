#pragma once
// SPDX-License-Identifier: MIT
// Which window system platform the program asks Qt for. The windows are fixed in size and offer
// only closing. On X11 the window manager draws their frame from the hints they send; under
// Wayland (with no server-side decorations, as in weston) Qt draws its own title bar, which
// always shows minimise and maximise, and a click on maximise breaks the connection to the
// compositor, because a fixed window cannot take the maximised size. So X11 comes first, which
// a Wayland session with XWayland also offers; without XWayland Qt falls back to Wayland.
#include <string>
#include <vector>

namespace quandor::qtui {

// The platforms Qt tries in this order unless the user names one.
inline constexpr char kPreferredPlatforms[] = "xcb;wayland";

// The arguments to start Qt with: `arguments` (the program's name first) as they are when the
// user names a platform, in `environmentPlatform` (QT_QPA_PLATFORM; null or empty when unset)
// or with -platform (or --platform) among them; otherwise with "-platform" and
// kPreferredPlatforms after the program's name.
std::vector<std::string> WithPreferredPlatform(const char* environmentPlatform,
                                               std::vector<std::string> arguments);

}  // namespace quandor::qtui
