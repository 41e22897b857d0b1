#pragma once
// SPDX-License-Identifier: MIT
// The Linux stand-in for Windows' profile reading: a settings file's bytes to text, and the
// lookup of one value in that text.
#include <string>
#include <string_view>

namespace platform::posix {

// The first `limit` bytes of a file as UTF-8 text. A byte-order mark names UTF-16LE, UTF-16BE
// or UTF-8; without one the whole text is UTF-8 when all of it is, else code page 932 (a file
// from a Japanese Windows machine). `cut` says that the file goes on beyond these bytes: the
// line the cut falls in is then dropped, so no value is read half.
std::string DecodeProfileBytes(std::string_view bytes, bool cut);

// The value of the key in the first section of that name, as Windows' profile functions read
// it: a CR, an LF or any run of them ends a line; section and key names compare without regard
// to case; a line "[name]" (up to its last "]") begins a section, a "[" line without "]" does
// not; ";" begins a comment line; the first of two equal keys wins; the value is the text after
// the first "=", without the profile spaces around it, ended by a NUL, with one pair of
// enclosing quote marks removed. Empty when the section or the key is missing.
std::string LookUpProfileValue(std::string_view text, std::string_view section,
                               std::string_view key);

}  // namespace platform::posix
