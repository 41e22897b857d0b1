#pragma once
// SPDX-License-Identifier: MIT
// The handlers of the browser and the chosen-files list, and the moves to a stored path spec.
// The window's event handlers forward here, one line each.
#include <string>
#include <vector>

#include "browser/BrowserControls.h"

namespace quandor::browser {

// Shown when an add reaches the chosen-files list's limit, before the count not added.
inline constexpr const char* kListFullText = "一覧に追加できるファイルは 32,767 個までです";
inline constexpr const char* kNotAddedText = " 個のファイルは追加されませんでした";
// Shown when a folder holds more matching files than the file list can show, before the
// count not shown.
inline constexpr const char* kFilesNotShownText = "表示できるファイルは 32,767 個までです";
inline constexpr const char* kNotShownText = " 個のファイルは表示されていません";

void Drive1_Change(BrowserControls& c);
void Dir1_Change(BrowserControls& c);
// A folder the user opened in the folder list could not be read: it is told, and what the
// running move read before the box is read afresh after it.
void Dir1_OpenFailed(BrowserControls& c, const ListError& error);
// Enter (13) rebuilds the file list by the plain join and is consumed; other keys pass.
void txtFileName_KeyDown(BrowserControls& c, int& KeyCode, int Shift);
// The Enter character is consumed so the box does not beep or take it.
void txtFileName_KeyPress(int& KeyAscii);
void cmdAdd_Click(BrowserControls& c);
void cmdAllAdd_Click(BrowserControls& c);
void cmdErase_Click(BrowserControls& c);
void cmdAllErase_Click(BrowserControls& c);
void File1_DblClick(BrowserControls& c);
void lstFileList_DblClick(BrowserControls& c);
// Files dropped onto the chosen-files list (full paths, files only) are added as add
// selected adds the files of a folder: the same duplicate test, the same limit.
void lstFileList_OLEDragDrop(BrowserControls& c, const std::vector<std::string>& files);

enum class GoToVariant {
  Startup,  // the last folder at start: guarded join, pattern untrimmed
  Key,      // a function key: the pattern box's Enter handling
};

// Moves drive, folder, pattern box and file list to a trimmed path spec. False when it
// stopped at a failure; what it did before stays done.
bool GoToPathSpec(BrowserControls& c, const std::string& spec, GoToVariant variant);

// The state when the window opens: the given folder (the process's current one) on its drive
// with the pattern "*.*". A folder that cannot be shown (none, gone, or a path longer than the
// system takes) gives way to the program's own folder, as a start without a last folder.
// Call it before the change callbacks are wired. False (and the lists left on whatever could
// be set) when neither can be shown.
bool ShowStartFolder(BrowserControls& c, const std::string& folder,
                     const std::string& programFolder);

// Gives the file list a spec. When the move ends with the list holding fewer files than its
// folder has matching, it says so. A refusal is left to the caller.
ListError RebuildFileList(BrowserControls& c, const std::string& spec);

}  // namespace quandor::browser
