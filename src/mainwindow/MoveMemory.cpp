#include "mainwindow/MoveMemory.h"

namespace quandor {

std::shared_ptr<const platform::FolderContents> MoveMemory::Read(const std::string& folder) {
  if (depth_ > 0) {
    if (const auto it = folders_.find(folder); it != folders_.end()) return it->second;
  }
  if (onSystemRead) onSystemRead(folder);
  auto contents = std::make_shared<const platform::FolderContents>(platform::ListFolder(folder));
  if (depth_ > 0) folders_.emplace(folder, contents);
  return contents;
}

bool MoveMemory::FirstShowing(const std::string& text) {
  if (depth_ == 0) return true;
  return shown_.insert(text).second;
}

void MoveMemory::Forget() {
  folders_.clear();
  shown_.clear();
}

}  // namespace quandor
