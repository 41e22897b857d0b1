// SPDX-License-Identifier: MIT
#include "mainwindow/ProgramFolder.h"

#include "common/TextRules.h"
#include "browser/BrowserHandlers.h"
#include "browser/PathSpec.h"

namespace quandor::browser {

bool GoToProgramFolder(BrowserControls& c, const std::string& programFolder) {
  const MoveReadings::Remembering move(c.Move());
  if (c.SetDrive(programFolder)) return false;
  if (c.SetFolder(Trim(programFolder))) return false;
  // The guarded join built on the program's folder rather than the folder list's.
  const std::string spec = Trim(GuardedJoin(programFolder, c.Pattern(), PatternText::Trimmed));
  return !RebuildFileList(c, spec);
}

}  // namespace quandor::browser
