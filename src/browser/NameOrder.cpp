// SPDX-License-Identifier: MIT
#include "browser/NameOrder.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>

#include "common/TextRules.h"
#include "platform/CaseMapping.h"
#include "platform/Utf8.h"

namespace quandor {
namespace {

constexpr char32_t kByteMark = 0xDC00;  // a byte b that is not UTF-8 stands as kByteMark + b

unsigned char ByteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

char AsciiFold(unsigned char c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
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
  const char32_t c = TakeUtf8(text.substr(pos), length);
  pos += length;
  return c == kNotUtf8 ? kByteMark + lead : c;
}

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(AsciiFold(static_cast<unsigned char>(c)));
  const char32_t upper = platform::SimpleUpperCase(c);
  return upper < 0x80 ? static_cast<unsigned char>(AsciiFold(static_cast<unsigned char>(upper)))
                      : upper;
}

namespace {

// Eight bytes of text, in memory order, however they are aligned.
std::uint64_t Load8(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Eight ASCII bytes with their capitals written small, all at once: a byte's high bit, free
// in ASCII, shows whether it lies in 'A'..'Z', and moves down to the 0x20 that makes it small.
std::uint64_t FoldAscii8(std::uint64_t word) {
  const std::uint64_t fromA = word + (0x80 - 'A') * kEachByte;      // high bit: byte >= 'A'
  const std::uint64_t pastZ = word + (0x80 - 'Z' - 1) * kEachByte;  // high bit: byte > 'Z'
  return word | (((fromA & ~pastZ) & kHighBits) >> 2);
}

// The well-formed character of two or three bytes at `pos` (advanced past it), or 0 when the
// bytes there are something else, which NextCodePoint then reads.
char32_t TwoOrThreeByteCharacter(std::string_view text, std::size_t& pos) {
  const unsigned char lead = ByteAt(text, pos);
  if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < text.size()) {
    const unsigned char next = ByteAt(text, pos + 1);
    if ((next & 0xC0) != 0x80) return 0;
    pos += 2;
    return (static_cast<char32_t>(lead & 0x1F) << 6) | (next & 0x3F);
  }
  if (lead >= 0xE0 && lead <= 0xEF && pos + 2 < text.size()) {
    const unsigned char second = ByteAt(text, pos + 1);
    const unsigned char third = ByteAt(text, pos + 2);
    if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // a surrogate
    pos += 3;
    return (static_cast<char32_t>(lead & 0x0F) << 12) |
           (static_cast<char32_t>(second & 0x3F) << 6) | (third & 0x3F);
  }
  return 0;
}

// The pages (256 characters) of the Basic Multilingual Plane in which every character is its
// own fold, asked of the system once.
const std::bitset<256>& CaselessPages() {
  static const std::bitset<256> pages = [] {
    std::bitset<256> caseless;
    for (char32_t page = 0; page < 256; ++page) caseless[page] = platform::CaselessPage(page << 8);
    return caseless;
  }();
  return pages;
}

// Appends the key of the name's first characters, as many as give at least `enough` bytes of
// key (all of them for a shorter key): a prefix of the whole key.
void AppendKeyPrefix(std::string_view name, std::string& key, std::size_t enough) {
  // Written in place: a byte of the name gives at most three of key (a byte that is not
  // UTF-8 stands in three), and the key ends within one character (four bytes) of `enough`.
  const std::bitset<256>& caseless = CaselessPages();
  const std::size_t base = key.size();
  std::size_t room = name.size() * 3;
  if (enough < room) room = std::min(room, enough + 4);
  key.resize(base + room);
  char* const begin = key.data() + base;
  char* out = begin;
  for (std::size_t pos = 0; pos < name.size() && static_cast<std::size_t>(out - begin) < enough;) {
    const unsigned char byte = ByteAt(name, pos);
    if (byte < 0x80) {
      // A run of ASCII, the whole of most names, found and folded eight bytes at a time (one
      // byte of key each), without a branch on the case of any letter.
      const std::size_t left = enough - static_cast<std::size_t>(out - begin);
      const std::size_t limit = left < name.size() - pos ? pos + left : name.size();
      std::size_t end = pos;
      while (end + 8 <= limit && (Load8(name.data() + end) & kHighBits) == 0) end += 8;
      while (end < limit && ByteAt(name, end) < 0x80) ++end;
      for (; pos + 8 <= end; pos += 8, out += 8) {
        const std::uint64_t folded = FoldAscii8(Load8(name.data() + pos));
        std::memcpy(out, &folded, sizeof folded);
      }
      for (; pos < end; ++pos) *out++ = AsciiFold(ByteAt(name, pos));
      continue;
    }
    const std::size_t start = pos;
    char32_t c = TwoOrThreeByteCharacter(name, pos);
    if (c == 0) c = NextCodePoint(name, pos);
    // Most characters beyond ASCII (kana, kanji) are their own fold: copy their bytes.
    const bool own = c < 0x10000 && caseless[c >> 8];
    const char32_t folded = own ? c : FoldCase(c);
    if (folded == c && pos - start > 1) {
      for (std::size_t i = start; i < pos; ++i) *out++ = name[i];
    } else {
      out = WriteUtf8(folded, out);
    }
  }
  key.resize(base + static_cast<std::size_t>(out - begin));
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
  // Eight bytes at a time first: paths of one folder share a long head.
  for (std::uint64_t x = 0, y = 0; start + 8 <= common; start += 8) {
    std::memcpy(&x, a.data() + start, 8);
    std::memcpy(&y, b.data() + start, 8);
    if (x != y) break;
  }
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
