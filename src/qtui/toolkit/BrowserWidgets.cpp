// SPDX-License-Identifier: MIT
#include "qtui/toolkit/BrowserWidgets.h"

#include <QCoreApplication>

namespace quandor::qtui {

// Carries the handlers' calls to the window's lists and pattern field, keeping no copy of the
// folder, the entries or the selections. The widgets, the message service and the move readings
// are held by reference, so they must outlive this object. Setters that can fail hand back the
// ListError the list gave.
BrowserWidgets::BrowserWidgets(DriveList& drives, FolderList& folders, QLineEdit& pattern,
                               FileList& files, ChosenList& chosen, MessageBoxService& messages,
                               MoveReadings& move)
    : drives_(drives),
      folders_(folders),
      pattern_(pattern),
      files_(files),
      chosen_(chosen),
      messages_(messages),
      move_(move) {
  // Both lists get the very object that Move() returns, so the handlers and the lists work with
  // one set of readings.
  folders_.setMoveReadings(&move_);
  files_.setMoveReadings(&move_);
}

std::string BrowserWidgets::Drive() const { return drives_.drive(); }
ListError BrowserWidgets::SetDrive(const std::string& pathOrDrive) {
  return drives_.setDrive(pathOrDrive);
}
void BrowserWidgets::ShowDriveOf(const std::string& folder) { drives_.showDriveOf(folder); }
std::string BrowserWidgets::Folder() const { return folders_.path(); }
ListError BrowserWidgets::SetFolder(const std::string& folder) { return folders_.setPath(folder); }
std::string BrowserWidgets::Pattern() const { return pattern_.text().toStdString(); }
void BrowserWidgets::SetPattern(const std::string& text) {
  // QLineEdit::setText emits textChanged but not textEdited, so a listener to the latter hears
  // typing alone.
  pattern_.setText(QString::fromStdString(text));
}
ListError BrowserWidgets::SetFileSpec(const std::string& spec) { return files_.setSpec(spec); }
void BrowserWidgets::ClearFiles() { files_.clearEntries(); }
std::string BrowserWidgets::FileFolder() const { return files_.folder(); }
std::size_t BrowserWidgets::FileMatches() const { return files_.matched(); }
const std::vector<std::string>& BrowserWidgets::FileNames() const { return files_.entries(); }
std::vector<std::int16_t> BrowserWidgets::SelectedFiles() const {
  return files_.selectedRowNumbers();
}
void BrowserWidgets::ClearFileSelection() { files_.clearRowSelection(); }
std::vector<std::int16_t> BrowserWidgets::SelectedChosen() const {
  return chosen_.selectedRowNumbers();
}
// The batch is moved on through ChosenList into its ChosenListState rather than copied at each
// step.
void BrowserWidgets::AddChosen(ChosenBatch batch) { chosen_.add(std::move(batch)); }
void BrowserWidgets::RemoveChosen(const std::vector<std::int16_t>& rows) {
  chosen_.removeRows(rows);
}
void BrowserWidgets::ClearChosen() { chosen_.clearEntries(); }
void BrowserWidgets::ClearChosenSelection() { chosen_.clearRowSelection(); }
// Pending events, user input among them, are delivered before this returns, so other handlers may
// run inside the call.
void BrowserWidgets::Settle() { QCoreApplication::processEvents(); }

}  // namespace quandor::qtui
