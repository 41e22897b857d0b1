#pragma once
// A list model over UTF-8 texts. Texts stay std::string; a QString is made only for the rows
// the view draws, so filling it with tens of thousands of entries costs one reset.
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace quandor {

class TextListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  const std::vector<std::string>& texts() const { return texts_; }
  // Changes the texts in one go, as one model reset.
  template <typename Change>
  void modify(Change change) {
    beginResetModel();
    change(texts_);
    endResetModel();
  }

 private:
  std::vector<std::string> texts_;
};

}  // namespace quandor
