// SPDX-License-Identifier: MIT
#include "browser/ChosenFiles.h"

#include <algorithm>

namespace quandor {

// Answers one row's origin; the binary search needs linkRows to stay ascending.
platform::ChosenOrigin ListedOrigins::Of(std::size_t row) const {
  return {std::binary_search(linkRows.begin(), linkRows.end(), row), folder};
}

}  // namespace quandor
