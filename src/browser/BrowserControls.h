#pragma once
// SPDX-License-Identifier: MIT
// What the browser handlers need of the main window: the drive, folder and file lists, the
// pattern box, the chosen-files list, settling, message boxes and the readings of the move
// that is running. The window forwards to its widgets; tests give a recording stand-in over real
// folders.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MessageBox.h"
#include "browser/ChosenFiles.h"
#include "browser/ChosenListState.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"

namespace quandor {

class BrowserControls {
 public:
  virtual ~BrowserControls() = default;

  // Drive list. Drive() is the current drive's root ("C:\", "/media/usb"). SetDrive takes a
  // path or a drive text and moves to the drive that holds it (Windows: its first character
  // names the letter); when that is another drive the change handling runs inside the call.
  // A text naming no drive is refused and the list stays.
  virtual std::string Drive() const = 0;
  virtual ListError SetDrive(const std::string& pathOrDrive) = 0;
  // Shows the drive that holds a folder without running the change handling: the drive list
  // follows the folder list (on Linux a folder may lie on another volume than its parent, and
  // the volumes are read again for one mounted meanwhile). On Windows the drive step has
  // already chosen the folder's letter, so this changes nothing there.
  virtual void ShowDriveOf(const std::string& folder) = 0;

  // Folder list. Setting another folder runs the change handling inside the call; a folder
  // that cannot be opened is refused and the list keeps its folder. A bare drive is its root.
  virtual std::string Folder() const = 0;
  virtual ListError SetFolder(const std::string& folder) = 0;

  // Pattern box text, as typed.
  virtual std::string Pattern() const = 0;
  virtual void SetPattern(const std::string& text) = 0;

  // File list. SetFileSpec rebuilds it; on a refusal the list stays as it was. FileFolder is
  // the folder its last spec named (on Linux a pattern such as "sub/*.txt" names a sub-folder;
  // on Windows a "/" in a pattern is refused), so the folder its names are in; FileMatches how
  // many files matched then, those beyond what the list can hold too.
  virtual ListError SetFileSpec(const std::string& spec) = 0;
  virtual void ClearFiles() = 0;
  virtual std::string FileFolder() const = 0;
  virtual std::size_t FileMatches() const = 0;
  virtual const std::vector<std::string>& FileNames() const = 0;
  // What the names were when their folder was read (ListFilesForSpec, OriginsOf).
  virtual const ListedOrigins& FileOrigins() const = 0;
  virtual std::vector<std::int16_t> SelectedFiles() const = 0;  // ascending
  virtual void ClearFileSelection() = 0;

  // Chosen-files list: its state and rules (ChosenListState.h), each entry with what it was
  // when chosen (ChosenFiles.h).
  virtual const ChosenListState& Chosen() const = 0;
  const std::vector<std::string>& ChosenEntries() const { return Chosen().Entries(); }
  const std::vector<platform::ChosenOrigin>& ChosenOrigins() const { return Chosen().Origins(); }
  virtual std::vector<std::int16_t> SelectedChosen() const = 0;  // ascending
  virtual void AddChosen(ChosenBatch batch) = 0;                 // one sorted merge
  virtual void RemoveChosen(const std::vector<std::int16_t>& rows) = 0;
  virtual void ClearChosen() = 0;
  virtual void ClearChosenSelection() = 0;
  // How many entries the chosen-files list may hold.
  virtual std::size_t ChosenLimit() const { return kMaxListEntries; }

  // Lets the window events already waiting run.
  virtual void Settle() = 0;
  virtual MessageBoxService& Messages() = 0;
  // What the running move has read (MoveReadings.h): one object for the window's life. The
  // handlers hold a MoveReadings::Remembering for each move; the folder and file lists read
  // through it, and the folder list holds one for every folder it sets, so that reading
  // serves the change handling too.
  virtual MoveReadings& Move() = 0;
};

}  // namespace quandor
