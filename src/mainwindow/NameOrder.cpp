#include "mainwindow/NameOrder.h"

#include <algorithm>

#include "platform/CaseMapping.h"

namespace quandor {
namespace {

constexpr char32_t kByteMark = 0xDC00;  // a byte b that is not UTF-8 stands as kByteMark + b

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

char AsciiFold(unsigned char c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

constexpr std::size_t kHeadBytes = 16;

// Eight bytes of the key from `from` on, big-endian, zero-padded.
std::uint64_t HeadWord(std::string_view key, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t i = from; i < from + 8; ++i) {
    word = (word << 8) | (i < key.size() ? ByteAt(key, i) : 0);
  }
  return word;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const unsigned char lead = ByteAt(text, pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  }
  bool wellFormed = length != 0 && pos + length <= text.size();
  for (std::size_t i = 1; wellFormed && i < length; ++i) {
    const unsigned char next = ByteAt(text, pos + i);
    wellFormed = (next & 0xC0) == 0x80;
    c = (c << 6) | (next & 0x3F);
  }
  if (!wellFormed || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kByteMark + lead;
  }
  pos += length;
  return c;
}

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(AsciiFold(static_cast<unsigned char>(c)));
  const char32_t upper = platform::SimpleUpperCase(c);
  return upper < 0x80 ? static_cast<unsigned char>(AsciiFold(static_cast<unsigned char>(upper)))
                      : upper;
}

namespace {

// Appends the key of the name's first characters, as many as give at least `enough` bytes of
// key (all of them for a shorter key): a prefix of the whole key.
void AppendKeyPrefix(std::string_view name, std::string& key, std::size_t enough) {
  const std::size_t base = key.size();
  for (std::size_t pos = 0; pos < name.size() && key.size() - base < enough;) {
    const unsigned char byte = ByteAt(name, pos);
    if (byte < 0x80) {
      // A run of ASCII, the whole of most names, folded in one go (one byte of key each).
      const std::size_t wanted = pos + (enough - (key.size() - base));
      std::size_t end = pos + 1;
      while (end < name.size() && end < wanted && ByteAt(name, end) < 0x80) ++end;
      const std::size_t at = key.size();
      key.append(name.data() + pos, end - pos);
      // Without a branch: the case of random names would defeat its prediction.
      char* folded = key.data() + at;
      const std::size_t count = end - pos;
      for (std::size_t i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        folded[i] = static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
      }
      pos = end;
    } else {
      const std::size_t start = pos;
      const char32_t c = NextCodePoint(name, pos);
      const char32_t folded = FoldCase(c);
      // Most characters beyond ASCII (kana, kanji) are their own fold: copy their bytes.
      if (folded == c && pos - start > 1) {
        key.append(name.data() + start, pos - start);
      } else {
        AppendUtf8(folded, key);
      }
    }
  }
}

}  // namespace

void AppendNameKey(std::string_view name, std::string& key) {
  AppendKeyPrefix(name, key, std::numeric_limits<std::size_t>::max());
}

std::string NameKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  AppendNameKey(name, key);
  return key;
}

int CompareNames(std::string_view a, std::string_view b) {
  // Identical leading bytes fold identically; start at the character holding the first
  // difference. No sequence reaches past a byte that is not a continuation byte, so the
  // characters from there are the same as when read from the start.
  std::size_t start = 0;
  const std::size_t common = std::min(a.size(), b.size());
  while (start < common && a[start] == b[start]) ++start;
  if (start == a.size() && start == b.size()) return 0;
  const auto continues = [](std::string_view s, std::size_t k) {
    return k < s.size() && (ByteAt(s, k) & 0xC0) == 0x80;
  };
  while (start > 0 && (continues(a, start) || continues(b, start))) --start;
  std::size_t i = start;
  std::size_t j = start;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = FoldCase(NextCodePoint(a, i));
    const char32_t cb = FoldCase(NextCodePoint(b, j));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return a.compare(b) < 0 ? -1 : 1;
}

std::string_view KeyedNames::Fold(std::string_view name) {
  key_.clear();
  AppendNameKey(name, key_);
  return key_;
}

void KeyedNames::Keep(std::size_t place, std::string_view name) {
  key_.clear();
  AppendKeyPrefix(name, key_, kHeadBytes);
  Commit(place);
}

void KeyedNames::Commit(std::size_t place) {
  entries_.push_back(Entry{{HeadWord(key_, 0), HeadWord(key_, 8)}, place});
}

std::vector<std::size_t> KeyedNames::TakeOrder(const std::vector<std::string>& names,
                                               std::size_t limit) {
  const auto less = [&](const Entry& x, const Entry& y) {
    if (x.head[0] != y.head[0]) return x.head[0] < y.head[0];
    if (x.head[1] != y.head[1]) return x.head[1] < y.head[1];
    // Equal heads: the keys' first sixteen bytes (or the whole of a shorter key) are the same.
    return CompareNames(names[x.place], names[y.place]) < 0;
  };
  if (entries_.size() > limit) {
    std::nth_element(entries_.begin(), entries_.begin() + limit, entries_.end(), less);
    entries_.resize(limit);
  }
  if (!std::is_sorted(entries_.begin(), entries_.end(), less)) {
    std::sort(entries_.begin(), entries_.end(), less);
  }
  std::vector<std::size_t> order;
  order.reserve(entries_.size());
  for (const Entry& entry : entries_) order.push_back(entry.place);
  entries_.clear();
  return order;
}

std::vector<std::size_t> NameOrderOf(const std::vector<std::string>& names, std::size_t limit) {
  KeyedNames keyed;
  keyed.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) keyed.Keep(i, names[i]);
  return keyed.TakeOrder(names, limit);
}

void SortNames(std::vector<std::string>& names, std::size_t limit) {
  const std::vector<std::size_t> order = NameOrderOf(names, limit);
  std::vector<std::string> sorted;
  sorted.reserve(order.size());
  for (const std::size_t place : order) sorted.push_back(std::move(names[place]));
  names = std::move(sorted);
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
