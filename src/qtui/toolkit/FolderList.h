#pragma once
// The folder list: the current folder with its ancestors from the top of its path (Windows its
// drive's root, Linux "/"), then its sub-folders, each row indented by the view. The user
// opens an entry by double-click or Enter; typing a name's first letters moves to it. Setting
// a folder (from code or by the user) that differs from the current one runs onChange at once,
// inside the setter; a folder that cannot be opened is refused with its error and the list
// keeps its folder. A bare drive means its root.
#include <QListView>
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "mainwindow/ListError.h"
#include "mainwindow/MoveMemory.h"

namespace quandor {

class FolderRowsModel;

class FolderList : public QListView {
 public:
  explicit FolderList(VolumeSource& volumes, QWidget* parent = nullptr);

  const std::string& path() const { return path_; }
  ListError setPath(const std::string& path);

  // The full path of a row; all of them in row order (ancestors, current folder, sub-folders).
  std::string rowPath(int row) const;
  std::vector<std::string> rowPaths() const;
  // Opens a row as the user does.
  void openRow(int row);

  // Folders are read through this memory. Setting a folder is one move (or part of the one
  // running), so the folder is read once for the list and the change handling that follows.
  void setMoveMemory(MoveMemory* move) { move_ = move; }

  std::function<void()> onChange;
  // A folder the user opened could not be opened (it may have gone meanwhile).
  std::function<void(const ListError&)> onOpenFailed;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  VolumeSource& volumes_;
  FolderRowsModel* model_;
  MoveMemory* move_ = nullptr;
  std::string path_;
};

}  // namespace quandor
