#include "mainwindow/NameOrder.h"

#include <algorithm>

namespace quandor {

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  }
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return 0xDC00 + lead;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return 0xDC00 + lead;
    }
    c = (c << 6) | (next & 0x3F);
  }
  pos += length;
  return c;
}

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x100 && c <= 0x17F) {
    // Pairs of capital and small letters; the run 0x139..0x148 and 0x179..0x17E are offset.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    if (c == 0x178) return 0xFF;
    return oddPairs ? ((c & 1) ? c + 1 : c) : (c | 1);
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
  return c;
}

int CompareNames(std::string_view a, std::string_view b) {
  // Identical leading bytes fold identically; start at the character holding the first
  // difference.
  std::size_t start = 0;
  const std::size_t common = std::min(a.size(), b.size());
  while (start < common && a[start] == b[start]) ++start;
  if (start == a.size() && start == b.size()) return 0;
  const auto continues = [](std::string_view s, std::size_t k) {
    return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
  };
  while (start > 0 && (continues(a, start) || continues(b, start))) --start;
  std::size_t i = start;
  std::size_t j = start;
  while (i < a.size() && j < b.size()) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[j]);
    char32_t ca;
    char32_t cb;
    if (x < 0x80 && y < 0x80) {
      ca = FoldCase(x);
      cb = FoldCase(y);
      ++i;
      ++j;
    } else {
      ca = FoldCase(NextCodePoint(a, i));
      cb = FoldCase(NextCodePoint(b, j));
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return a.compare(b) < 0 ? -1 : 1;
}

void SortNames(std::vector<std::string>& names) {
  if (std::is_sorted(names.begin(), names.end(), NameLess{})) return;
  std::sort(names.begin(), names.end(), NameLess{});
}

}  // namespace quandor

namespace quandor {

std::vector<std::size_t> MergeSorted(std::vector<std::string>& entries,
                                     std::vector<std::string> batch) {
  SortNames(batch);
  std::vector<std::size_t> moved(entries.size());
  std::vector<std::string> merged;
  merged.reserve(entries.size() + batch.size());
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < entries.size() || j < batch.size()) {
    // Equal texts: the entry already there stays first.
    const bool takeOld =
        j == batch.size() || (i < entries.size() && CompareNames(batch[j], entries[i]) >= 0);
    if (takeOld) {
      moved[i] = merged.size();
      merged.push_back(std::move(entries[i++]));
    } else {
      merged.push_back(std::move(batch[j++]));
    }
  }
  entries = std::move(merged);
  return moved;
}

}  // namespace quandor
