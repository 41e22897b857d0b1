// SPDX-License-Identifier: MIT
#include "browser/FileUrl.h"

#include "browser/PathRules.h"
#include "platform/HexDigits.h"

namespace quandor {
namespace {

// Turns the parts of a file URL into a local path. Scheme and host are compared without regard to
// ASCII case, then the path is percent-decoded and handed to NormalizeFolder; a failed check gives
// nullopt.
bool SameAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "%" and two hex digits is that byte; any other "%" stands for itself.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so a "%" among the last two characters is copied as it
    // stands. "%41" gives 4 * 16 + 1 = 65, "A".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = platform::HexDigitValue(text[i + 1]);
      const int low = platform::HexDigitValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        // The loop's own step passes the second digit. A decoded byte is not read again, so
        // "%2541" gives "%41".
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::optional<std::string> LocalPathOfFileUrl(std::string_view scheme, std::string_view host,
                                              std::string_view encodedPath) {
  if (!SameAscii(scheme, "file")) return std::nullopt;
  if (!host.empty() && !SameAscii(host, "localhost")) return std::nullopt;  // another machine
  const std::string path = PercentDecoded(encodedPath);
  // Looked for after decoding, since "%00" becomes a zero byte only there.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return NormalizeFolder(path, PathStyle::Posix);
}

}  // namespace quandor
