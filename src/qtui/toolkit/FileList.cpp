#include "qtui/toolkit/FileList.h"

#include "mainwindow/FileListing.h"

namespace quandor {

FileList::FileList(QWidget* parent) : SelectableList(parent) {}

ListError FileList::setSpec(const std::string& spec) {
  FileMatches matches = MatchFilesForSpec(spec, limit_, move_);
  if (matches.error) return matches.error;
  folder_ = std::move(matches.folder);
  pattern_ = std::move(matches.pattern);
  // A nested rebuild of the same move that lists the same reading with the same pattern gets
  // the same matches: the list is rebuilt (a reset, the selection gone) without copying them.
  if (matches.sorted == shown_) {
    resetEntries();
  } else {
    replaceEntries(NamesOf(matches), {});
    shown_ = matches.sorted;
  }
  return {};
}

void FileList::clearEntries() {
  shown_.reset();
  replaceEntries({}, {});
}

}  // namespace quandor
