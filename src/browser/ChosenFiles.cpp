// SPDX-License-Identifier: MIT
#include "browser/ChosenFiles.h"

#include <algorithm>
#include <utility>

#include "browser/NameOrder.h"

namespace quandor {

std::vector<std::size_t> MergeChosen(std::vector<std::string>& paths,
                                     std::vector<platform::ChosenOrigin>& origins,
                                     ChosenBatch batch) {
  origins.resize(paths.size());
  batch.origins.resize(batch.paths.size());
  const std::vector<std::size_t> order = NameOrderOf(batch.paths);
  std::vector<std::size_t> moved(paths.size());
  std::vector<std::string> mergedPaths;
  std::vector<platform::ChosenOrigin> mergedOrigins;
  mergedPaths.reserve(paths.size() + order.size());
  mergedOrigins.reserve(paths.size() + order.size());
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < paths.size() || j < order.size()) {
    // Equal texts: the entry already there stays first.
    const bool takeOld = j == order.size() ||
                         (i < paths.size() && CompareNames(batch.paths[order[j]], paths[i]) >= 0);
    if (takeOld) {
      moved[i] = mergedPaths.size();
      mergedPaths.push_back(std::move(paths[i]));
      mergedOrigins.push_back(origins[i++]);
    } else {
      mergedPaths.push_back(std::move(batch.paths[order[j]]));
      mergedOrigins.push_back(batch.origins[order[j++]]);
    }
  }
  paths = std::move(mergedPaths);
  origins = std::move(mergedOrigins);
  return moved;
}

platform::ChosenOrigin ListedOrigins::Of(std::size_t row) const {
  return {std::binary_search(linkRows.begin(), linkRows.end(), row), folder};
}

}  // namespace quandor
