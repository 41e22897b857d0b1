// SPDX-License-Identifier: MIT
#include "qtui/toolkit/ChosenList.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "browser/FileUrl.h"

namespace quandor::qtui {
namespace {

// Files are only ever copied in: accepting a "move" would let the file manager delete them.
bool AcceptAsCopy(QDropEvent& event) {
  if (!event.mimeData()->hasUrls() || !(event.possibleActions() & Qt::CopyAction)) {
    event.ignore();
    return false;
  }
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

}  // namespace

std::vector<std::string> DroppedPaths(const QMimeData& data) {
  std::vector<std::string> paths;
  for (const QUrl& url : data.urls()) {
    // The name's own bytes, from the address's percent-encoded form: a Linux name need not be
    // UTF-8, and decoding it to text would name another file or none.
    const std::optional<std::string> path =
        LocalPathOfFileUrl(url.scheme().toStdString(), url.host(QUrl::FullyEncoded).toStdString(),
                           url.path(QUrl::FullyEncoded).toStdString());
    if (path) paths.push_back(*path);  // not another machine's file, nor a web address
  }
  return paths;
}

ChosenList::ChosenList(QWidget* parent) : SelectableList(parent) {
  model_->hold(&state_.Entries());
  // Drops arrive at the viewport; the view's own handlers below take them there.
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);
}

ChosenList::~ChosenList() { model_->hold(nullptr); }

void ChosenList::dragEnterEvent(QDragEnterEvent* event) { AcceptAsCopy(*event); }

void ChosenList::dragMoveEvent(QDragMoveEvent* event) { AcceptAsCopy(*event); }

void ChosenList::dropEvent(QDropEvent* event) {
  if (!AcceptAsCopy(*event)) return;
  const std::vector<std::string> files =
      ChosenListState::DroppableFiles(DroppedPaths(*event->mimeData()));
  if (!files.empty() && onFilesDropped) onFilesDropped(files);
}

void ChosenList::InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) {
  model_->insertRuns(runs, change);
}

void ChosenList::RemoveRows(const std::vector<RowRun>& runs, const std::function<void()>& change) {
  model_->removeRuns(runs, change);
}

void ChosenList::RemoveAll(const std::function<void()>& change) { model_->resetHeld(change); }

}  // namespace quandor::qtui
