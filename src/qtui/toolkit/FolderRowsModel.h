#pragma once
// The rows of the folder list as a light model: the chain from the top of the path down to the
// current folder, then its sub-folders. The sub-folders' names stay in the folder's reading,
// shown through their places in order; a row's QString, icon and tooltip (its full path) are
// made only when the view asks, so a folder with 100,000 sub-folders costs one reset and no
// copy of a name. A row's text is the folder's bare name; DepthRole tells the
// view how far to indent it.
#include <QAbstractListModel>
#include <QIcon>
#include <string>
#include <vector>

#include "mainwindow/FileListing.h"
#include "mainwindow/PathRules.h"

namespace quandor {

class FolderRowsModel : public QAbstractListModel {
 public:
  static constexpr int DepthRole = Qt::UserRole + 1;

  FolderRowsModel(QIcon open, QIcon closed, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Replaces every row, as one model reset.
  void show(std::vector<FolderStep> chain, FolderRows rows);
  // The full path of a row ("" outside the rows).
  std::string rowPath(int row) const;
  // The row of the current folder, the last of the chain.
  int currentRow() const { return static_cast<int>(chain_.size()) - 1; }

 private:
  QIcon open_;
  QIcon closed_;
  std::vector<FolderStep> chain_;
  FolderRows rows_;
  const std::string& Subfolder(std::size_t index) const {
    return rows_.contents->folders[rows_.places[index]];
  }
};

}  // namespace quandor
