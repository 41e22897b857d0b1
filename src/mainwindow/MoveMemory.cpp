#include "mainwindow/MoveMemory.h"

#include <utility>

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

bool MoveMemory::FirstShowing(const std::string& fault) {
  if (depth_ == 0) return true;
  return shown_.insert(fault).second;
}

void MoveMemory::AtEnd(std::function<void()> last) {
  if (depth_ == 0) {
    last();
    return;
  }
  atEnd_ = std::move(last);
}

void MoveMemory::Forget() {
  folders_.clear();
  shown_.clear();
  // Taken out first: what it shows may let another move run.
  if (const std::function<void()> last = std::exchange(atEnd_, nullptr)) last();
}

}  // namespace quandor
