#pragma once
// SPDX-License-Identifier: MIT
// The rows of a FolderListState as a light model. The sub-folders' names stay in the folder's
// reading; a row's QString, icon and tooltip (its full path) are made only when the view
// asks, so a folder with 100,000 sub-folders costs one reset and no copy of a name. A row's
// text is the folder's bare name; DepthRole tells the view how far to indent it.
#include <QAbstractListModel>
#include <QIcon>
#include <functional>

#include "browser/FolderListState.h"

namespace quandor::qtui {

class FolderRowsModel : public QAbstractListModel {
 public:
  static constexpr int DepthRole = Qt::UserRole + 1;

  FolderRowsModel(const FolderListState& state, QIcon open, QIcon closed,
                  QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Every row anew, as one model reset around `change` of the state's rows.
  void replace(const std::function<void()>& change);

 private:
  const FolderListState& state_;
  QIcon open_;
  QIcon closed_;
};

}  // namespace quandor::qtui
