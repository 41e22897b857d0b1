// SPDX-License-Identifier: MIT
// Decoding and looking up the settings file on Linux, by the rules Windows' profile functions
// follow (checked against Wine's, which the Windows tests run on).
#include "platform/posix/ProfileText.h"

#include <iconv.h>

#include <cerrno>

#include "platform/Utf8.h"
#include "platform/EscapedUtf16.h"
#include "platform/Profile.h"

namespace platform::posix {
namespace {

constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string_view TrimProfileSpace(std::string_view text) {
  const auto first = text.find_first_not_of(kProfileSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kProfileSpace);
  return text.substr(first, last - first + 1);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// UTF-16 code units to UTF-8; a lone surrogate U+DC80 to U+DCFF gives back the name byte it
// stands for, any other unpaired one becomes U+FFFD; an odd last byte is dropped.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    units += static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  }
  return FromEscapedUtf16(units);
}

// Code page 932 as Windows has it ("\" stays "\"); a byte it cannot decode becomes U+FFFD.
std::string DecodeCp932(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out += kReplacement;
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

// Drops what follows the last line end (the line a cut fell in).
std::string DropCutLine(std::string text) {
  const auto end = text.find_last_of(kLineEnds);
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace

std::string DecodeProfileBytes(std::string_view bytes, bool cut) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    const std::string text = DecodeUtf16(bytes.substr(2), bytes[0] == '\xFE');
    return cut ? DropCutLine(text) : text;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::string whole(bytes);
  if (cut) whole = DropCutLine(std::move(whole));  // CR and LF are never part of a CP932 pair
  if (quandor::IsValidUtf8(whole)) return whole;
  return DecodeCp932(whole);
}

std::string LookUpProfileValue(std::string_view text, std::string_view section,
                               std::string_view key) {
  bool inSection = false;
  while (!text.empty()) {
    const auto end = text.find_first_of(kLineEnds);
    std::string_view line = TrimProfileSpace(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (const auto close = line.rfind(']'); close != std::string_view::npos) {
        if (inSection) return {};  // only the first section of the name counts
        inSection = EqualNoCase(TrimProfileSpace(line.substr(1, close - 1)), section);
        continue;
      }
    }
    if (!inSection) continue;
    const auto equals = line.find('=');
    if (!EqualNoCase(TrimProfileSpace(line.substr(0, equals)), key)) continue;
    if (equals == std::string_view::npos) return {};
    std::string_view value = TrimProfileSpace(line.substr(equals + 1));
    value = value.substr(0, value.find('\0'));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
  }
  return {};
}

}  // namespace platform::posix
