#pragma once
// File-name patterns matched as Windows matches them, without regard to case:
//   "*" any run of characters, "?" exactly one character;
//   "*.*" every name; a final ".*" may also stand for nothing ("abc.*" matches "abc",
//   "a.b.*" matches "a.b"); a final "." matches the name's last dot or its end, a "*" right
//   before it taking in no dot ("*." lists the names that have no extension, "a.b." matches
//   "a.b");
//   several patterns separated by ";" (spaces around each ignored) match a name when any
//   of them does. An empty pattern matches nothing.
// "*" and "?" are wildcards wherever they stand in a pattern, and match any character of a
// name, "*" and "?" included; a byte that is not UTF-8 is one character that only a wildcard
// or the same byte matches.
#include <string>
#include <string_view>
#include <vector>

namespace quandor {

class FilePattern {
 public:
  explicit FilePattern(std::string_view text);

  bool Matches(std::string_view name) const;
  // The same for a name already folded by AppendNameKey (NameOrder.h).
  bool MatchesKey(std::string_view key) const;
  // True when no part of the text can match anything (empty, or only ";" and spaces).
  bool MatchesNothing() const { return parts_.empty(); }

 private:
  enum class Kind { Plain, AlsoWithoutDot, OnlyWithoutDot };
  struct Part {
    Kind kind = Kind::Plain;
    std::string glob;        // folded, as a name key
    std::string withoutDot;  // folded; the glob without its final ".*" or dots
  };
  std::vector<Part> parts_;
};

}  // namespace quandor
