#pragma once
// SPDX-License-Identifier: MIT
// The rules the program reads and writes its own texts by: trimming, whole numbers, digit
// groups. Text is UTF-8 in std::string.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quandor {

// Removes leading and trailing ASCII spaces, the way the program trims box and table texts.
std::string Trim(std::string_view text);

// Like Trim, but also removes the full-width space U+3000 that a Japanese input method types.
std::string TrimWide(std::string_view text);

// Reads a whole number in the signed 16-bit range the way a box text is read: spaces
// (ASCII and U+3000) around it ignored, an optional sign, decimal digits. Full-width digits
// and the full-width plus and minus count as their ASCII forms. Anything else: nullopt.
std::optional<int16_t> ParseWhole16(std::string_view text);

// Decimal digits grouped in threes with the given separator ("#,0").
std::string GroupThousands(long long value, std::string_view separator);

}  // namespace quandor
