#pragma once
// The folder list: the current folder with its ancestors from its drive's root, then its
// sub-folders. The user opens an entry by double-click or Enter. Setting a folder (from code
// or by the user) that differs from the current one runs onChange at once, inside the
// setter; a folder that cannot be opened is refused with its error and the list keeps its
// folder. A bare drive means its root.
#include <QListView>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/ListError.h"
#include "mainwindow/WindowEnvironment.h"

class QStandardItemModel;

namespace quandor {

class FolderList : public QListView {
 public:
  explicit FolderList(VolumeSource& volumes, QWidget* parent = nullptr);

  const std::string& path() const { return path_; }
  ListError setPath(const std::string& path);

  // The full paths of the rows, in row order (ancestors, current folder, sub-folders).
  const std::vector<std::string>& rowPaths() const { return rowPaths_; }
  // Opens a row as the user does.
  void openRow(int row);

  std::function<void()> onChange;
  // A folder the user opened could not be opened (it may have gone meanwhile).
  std::function<void(const ListError&)> onOpenFailed;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showRows(const std::vector<std::string>& subfolders);

  VolumeSource& volumes_;
  QStandardItemModel* model_;
  std::string path_;
  std::vector<std::string> rowPaths_;
};

}  // namespace quandor
