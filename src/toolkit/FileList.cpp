#include "toolkit/FileList.h"

#include "mainwindow/FileListing.h"

namespace quandor {

FileList::FileList(QWidget* parent) : SelectableList(parent) {}

ListError FileList::setSpec(const std::string& spec) {
  FileListing listing = ListFilesForSpec(spec, limit_, move_);
  if (listing.error) return listing.error;
  folder_ = std::move(listing.folder);
  pattern_ = std::move(listing.pattern);
  matched_ = listing.matched;
  replaceEntries(std::move(listing.names), {});
  return {};
}

void FileList::clearEntries() {
  matched_ = 0;
  replaceEntries({}, {});
}

}  // namespace quandor
