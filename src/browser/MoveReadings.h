#pragma once
// SPDX-License-Identifier: MIT
// What one move of the browser (the start, a folder or drive change, a jump, Enter in the
// pattern box) remembers while it runs. Moves nest as their handlers do; the outermost one
// forgets everything when it ends, and outside a move nothing is remembered.
//
// Folders: each is read from the system once per move. The folder list, the nested rebuilds
// of the file list and the final rebuild all use that reading; nothing in the program changes
// a folder while a move runs (commands that arrive while it settles are ignored). A box waits
// for the user while other programs go on, so after one the folders (and what was matched in
// them, and the volumes) are read afresh.
// Matches: the file list's names for a folder and a pattern are matched and put in order
// once per reading; the nested rebuilds that list the same folder with the same pattern again
// (a start's or a drive change's plain and guarded rebuilds) take that result.
// Volumes: the list of volumes is read from the system once per move, however many steps
// (the drive list, each folder opened) ask for it.
// Boxes: a box for a fault already told in the move is not shown again, so a fault that
// several nested steps meet (a refused pattern at the plain and at the guarded rebuild) is
// reported once. The caller names the fault by its kind and its text.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/Volumes.h"
#include "platform/Folders.h"

namespace quandor {

// The files of one reading of a folder that match a pattern: the places (in its files) of
// the first of them by CompareNames, and how many matched in all.
struct SortedMatches {
  std::vector<std::size_t> places;
  std::size_t matched = 0;
};

class MoveReadings {
 public:
  // Held for the length of a move: begins it, or joins the one that is running; what the
  // move read is forgotten when the outermost one ends.
  class Remembering {
   public:
    explicit Remembering(MoveReadings& readings) : readings_(readings) { ++readings_.depth_; }
    ~Remembering() {
      if (--readings_.depth_ == 0) readings_.Forget();
    }
    Remembering(const Remembering&) = delete;
    Remembering& operator=(const Remembering&) = delete;

   private:
    MoveReadings& readings_;
  };

  // The files and sub-folders of a normalized folder, hidden ones left out (or the error that
  // reading it gave): read at the move's first request, remembered for the rest of it.
  std::shared_ptr<const platform::FolderContents> Read(const std::string& folder);

  // The matches of a pattern in a reading that Read gave, at most `limit` names: made by
  // `list` at the move's first request, remembered for the rest of it.
  std::shared_ptr<const SortedMatches> Matches(const platform::FolderContents& contents,
                                               const std::string& pattern, std::size_t limit,
                                               const std::function<SortedMatches()>& list);

  // The source's volumes: read at the move's first request, remembered for the rest of it.
  std::vector<Volume> Volumes(VolumeSource& source);

  // False when a box for this fault was shown already in this move; notes it otherwise.
  bool FirstShowing(const std::string& fault);
  // A box was shown: what was read before it may be out of date.
  void BoxShown();

  // Runs `last` when the move ends (at once outside a move); a later call replaces an earlier
  // one, so what runs looks at the state the move ends with.
  void AtEnd(std::function<void()> last);

  // Called for every read that goes to the system (tests watch what a move reads).
  std::function<void(const std::string& folder)> onSystemRead;
  // How a folder is read from the system (the window's volumes, which bound the wait);
  // platform::ListFolder when empty.
  std::function<platform::FolderContents(const std::string& folder)> readFolder;

 private:
  void Forget();

  int depth_ = 0;
  std::map<std::string, std::shared_ptr<const platform::FolderContents>> folders_;
  std::map<std::tuple<const platform::FolderContents*, std::string, std::size_t>,
           std::shared_ptr<const SortedMatches>>
      matches_;
  std::optional<std::vector<Volume>> volumes_;
  std::set<std::string> shown_;
  std::function<void()> atEnd_;
};

}  // namespace quandor
