#include "mainwindow/Wildcard.h"

#include "common/Text.h"
#include "mainwindow/NameOrder.h"

namespace quandor {
namespace {

std::u32string Folded(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out += FoldCase(NextCodePoint(text, pos));
  return out;
}

// "*" and "?" over folded characters; greedy with a return to the last star.
bool GlobMatch(const std::u32string& glob, const std::u32string& name) {
  std::size_t g = 0;
  std::size_t n = 0;
  std::size_t starGlob = std::u32string::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (g < glob.size() && (glob[g] == U'?' || glob[g] == name[n])) {
      ++g;
      ++n;
    } else if (g < glob.size() && glob[g] == U'*') {
      starGlob = g++;
      starName = n;
    } else if (starGlob != std::u32string::npos) {
      g = starGlob + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == U'*') ++g;
  return g == glob.size();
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
    part.glob = Folded(piece);
    if (piece.size() >= 2 && piece.ends_with(".*")) {
      part.kind = Kind::AlsoWithoutDot;
      part.withoutDot = Folded(std::string_view(piece).substr(0, piece.size() - 2));
    } else if (piece.ends_with('.')) {
      part.kind = Kind::OnlyWithoutDot;
      std::string_view stem = piece;
      while (stem.ends_with('.')) stem.remove_suffix(1);
      part.withoutDot = Folded(stem);
    }
    parts_.push_back(std::move(part));
  }
}

bool FilePattern::Matches(std::string_view name) const {
  if (parts_.empty()) return false;
  thread_local std::u32string folded;
  folded.clear();
  for (std::size_t pos = 0; pos < name.size();) folded += FoldCase(NextCodePoint(name, pos));
  const bool hasDot = name.find('.') != std::string_view::npos;
  for (const Part& part : parts_) {
    switch (part.kind) {
      case Kind::Plain:
        if (GlobMatch(part.glob, folded)) return true;
        break;
      case Kind::AlsoWithoutDot:
        if (GlobMatch(part.glob, folded)) return true;
        if (!hasDot && GlobMatch(part.withoutDot, folded)) return true;
        break;
      case Kind::OnlyWithoutDot:
        if (!hasDot && GlobMatch(part.withoutDot, folded)) return true;
        break;
    }
  }
  return false;
}

}  // namespace quandor
