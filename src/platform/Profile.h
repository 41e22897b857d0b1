#pragma once
// Where the settings file lives and how it is read and replaced: on Windows the Windows
// directory, GetPrivateProfileStringA and MoveFileExW; on Linux the user's configuration
// folder, our own INI lookup and rename. Text is UTF-8 on both sides.
#include <string>

namespace platform {

// The Windows directory as the system reports it (Linux: $XDG_CONFIG_HOME/Quandor, else
// $HOME/.config/Quandor, not created here). Empty when the system cannot give it.
std::string WindowsDirectory();

// The settings file's full path for a settings folder. Empty when there is none to use:
// on Linux an empty folder means the settings are neither read nor written.
std::string SettingsFilePath(const std::string& iniDir);

// Whether a plain file is at exactly this path: a regular file; on Windows also neither a
// folder nor marked hidden or system.
bool PlainFileExists(const std::string& path);

// The value of a key in a section of the settings file of iniDir, whole, with spaces around
// it and a pair of enclosing quote marks removed; empty when the file, the section or the key
// is missing. Windows: GetPrivateProfileStringA (the bare file name when iniDir is the Windows
// directory), decoded from the ANSI code page. Linux: our own lookup; a file that is not valid
// UTF-8 is read as code page 932.
std::string ReadProfileString(const std::string& iniDir, const std::string& section,
                              const std::string& key);

// Replaces the file at path by these bytes in one step: its folder is created when missing,
// the bytes go to a temporary file in the same folder, which is flushed and then moved over
// the old file. Temporary files that earlier saves left behind (their process gone) are
// removed first. On Linux a symbolic link is written through when it leads to a regular file,
// or to a missing name in a folder that exists (which is then created); a name that is, or
// leads to, anything else (a folder, a device, a FIFO) is refused. On failure the old file is
// left as it was, the temporary file is removed, false is returned and errorNumber holds the
// system's error number (for ErrorText).
bool ReplaceFileContents(const std::string& path, const std::string& bytes, int& errorNumber);

}  // namespace platform
