#pragma once
// SPDX-License-Identifier: MIT
// What the chosen-files list holds beside each path: what the file was when it was chosen
// (platform/ChosenOrigin.h), from the file list's reading or, for a dropped file, from one
// look at it. ChosenListState holds the paths and the origins side by side, one origin per
// path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ChosenOrigin.h"

namespace quandor {

// What an add brings: full paths (any order) and the origin of each (missing ones unknown).
struct ChosenBatch {
  std::vector<std::string> paths;
  std::vector<platform::ChosenOrigin> origins = {};
};

// What the file list's rows were when the folder was read: the folder's identity and the
// rows whose names were symbolic links.
struct ListedOrigins {
  platform::FolderIdentity folder;
  std::vector<std::size_t> linkRows;  // ascending
  platform::ChosenOrigin Of(std::size_t row) const;
};

}  // namespace quandor
