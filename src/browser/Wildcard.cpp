// SPDX-License-Identifier: MIT
#include "browser/Wildcard.h"

#include "common/TextRules.h"
#include "browser/NameOrder.h"

namespace quandor {
namespace {

// Keys are well-formed UTF-8, so a character's length follows from its first byte.
std::size_t CharLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// "*" and "?" over the characters of two keys; greedy with a return to the last star. A
// wildcard of the glob is always a wildcard, whatever the name holds at that place.
bool GlobMatch(std::string_view glob, std::string_view name) {
  std::size_t g = 0;
  std::size_t n = 0;
  std::size_t starGlob = std::string_view::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (g < glob.size() && glob[g] == '*') {
      starGlob = g++;
      starName = n;
      continue;
    }
    if (g < glob.size() && glob[g] == '?') {
      ++g;
      n += CharLength(name[n]);
      continue;
    }
    // Byte by byte: equal lead bytes start characters of the same length, and a
    // continuation byte is never a wildcard, so this matches whole characters.
    if (g < glob.size() && glob[g] == name[n]) {
      ++g;
      ++n;
      continue;
    }
    if (starGlob == std::string_view::npos) return false;
    g = starGlob + 1;
    starName += CharLength(name[starName]);
    n = starName;
  }
  while (g < glob.size() && glob[g] == '*') ++g;
  return g == glob.size();
}

bool OnlyStars(std::string_view glob) {
  return !glob.empty() && glob.find_first_not_of('*') == std::string_view::npos;
}

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

// A dot that may stand for the end of the name: right before a "*", or the pattern's last.
bool IsEndDot(std::string_view key, std::size_t i) {
  return key[i] == '.' && (i + 1 == key.size() || key[i + 1] == '*');
}

// Stars separated by single dots ("*", "*.*", "*.**.*"): a name with fewer dots than the
// pattern has takes the end for the rest, one with more lets the first star take them.
bool MatchesEveryName(std::string_view piece) {
  if (!piece.starts_with('*') || !piece.ends_with('*')) return false;
  return piece.find_first_not_of("*.") == std::string_view::npos &&
         piece.find("..") == std::string_view::npos;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// True when ASCII `bytes` of a name fold to `key`, a folded text of the same length. ASCII
// bytes are whole characters wherever they stand, and fold one to one.
bool AsciiFoldsTo(std::string_view bytes, std::string_view key) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const auto folded = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    if (folded != key[i]) return false;
  }
  return true;
}

using Verdict = FilePattern::Verdict;

Verdict VerdictOf(bool matches) { return matches ? Verdict::Yes : Verdict::No; }

}  // namespace

FilePattern::Glob::Glob(std::string key) : text(std::move(key)) {
  const std::string_view body(text);
  if (OnlyStars(body)) {
    shape = Shape::Any;
  } else if (!HasWildcard(body)) {
    shape = Shape::Exact;
  } else if (body.size() > 1 && body[0] == '*' && !HasWildcard(body.substr(1))) {
    shape = Shape::Ending;
  } else if (body.size() > 1 && body.back() == '*' &&
             !HasWildcard(body.substr(0, body.size() - 1))) {
    shape = Shape::Beginning;
  }
}

bool FilePattern::Glob::Matches(std::string_view key) const {
  const std::string_view body(text);
  switch (shape) {
    case Shape::Any: return true;
    case Shape::Exact:
      return key == body;
    case Shape::Ending:
      return key.ends_with(body.substr(1));
    case Shape::Beginning:
      return key.starts_with(body.substr(0, body.size() - 1));
    case Shape::General: break;
  }
  return GlobMatch(body, key);
}

