#include "mainwindow/Wildcard.h"

#include "common/Text.h"
#include "mainwindow/NameOrder.h"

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
    if (g < glob.size()) {
      const std::size_t length = CharLength(glob[g]);
      if (name.compare(n, length, glob.substr(g, length)) == 0) {
        g += length;
        n += length;
        continue;
      }
    }
    if (starGlob == std::string_view::npos) return false;
    g = starGlob + 1;
    starName += CharLength(name[starName]);
    n = starName;
  }
  while (g < glob.size() && glob[g] == '*') ++g;
  return g == glob.size();
}

// The stem of a pattern that ended in ".": the name matches it with the stem's last "*", if
// it ends in one, taking in no dot (that "*" stops before the name's last dot).
bool StemMatch(std::string_view stem, std::string_view name) {
  if (!stem.ends_with('*')) return GlobMatch(stem, name);
  while (stem.ends_with('*')) stem.remove_suffix(1);
  const std::size_t dot = name.rfind('.');
  std::size_t end = dot == std::string_view::npos ? 0 : dot + 1;
  while (true) {
    if (GlobMatch(stem, name.substr(0, end))) return true;
    if (end == name.size()) return false;
    end += CharLength(name[end]);
  }
}

}  // namespace

FilePattern::FilePattern(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string piece = Trim(text.substr(start, end - start));
    start = end + 1;
    if (piece.empty()) continue;
    Part part;
    part.glob = NameKey(piece);
    if (piece.size() >= 2 && piece.ends_with(".*")) {
      part.kind = Kind::AlsoWithoutDot;
      part.withoutDot = NameKey(std::string_view(piece).substr(0, piece.size() - 2));
    } else if (piece.ends_with('.')) {
      part.kind = Kind::OnlyWithoutDot;
      std::string_view stem = piece;
      while (stem.ends_with('.')) stem.remove_suffix(1);
      part.withoutDot = NameKey(stem);
    }
    parts_.push_back(std::move(part));
  }
}

bool FilePattern::Matches(std::string_view name) const {
  if (parts_.empty()) return false;
  thread_local std::string key;
  key.clear();
  AppendNameKey(name, key);
  return MatchesKey(key);
}

bool FilePattern::MatchesKey(std::string_view key) const {
  for (const Part& part : parts_) {
    switch (part.kind) {
      case Kind::Plain:
        if (GlobMatch(part.glob, key)) return true;
        break;
      case Kind::AlsoWithoutDot:
        if (GlobMatch(part.glob, key) || GlobMatch(part.withoutDot, key)) return true;
        break;
      case Kind::OnlyWithoutDot:
        if (GlobMatch(part.glob, key) || StemMatch(part.withoutDot, key)) return true;
        break;
    }
  }
  return false;
}

}  // namespace quandor
