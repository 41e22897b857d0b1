#pragma once
// The rows of the folder list as a light model: the chain from the top of the path down to the
// current folder, then its sub-folders. Texts stay std::string; a row's QString, icon and
// tooltip (its full path) are made only when the view asks, so a folder with 100,000
// sub-folders costs one reset. A row's text is the folder's bare name; DepthRole tells the
// view how far to indent it.
#include <QAbstractListModel>
#include <QIcon>
#include <string>
#include <vector>

#include "mainwindow/PathRules.h"

namespace quandor {

class FolderRowsModel : public QAbstractListModel {
 public:
  static constexpr int DepthRole = Qt::UserRole + 1;

  FolderRowsModel(QIcon open, QIcon closed, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Replaces every row, as one model reset.
  void show(std::vector<FolderStep> chain, std::string folder, std::vector<std::string> subfolders);
  // The full path of a row ("" outside the rows).
  std::string rowPath(int row) const;
  // The row of the current folder, the last of the chain.
  int currentRow() const { return static_cast<int>(chain_.size()) - 1; }

 private:
  QIcon open_;
  QIcon closed_;
  std::vector<FolderStep> chain_;
  std::string folder_;
  std::vector<std::string> subfolders_;
};

}  // namespace quandor
