// SPDX-License-Identifier: MIT
#include "qtui/toolkit/ChosenList.h"

#include <sys/stat.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "browser/FileUrl.h"
#include "browser/NameOrder.h"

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

std::vector<std::string> DroppedFiles(const QMimeData& data) {
  std::vector<std::string> files;
  for (const QUrl& url : data.urls()) {
    // The name's own bytes, from the address's percent-encoded form: a Linux name need not be
    // UTF-8, and decoding it to text would name another file or none.
    const std::optional<std::string> path =
        LocalPathOfFileUrl(url.scheme().toStdString(), url.host(QUrl::FullyEncoded).toStdString(),
                           url.path(QUrl::FullyEncoded).toStdString());
    if (!path) continue;  // another machine's file, a web address
    struct stat st {};
    if (::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;  // folders, gone
    files.push_back(*path);
  }
  return files;
}

ChosenList::ChosenList(QWidget* parent) : SelectableList(parent) {
  // Drops arrive at the viewport; the view's own handlers below take them there.
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);
}

void ChosenList::dragEnterEvent(QDragEnterEvent* event) { AcceptAsCopy(*event); }

void ChosenList::dragMoveEvent(QDragMoveEvent* event) { AcceptAsCopy(*event); }

void ChosenList::dropEvent(QDropEvent* event) {
  if (!AcceptAsCopy(*event)) return;
  const std::vector<std::string> files = DroppedFiles(*event->mimeData());
  if (!files.empty() && onFilesDropped) onFilesDropped(files);
}

void ChosenList::add(ChosenBatch batch) {
  if (batch.paths.empty()) return;
  const std::vector<std::int16_t> marked = selectedRowNumbers();
  std::vector<std::size_t> moved;
  model_->modify([&](std::vector<std::string>& texts) {
    moved = MergeChosen(texts, origins_, std::move(batch));
  });
  std::vector<std::size_t> marks;
  marks.reserve(marked.size());
  for (std::int16_t row : marked) marks.push_back(moved[static_cast<std::size_t>(row)]);
  selectRows(marks);
}

void ChosenList::removeRows(const std::vector<std::int16_t>& rows) {
  const std::vector<std::string>& old = entries();
  std::vector<bool> drop(old.size(), false);
  for (std::int16_t row : rows) {
    if (row >= 0 && static_cast<std::size_t>(row) < old.size()) drop[row] = true;
  }
  std::vector<bool> selected(old.size(), false);
  for (std::int16_t row : selectedRowNumbers()) selected[row] = true;
  std::vector<std::string> kept;
  std::vector<platform::ChosenOrigin> keptOrigins;
  std::vector<std::size_t> marks;
  kept.reserve(old.size());
  keptOrigins.reserve(old.size());
  origins_.resize(old.size());
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (drop[i]) continue;
    if (selected[i]) marks.push_back(kept.size());
    kept.push_back(old[i]);
    keptOrigins.push_back(origins_[i]);
  }
  origins_ = std::move(keptOrigins);
  replaceEntries(std::move(kept), marks);
}

void ChosenList::clearEntries() {
  origins_.clear();
  replaceEntries({}, {});
}

}  // namespace quandor::qtui
