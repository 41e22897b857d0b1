// SPDX-License-Identifier: MIT
#include "common/TextRules.h"

namespace quandor {
namespace {

// Trims texts, reads 16-bit whole numbers from them and groups digits for display. Both trims and
// ParseWhole16 go through TrimView, which narrows a view of the caller's bytes and copies nothing.
// ParseWhole16 then folds full-width signs and digits to ASCII with TakeFullWidth before it checks
// the sign, digits and range. No state is kept between calls.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000

std::string_view TrimView(std::string_view text, bool wide) {
  // Removes one space per pass, so mixed runs of ASCII and full-width spaces go too; a text of
  // spaces alone ends up empty.
  for (;;) {
    if (!text.empty() && text.front() == ' ') {
      text.remove_prefix(1);
    } else if (wide && text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (!text.empty() && text.back() == ' ') {
      text.remove_suffix(1);
    } else if (wide && text.ends_with(kIdeographicSpace)) {
      text.remove_suffix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  return text;
}

// Full-width forms U+FF0B (plus), U+FF0D (minus), U+FF10..U+FF19 (digits) are EF BC xx.
bool TakeFullWidth(std::string_view& text, char& ascii) {
  if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xEF ||
      static_cast<unsigned char>(text[1]) != 0xBC) {
    return false;
  }
  const auto third = static_cast<unsigned char>(text[2]);
  if (third >= 0x90 && third <= 0x99) {
    ascii = static_cast<char>('0' + (third - 0x90));
  } else if (third == 0x8B) {
    ascii = '+';
  } else if (third == 0x8D) {
    ascii = '-';
  } else {
    return false;
  }
  // Consumed only on a match; after a false return the caller still has the whole text and takes
  // one byte itself.
  text.remove_prefix(3);
  return true;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(TrimView(text, false)); }

std::string TrimWide(std::string_view text) { return std::string(TrimView(text, true)); }

std::optional<int16_t> ParseWhole16(std::string_view text) {
  text = TrimView(text, true);
  std::string ascii;
  while (!text.empty()) {
    char c = 0;
    if (TakeFullWidth(text, c)) {
      ascii.push_back(c);
    } else {
      // Bytes of other multi-byte characters pass through here and fail the digit check below.
      ascii.push_back(text.front());
      text.remove_prefix(1);
    }
  }
  std::size_t pos = 0;
  bool negative = false;
  if (pos < ascii.size() && (ascii[pos] == '+' || ascii[pos] == '-')) {
    negative = ascii[pos] == '-';
    ++pos;
  }
  if (pos == ascii.size()) return std::nullopt;
  long value = 0;
  for (; pos < ascii.size(); ++pos) {
    const char c = ascii[pos];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // 32768 must pass for the sake of "-32768"; without a sign the range check below rejects it.
    // Stopping here also keeps long digit strings from overflowing value.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

std::string GroupThousands(long long value, std::string_view separator) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Counts the digits still to come: 1234567 gets separators with 6 and 3 left, giving
    // "1,234,567". The sign is added last, so -123 gets none.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

}  // namespace quandor
