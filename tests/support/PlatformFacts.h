#pragma once
// SPDX-License-Identifier: MIT
// What the platform under test can and cannot show. Each "...Reason" function returns the
// text to print with GTEST_SKIP, or "" when the platform shows the behaviour.
#include <string>
#include <vector>

namespace quandor::test {

// Detected by the wine_get_version export of ntdll.dll.
bool RunningUnderWine();

// Why a creation time set on a file cannot be read back here.
std::string CreationTimeNotKeptReason();
// Why a read-only file can still be opened for writing here.
std::string ReadOnlyNotEnforcedReason();
// Why another opener cannot keep us from opening a file for writing here.
std::string NoShareModesReason();

// The ANSI code page: GetACP() on Windows, 65001 (UTF-8) on Linux.
unsigned AnsiCodePage();
// The language of the system's texts: "ja", "en", or "" for any other.
std::string UiLanguage();
// The user's locale name, as "ja-JP" ("" on Linux).
std::string UserLocaleName();

// Paths that name neither a file nor a folder, made in `folder` where they must be made: a
// FIFO and a device on Linux; none on Windows, where the Explorer drops no such thing.
std::vector<std::string> NeitherFileNorFolder(const std::string& folder);

}  // namespace quandor::test
