#pragma once
// SPDX-License-Identifier: MIT
// File-name patterns matched as Windows matches them, without regard to case:
//   "*" any run of characters, "?" exactly one character;
//   a "." right before a "*" or at the end of the pattern matches a dot or the end of the
//   name, and a "*" right before such a dot never takes in the name's last dot (Windows'
//   DOS_DOT and DOS_STAR): "*.*" and "*.*.*" match every name, "abc.*" and "abc.*.*" match
//   "abc", "*." matches the names without a dot, "a.b." matches "a.b";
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
  // Whether the name matches, told from the name's own bytes where the pattern's plain text
  // meets only ASCII in it ("*.txt" against a name ending in ASCII, "abc*", "abc.*" against
  // an ASCII name), without folding it; Unknown where MatchesKey must decide.
  enum class Verdict { No, Yes, Unknown };
  Verdict QuickVerdict(std::string_view name) const;
  // True when no part of the text can match anything (empty, or only ";" and spaces).
  bool MatchesNothing() const { return parts_.empty(); }
  // True when every name matches ("*", "*.*", "*.*.*"), so no name needs matching.
  bool MatchesAll() const { return matchesAll_; }

 private:
  // A folded glob of "*", "?" and characters, with the shapes that need no general matching.
  struct Glob {
    enum class Shape { General, Any, Exact, Ending, Beginning };
    Glob() = default;
    explicit Glob(std::string key);
    bool Matches(std::string_view key) const;
    Verdict QuickVerdict(std::string_view name) const;
    std::string text;
    Shape shape = Shape::General;
  };
  // A place where a dot of the pattern stands for the end of the name: what comes before it
  // must match the whole name.
  struct End {
    Glob stem;  // the pattern before that dot, without the "*" right before it if there is one
    bool starBeforeDot = false;  // that "*" takes in the rest of the name after its last dot
    bool Matches(std::string_view key) const;
  };
  struct Part {
    Glob glob;              // folded, as a name key; every dot stands for a dot
    std::vector<End> ends;  // each dot that may stand for the end instead
  };
  std::vector<Part> parts_;
  bool matchesAll_ = false;  // a part matches every name
};

}  // namespace quandor
