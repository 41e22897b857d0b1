#pragma once
// SPDX-License-Identifier: MIT
// A list model over UTF-8 texts. Texts stay std::string; a QString is made only for the rows
// the view draws, so filling it with tens of thousands of entries costs one reset. The rows
// may also be borrowed: shown from texts held elsewhere, in an order of places there, until
// the model is asked for its texts as a whole and they are handed over.
#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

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

 private:
  const std::string& textAt(std::size_t row) const;
  void own() const;

  mutable std::vector<std::string> texts_;
  mutable Borrowed borrowed_;
};

}  // namespace quandor::qtui