// The key's first or last n bytes are the fold of the name's first or last n bytes when those
// are ASCII; the whole key is the name's fold, as long, when the name is all ASCII.
Verdict FilePattern::Glob::QuickVerdict(std::string_view name) const {
  const std::string_view body(text);
  switch (shape) {
    case Shape::Any:
      return Verdict::Yes;
    case Shape::Exact:
      if (!IsAscii(body) || !IsAscii(name)) return Verdict::Unknown;
      return VerdictOf(name.size() == body.size() && AsciiFoldsTo(name, body));
    case Shape::Ending:
    case Shape::Beginning: {
      const std::string_view part =
          shape == Shape::Ending ? body.substr(1) : body.substr(0, body.size() - 1);
      if (!IsAscii(part)) return Verdict::Unknown;
      if (name.size() < part.size()) {
        return IsAscii(name) ? Verdict::No : Verdict::Unknown;
      }
      const std::string_view bytes = shape == Shape::Ending ? name.substr(name.size() - part.size())
                                                            : name.substr(0, part.size());
      if (!IsAscii(bytes)) return Verdict::Unknown;
      return VerdictOf(AsciiFoldsTo(bytes, part));
    }
    case Shape::General:
      break;
  }
  return Verdict::Unknown;
}

bool FilePattern::End::Matches(std::string_view key) const {
  // A stem that ends in a star of its own takes in what that star before the dot would.
  if (!starBeforeDot || stem.text.ends_with('*')) return stem.Matches(key);
  // The star before the dot takes the name's end from somewhere after its last dot on.
  const std::size_t dot = key.rfind('.');
  std::size_t end = dot == std::string_view::npos ? 0 : dot + 1;
  while (true) {
    if (stem.Matches(key.substr(0, end))) return true;
    if (end == key.size()) return false;
    end += CharLength(key[end]);
  }
}

FilePattern::FilePattern(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string piece = Trim(text.substr(start, end - start));
    start = end + 1;
    if (piece.empty()) continue;
    Part part;
    const std::string key = NameKey(piece);
    part.glob = Glob(key);
    // A dot can stand for the end only where everything after it can match nothing: in the
    // pattern's closing run of stars and such dots.
    std::size_t tail = key.size();
    while (tail > 0 && (key[tail - 1] == '*' || IsEndDot(key, tail - 1))) --tail;
    for (std::size_t dot = tail; dot < key.size(); ++dot) {
      if (key[dot] != '.') continue;
      End atEnd;
      atEnd.starBeforeDot = dot > 0 && key[dot - 1] == '*';
      atEnd.stem = Glob(key.substr(0, atEnd.starBeforeDot ? dot - 1 : dot));
      part.ends.push_back(std::move(atEnd));
    }
    if (MatchesEveryName(piece)) matchesAll_ = true;
    parts_.push_back(std::move(part));
  }
}

bool FilePattern::Matches(std::string_view name) const {
  if (parts_.empty()) return false;
  if (const Verdict quick = QuickVerdict(name); quick != Verdict::Unknown) {
    return quick == Verdict::Yes;
  }
  thread_local std::string key;
  key.clear();
  AppendNameKey(name, key);
  return MatchesKey(key);
}

FilePattern::Verdict FilePattern::QuickVerdict(std::string_view name) const {
  if (matchesAll_) return Verdict::Yes;
  Verdict verdict = Verdict::No;
  const auto add = [&](Verdict one) {
    if (one == Verdict::Unknown) verdict = Verdict::Unknown;
    return one == Verdict::Yes;
  };
  for (const Part& part : parts_) {
    if (add(part.glob.QuickVerdict(name))) return Verdict::Yes;
    for (const End& atEnd : part.ends) {
      if (add(atEnd.starBeforeDot ? Verdict::Unknown : atEnd.stem.QuickVerdict(name))) {
        return Verdict::Yes;
      }
    }
  }
  return verdict;
}

bool FilePattern::MatchesKey(std::string_view key) const {
  if (matchesAll_) return true;
  for (const Part& part : parts_) {
    if (part.glob.Matches(key)) return true;
    for (const End& atEnd : part.ends) {
      if (atEnd.Matches(key)) return true;
    }
  }
  return false;
}

}  // namespace quandor
