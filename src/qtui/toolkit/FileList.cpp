// SPDX-License-Identifier: MIT
#include "qtui/toolkit/FileList.h"

#include <utility>

namespace quandor::qtui {

FileList::FileList(QWidget* parent) : SelectableList(parent) {}

FileList::~FileList() { model_->dropBorrowed(); }

ListError FileList::setSpec(const std::string& spec) {
  FileMatches matches = MatchFilesForSpec(spec, limit_, move_);
  if (matches.error) return matches.error;
  folder_ = std::move(matches.folder);
  pattern_ = std::move(matches.pattern);
  // A nested rebuild of the same move that lists the same reading with the same pattern gets
  // the same matches: the list is rebuilt (a reset, the selection gone) and nothing is taken.
  if (matches.sorted == shown_.sorted) {
    resetEntries();
    return {};
  }
  origins_ = OriginsOf(matches);
  // The rows are shown from the reading itself until the names are asked for, which the end
  // of a move does; by then the move has let go of the reading and they are moved out of it.
  // The old reading stays alive until the model has let go of it.
  FileMatches old;
  TextListModel::Borrowed rows{&matches.contents->files, &matches.sorted->places, [this] {
                                 std::vector<std::string> names = TakeNamesOf(shown_);
                                 shown_.contents.reset();
                                 return names;
                               }};
  model_->borrow(std::move(rows), [&] { old = std::exchange(shown_, std::move(matches)); });
  return {};
}

void FileList::clearEntries() {
  replaceEntries({}, {});  // lets go of the rows first
  shown_ = {};
  origins_ = {};
}

}  // namespace quandor::qtui
