// SPDX-License-Identifier: MIT
#include "browser/BrowserHandlers.h"

#include <string_view>
#include <unordered_set>
#include <utility>

#include "common/KeyCodes.h"
#include "common/TextRules.h"
#include "browser/PathSpec.h"
#include "mainwindow/ProgramFolder.h"
#include "platform/PathSeparator.h"

namespace quandor::browser {
namespace {

// The duplicate test compares entries as the platform names files (trimmed on Windows).
std::string_view Trimmed(std::string_view text) { return platform::ChosenEntryPath(text); }

// What a box is about: a drive that cannot be read, a pattern the file list refuses (in
// whichever folder), or more files than the list can show. Faults may share a text; each is
// told.
enum class Fault { Drive, Pattern, TooManyFiles };

// A box, unless the running move has told this fault already.
void Tell(BrowserControls& c, Fault fault, const std::string& text, int style) {
  std::string key = std::to_string(static_cast<int>(fault)) + '\n' + text;
  if (fault == Fault::Pattern) key += '\n' + Trim(c.Pattern());
  if (!c.Move().FirstShowing(key)) return;
  c.Messages().Show(text, style, kMessageTitle);
  c.Move().BoxShown();
}

// A rebuild nobody guards: a refusal is reported and the file list left empty, so the list
// never shows files of a folder other than the one its spec named.
void RebuildReported(BrowserControls& c, const std::string& spec) {
  if (const ListError error = RebuildFileList(c, spec)) {
    Tell(c, Fault::Pattern, error.text, mb::kIconError);
    c.ClearFiles();
  }
}

// The drive could not be shown: report it and put the three lists back.
void RecoverDrive(BrowserControls& c, const std::string& savedFolder, const ListError& error) {
  Tell(c, Fault::Drive, error.text, mb::kIconError);
  // After the failed folder change the folder list still shows the saved folder, so this
  // returns the drive list to its drive and runs that drive's change handling, nested.
  c.SetDrive(c.Folder());
  c.Settle();
  c.SetFolder(savedFolder);
  c.Settle();
  RebuildReported(c, GuardedJoin(c.Folder(), c.Pattern()));
}

// A count in a limit's box, grouped as the limit beside it ("32,767") is.
std::string BoxCount(std::size_t count) {
  return GroupThousands(static_cast<long long>(count), ",");
}

// Adds what fits of the batch (in its order) and tells how many did not fit.
void AddWhatFits(BrowserControls& c, ChosenBatch batch) {
  const std::size_t count = c.ChosenEntries().size();
  const std::size_t limit = c.ChosenLimit();
  const std::size_t room = limit > count ? limit - count : 0;
  std::size_t notAdded = 0;
  if (batch.paths.size() > room) {
    notAdded = batch.paths.size() - room;
    batch.paths.resize(room);
    batch.origins.resize(room);
  }
  if (!batch.paths.empty()) c.AddChosen(std::move(batch));
  if (notAdded > 0) {
    c.Messages().Show(std::string(kListFullText) + "\r" + BoxCount(notAdded) + kNotAddedText,
                      mb::kIconInformation, kMessageTitle);
  }
}

using EntryForm = ChosenListState::EntryForm;

// Where the candidates of an add come from: the file list's rows (their folder and what the
// reading saw of each), or full paths dropped onto the list, looked at once as they come.
struct Candidates {
  const std::vector<std::string>& names;
  const std::string* folder = nullptr;              // null: the names are full paths
  const ListedOrigins* listed = nullptr;            // with a folder
  const std::vector<std::int16_t>* rows = nullptr;  // null: every name
};

// The paths a command adds: each candidate's path, as the platform names it, held against the
// entries (in the given form) and the paths taken before it in the same command, exactly as a
// scan of the growing list would, but through the list's own look-up and, for dropped paths,
// one set of the command's. The names of one folder are distinct, and so are their paths.
ChosenBatch NewPaths(const ChosenListState& chosen, const Candidates& from, EntryForm form) {
  const std::size_t candidates = from.rows ? from.rows->size() : from.names.size();
  const bool mayRepeat = from.folder == nullptr;
  std::unordered_set<std::string_view> taken;
  if (mayRepeat) taken.reserve(candidates);
  ChosenBatch batch;
  batch.paths.reserve(candidates);  // no reallocation: the set holds views into these strings
  batch.origins.reserve(candidates);
  for (std::size_t k = 0; k < candidates; ++k) {
    const std::size_t index = from.rows ? static_cast<std::size_t>((*from.rows)[k]) : k;
    if (index >= from.names.size()) continue;
    std::string path = from.folder ? EntryPath(*from.folder, from.names[index]) : from.names[index];
    if (chosen.Holds(path, form) || (mayRepeat && taken.contains(Trimmed(path)))) continue;
    batch.origins.push_back(from.listed ? from.listed->Of(index)
                                        : platform::LookAtChosenFile(path));
    batch.paths.push_back(std::move(path));
    const std::string& added = batch.paths.back();
    if (mayRepeat) {
      taken.insert(form == EntryForm::Trimmed ? Trimmed(added) : std::string_view(added));
    }
  }
  return batch;
}

}  // namespace

ListError RebuildFileList(BrowserControls& c, const std::string& spec) {
  const ListError error = c.SetFileSpec(spec);
  if (error) return error;
  // Nested rebuilds pass on the way; the list the move ends with is the one the user sees.
  c.Move().AtEnd([&c] {
    if (c.FileMatches() <= c.FileNames().size()) return;
    Tell(c, Fault::TooManyFiles,
         std::string(kFilesNotShownText) + "\r" + BoxCount(c.FileMatches() - c.FileNames().size()) +
             kNotShownText,
         mb::kIconInformation);
  });
  return error;
}

void Dir1_Change(BrowserControls& c) {
  const MoveReadings::Remembering move(c.Move());
  c.ShowDriveOf(c.Folder());
  RebuildReported(c, PlainJoin(c.Folder(), c.Pattern()));
}

void Drive1_Change(BrowserControls& c) {
  const MoveReadings::Remembering move(c.Move());
  const std::string saved = c.Folder();
  if (const ListError error = c.SetFolder(DriveRoot(c.Drive()))) {
    RecoverDrive(c, saved, error);
    return;
  }
  RebuildReported(c, GuardedJoin(c.Folder(), c.Pattern()));
}

void txtFileName_KeyDown(BrowserControls& c, int& KeyCode, int /*Shift*/) {
  if (KeyCode != kKeyEnter) return;
  const MoveReadings::Remembering move(c.Move());
  RebuildReported(c, PlainJoin(c.Folder(), c.Pattern()));
  KeyCode = 0;
}

void txtFileName_KeyPress(int& KeyAscii) {
  if (KeyAscii == kKeyEnter) KeyAscii = 0;
}

void Dir1_OpenFailed(BrowserControls& c, const ListError& error) {
  c.Messages().Show(error.text, mb::kIconError, kMessageTitle);
  c.Move().BoxShown();
}

void cmdAdd_Click(BrowserControls& c) {
  const std::vector<std::int16_t> rows = c.SelectedFiles();
  const std::string folder = c.FileFolder();
  const Candidates from{c.FileNames(), &folder, &c.FileOrigins(), &rows};
  AddWhatFits(c, NewPaths(c.Chosen(), from, EntryForm::Untrimmed));
  c.ClearFileSelection();
}

void cmdAllAdd_Click(BrowserControls& c) {
  const std::string folder = c.FileFolder();
  const Candidates from{c.FileNames(), &folder, &c.FileOrigins(), nullptr};
  AddWhatFits(c, NewPaths(c.Chosen(), from, EntryForm::Trimmed));
}

void lstFileList_OLEDragDrop(BrowserControls& c, const std::vector<std::string>& files) {
  AddWhatFits(c, NewPaths(c.Chosen(), Candidates{files}, EntryForm::Untrimmed));
}

void cmdErase_Click(BrowserControls& c) {
  const std::vector<std::int16_t> rows = c.SelectedChosen();
  if (!rows.empty()) c.RemoveChosen(rows);
  c.ClearChosenSelection();
}

void cmdAllErase_Click(BrowserControls& c) { c.ClearChosen(); }

void File1_DblClick(BrowserControls& c) { cmdAdd_Click(c); }

void lstFileList_DblClick(BrowserControls& c) { cmdErase_Click(c); }

bool GoToPathSpec(BrowserControls& c, const std::string& spec, GoToVariant variant) {
  const MoveReadings::Remembering move(c.Move());
  if (c.SetDrive(spec)) return false;
  c.Settle();
  const auto parts = SplitPathSpec(spec);
  if (!parts) return false;
  if (c.SetFolder(parts->folder)) return false;
  c.Settle();
  c.SetPattern(parts->pattern);
  if (variant == GoToVariant::Startup) {
    return !RebuildFileList(c, GuardedJoin(c.Folder(), c.Pattern(), PatternText::Untrimmed));
  }
  int enter = kKeyEnter;
  txtFileName_KeyDown(c, enter, 0);
  return true;
}

bool ShowStartFolder(BrowserControls& c, const std::string& folder,
                     const std::string& programFolder) {
  const MoveReadings::Remembering move(c.Move());
  c.SetPattern("*.*");
  if (c.SetDrive(folder) || c.SetFolder(folder)) return GoToProgramFolder(c, programFolder);
  return !RebuildFileList(c, GuardedJoin(c.Folder(), c.Pattern()));
}

}  // namespace quandor::browser
