#pragma once
// SPDX-License-Identifier: MIT
// Where the settings file lives and how it is read and replaced: on Windows the Windows
// directory, GetPrivateProfileStringW and MoveFileExW; on Linux the user's configuration
// folder, our own INI lookup and rename. Text is UTF-8 on both sides.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The characters a profile lookup removes around section names, keys and values, besides the
// line ends: what Windows' profile functions remove (Ctrl+Z included, as Wine shows).
inline constexpr std::string_view kProfileSpace = " \t\v\f\x1A";

// Linux reads at most this much of a settings file: a file larger than a megabyte was not
// written by this program, and reading all of it would only delay the start.
inline constexpr std::size_t kProfileReadLimit = std::size_t{1} << 20;

// The Windows directory as the system reports it (Linux: $XDG_CONFIG_HOME/Quandor, else
// $HOME/.config/Quandor, not created here). Empty when the system cannot give it.
std::string WindowsDirectory();

// The settings file's full path for a settings folder. Empty when there is none to use:
// on Linux an empty folder means the settings are neither read nor written.
std::string SettingsFilePath(const std::string& iniDir);

// Whether a plain file is at exactly this path: a regular file; on Windows also neither a
// folder nor marked hidden or system.
bool PlainFileExists(const std::string& path);

// The settings file of a settings folder, opened for lookups. Linux reads the file once, here:
// its first kProfileReadLimit bytes up to the last whole line, decoded from UTF-16 or UTF-8
// (by their byte-order marks; in UTF-16 a lone surrogate U+DC80 to U+DCFF gives back the name
// byte it stands for), else as UTF-8 when all of it is UTF-8, else as code page 932.
// Windows asks GetPrivateProfileStringW at every lookup (it keeps the file cached itself), with
// the bare file name when iniDir is the Windows directory.
class ProfileFile {
 public:
  explicit ProfileFile(const std::string& iniDir);

  // The value of a key in a section, whole, with kProfileSpace around it and then one pair of
  // enclosing quote marks (" or ') removed; a NUL ends it. Empty when the file, the section or
  // the key is missing.
  std::string GetString(const std::string& section, const std::string& key) const;

 private:
  std::string iniDir_;  // Windows: the folder each lookup names
  std::string text_;    // Linux: the file's text as UTF-8
};

// The UTF-16 units the settings file's Unicode form holds for a text. Linux: its escaped form
// (platform/EscapedUtf16.h), each byte of a name that is not UTF-8 a lone surrogate U+DC80 to
// U+DCFF; Windows: the text's own units, a lone surrogate of a Windows name kept as it is.
std::u16string ProfileUnits(std::string_view text);

// Replaces the file at path by these bytes in one step: its folder is created when missing,
// the bytes go to a temporary file in the same folder, which is flushed and then moved over
// the old file. Temporary files that earlier saves left behind (their process gone) are
// removed first. On Linux a symbolic link is written through when it leads to a regular file,
// or to a missing name in a folder that exists (which is then created); a name that is, or
// leads to, anything else (a folder, a device, a FIFO) is refused. A file marked read-only (on
// Linux: no write permission bit, or one this process may not write), or on Windows hidden or
// system, is refused too. On failure the old file is left as it was, the temporary file is
// removed, false is returned and errorNumber holds the system's error number (for ErrorText).
bool ReplaceFileContents(const std::string& path, const std::string& bytes, int& errorNumber);

}  // namespace platform
