// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtui/toolkit/PlatformChoice.h"

namespace quandor::qtui {
namespace {

using Arguments = std::vector<std::string>;

// Checks a table of environment values and command lines against the arguments
// WithPreferredPlatform returns. A platform named in either place leaves the arguments as they
// are; otherwise the preference is put in directly after the program name, ahead of the user's own
// options.
TEST(PlatformChoice, X11FirstUnlessTheUserNamesAPlatform) {
  struct Case {
    const char* environment;
    Arguments given;
    Arguments expected;
  };
  // A null environment stands for an unset variable, and an empty one counts the same. With no
  // arguments at all there is no program name to follow, and nothing is added.
  const Case cases[] = {
      {nullptr, {"quandor"}, {"quandor", "-platform", "xcb;wayland"}},
      {"", {"quandor", "-style", "fusion"}, {"quandor", "-platform", "xcb;wayland", "-style", "fusion"}},
      {"wayland", {"quandor"}, {"quandor"}},
      {"offscreen", {"quandor", "-style", "fusion"}, {"quandor", "-style", "fusion"}},
      {nullptr, {"quandor", "-platform", "wayland"}, {"quandor", "-platform", "wayland"}},
      {nullptr, {"quandor", "-style", "fusion", "--platform", "wayland"},
       {"quandor", "-style", "fusion", "--platform", "wayland"}},
      // The program's own name is no option, whatever it is called.
      {nullptr, {"-platform"}, {"-platform", "-platform", "xcb;wayland"}},
      {nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithPreferredPlatform(c.environment, c.given), c.expected)
        << (c.environment ? c.environment : "(unset)") << " " << testing::PrintToString(c.given);
  }
}

}  // namespace
}  // namespace quandor::qtui
