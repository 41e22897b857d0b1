// SPDX-License-Identifier: MIT
#include "winui/toolkit/FileList.h"

namespace quandor::winui {

ListError FileList::SetSpec(const std::string& spec) {
  FileListing listing = ListFilesForSpec(spec, limit, move);
  if (listing.error) return listing.error;
  folder_ = std::move(listing.folder);
  matched_ = listing.matched;
  origins_ = std::move(listing.origins);
  Replace(std::move(listing.names));
  return {};
}

void FileList::Clear() {
  origins_ = {};
  Replace({});
  matched_ = 0;
}

}  // namespace quandor::winui
