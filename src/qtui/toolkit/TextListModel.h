#pragma once
// SPDX-License-Identifier: MIT
// A list model over UTF-8 texts. Texts stay std::string; a QString is made only for the rows
// the view draws, so filling it with tens of thousands of entries costs one reset. The rows
// may also be borrowed: shown from texts held elsewhere, in an order of places there, until
// the model is asked for its texts as a whole and they are handed over. Or they may be held
// elsewhere for good (a chosen-files list's state), changed there in runs of rows that the
// model tells its views of as rows inserted and removed.
#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

#include "browser/ChosenListState.h"

namespace quandor::qtui {

class TextListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Row r shows texts[places[r]]; both stay alive and unchanged until `handOver` runs, which
  // gives the model the same texts in row order.
  struct Borrowed {
    const std::vector<std::string>* texts = nullptr;
    const std::vector<std::size_t>* places = nullptr;
    std::function<std::vector<std::string>()> handOver;
  };

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  std::size_t size() const;
  // The texts by row; borrowed ones are handed over first.
  const std::vector<std::string>& texts() const;
  // Changes the texts in one go, as one model reset.
  template <typename Change>
  void modify(Change change) {
    own();
    beginResetModel();
    change(texts_);
    endResetModel();
  }
  // Replaces the texts with these, as one model reset.
  void replace(std::vector<std::string> texts);
  // Replaces them with borrowed rows, as one model reset; `lend` runs within it, so that what
  // the rows are borrowed from changes while no view looks.
  template <typename Lend>
  void borrow(Borrowed rows, Lend lend) {
    beginResetModel();
    lend();
    texts_.clear();
    borrowed_ = std::move(rows);
    endResetModel();
  }
  // Shows the same rows afresh: one reset, nothing handed over.
  void reset();
  // Lets go of borrowed rows without a reset (their owner is going away).
  void dropBorrowed() { borrowed_ = {}; }

  // Shows `texts`, held elsewhere, row by row from now on (one reset); null lets go of them
  // without a reset (their owner is going away). The holder changes them only through the
  // three calls below, each running its `change` once, inside the model's own change.
  void hold(const std::vector<std::string>* texts);
  // Rows inserted at `runs` (where they stand after the change, ascending).
  void insertRuns(const std::vector<RowRun>& runs, const std::function<void()>& change);
  // Rows removed at `runs` (where they stood before the change, descending).
  void removeRuns(const std::vector<RowRun>& runs, const std::function<void()>& change);
  // Every row anew, as one reset.
  void resetHeld(const std::function<void()>& change);

 private:
  const std::string& textAt(std::size_t row) const;
  void own() const;

  mutable std::vector<std::string> texts_;
  mutable Borrowed borrowed_;
  const std::vector<std::string>* held_ = nullptr;
  std::size_t heldRows_ = 0;  // the rows the views were told of; a change passes them on
};

}  // namespace quandor::qtui
