// SPDX-License-Identifier: MIT
#include "common/ScreenText.h"

#include <algorithm>
#include <cstddef>

#include "platform/Utf8.h"

namespace quandor {
namespace {

// Full-width characters (and the wide forms of the East Asian scripts) take two columns;
// half-width katakana, like every other character, one.
int Columns(char32_t c) {
  // A byte that is not UTF-8 still takes one column, so broken text is measured and laid out like
  // the rest.
  if (c == kNotUtf8) return 1;
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                    (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                    (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

bool BreaksAfter(char32_t c) { return c == U'\\' || c == U'/' || c == U' '; }

// One row of the laid-out text: its bytes in the source.
struct Row {
  // Byte offsets, end exclusive; the line break that ends a source line belongs to no row.
  std::size_t begin = 0, end = 0;
};

// The rows of the text, as FitText breaks its lines.
std::vector<Row> Rows(std::string_view text, int columns) {
  std::vector<Row> rows;
  std::size_t at = 0;
  while (true) {
    // One line: up to its end or the text's.
    std::size_t lineEnd = text.find_first_of("\r\n", at);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::size_t rowBegin = at;
    int used = 0;
    std::size_t lastBreak = std::string_view::npos;  // just after a break character
    int usedAtBreak = 0;
    for (std::size_t i = at; i < lineEnd;) {
      std::size_t length = 1;
      const char32_t c = TakeUtf8(text.substr(i, lineEnd - i), length);
      const int width = Columns(c);
      // The test on i puts at least one character in each row, so the loop moves on even when a
      // character is wider than the room.
      if (used + width > columns && i > rowBegin) {
        // With 10 columns, "abcdef\ghijk" breaks after the "\", since 7 * 2 >= 10, and "ghi"
        // carries 3 columns into the next row. "ab\cdefghijk" has its break at column 3, less than
        // half, so it is cut after the tenth character.
        if (lastBreak != std::string_view::npos && usedAtBreak * 2 >= columns) {
          rows.push_back({rowBegin, lastBreak});
          rowBegin = lastBreak;
          used -= usedAtBreak;
        } else {
          rows.push_back({rowBegin, i});
          rowBegin = i;
          used = 0;
        }
        // The old break now lies at or before the new row's start; kept, it could yield an empty
        // row and a wrong count.
        lastBreak = std::string_view::npos;
      }
      used += width;
      i += length;
      if (BreaksAfter(c)) {
        lastBreak = i;
        usedAtBreak = used;
      }
    }
    rows.push_back({rowBegin, lineEnd});
    // The test comes after the push, so an empty text gives one empty row and a text ending in a
    // line break gives a last empty one.
    if (lineEnd == text.size()) break;
    at = lineEnd + (text.compare(lineEnd, 2, "\r\n") == 0 ? 2 : 1);
  }
  return rows;
}

std::string Joined(const std::vector<std::string_view>& rows) {
  std::string out;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) out += '\r';
    out.append(rows[r]);
  }
  return out;
}

}  // namespace

TextRoom BoxRoom(int workWidth, int workHeight, int digitWidth, int lineHeight, int reserved) {
  constexpr int kMessageColumns = 60;
  // A work area 2560 wide with digits 8 wide gives 2560 / 4 / 8 = 80 columns; 1280 would give 40
  // and is raised to 60. The inner max keeps a zero font measure from dividing by zero.
  return {std::max(kMessageColumns, workWidth / 4 / std::max(1, digitWidth)),
          std::max(3, (workHeight - reserved) / std::max(1, lineHeight) / 2)};
}

TextRoom TipRoom(int workWidth, int workHeight, int digitWidth, int lineHeight) {
  // The floors of 2 columns and 3 lines are the ones FitText applies: room for one full-width
  // character, and for a head row, the mark and a tail row.
  return {std::max(2, workWidth / 2 / std::max(1, digitWidth)),
          std::max(3, workHeight * 3 / 4 / std::max(1, lineHeight))};
}

std::string CutToFit(std::string_view text, TextRoom room) {
  // Uses the same floors as FitText, so both count the same rows. Only the count matters here: a
  // long line that wraps within the room keeps its original form.
  if (Rows(text, std::max(room.columns, 2)).size() <= static_cast<std::size_t>(std::max(room.lines, 3))) {
    return std::string(text);
  }
  return FitText(text, room);
}

std::string FitText(std::string_view text, TextRoom room) {
  const int columns = std::max(room.columns, 2);
  const std::size_t lines = static_cast<std::size_t>(std::max(room.lines, 3));
  const std::vector<Row> rows = Rows(text, columns);
  bool broken = false;  // whether a line had to be broken into rows
  // A row that starts right after CR or LF is a new source line; any other start means a long line
  // was broken. Row 0 is skipped because nothing precedes it.
  for (std::size_t r = 1; r < rows.size() && !broken; ++r) {
    const char before = text[rows[r].begin - 1];
    broken = before != '\r' && before != '\n';
  }
  // Returned before any joining, so the text's own line ends survive; Joined would turn each
  // "\r\n" into "\r".
  if (rows.size() <= lines && !broken) return std::string(text);
  auto row = [&](std::size_t r) { return text.substr(rows[r].begin, rows[r].end - rows[r].begin); };
  std::vector<std::string_view> shown;
  if (rows.size() <= lines) {
    for (std::size_t r = 0; r < rows.size(); ++r) shown.push_back(row(r));
    return Joined(shown);
  }
  // The cut mark takes a row of its own between the first and the last rows.
  const std::size_t head = (lines - 1) / 2;
  const std::size_t tail = lines - 1 - head;
  for (std::size_t r = 0; r < head; ++r) shown.push_back(row(r));
  shown.push_back(kCutMark);
  for (std::size_t r = rows.size() - tail; r < rows.size(); ++r) shown.push_back(row(r));
  return Joined(shown);
}

std::string CopiedBoxText(std::string_view title, std::string_view text,
                          const std::vector<std::string>& buttons) {
  constexpr std::string_view kRule = "---------------------------\r\n";
  std::string body;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      body += "\r\n";
      // Skips the LF of a CR LF pair, which would otherwise come out as two line ends.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      body += text[i];
    }
  }
  std::string captions;
  for (const std::string& button : buttons) {
    for (std::size_t i = 0; i < button.size(); ++i) {
      // Steps over the "&" and copies what follows unexamined: "&Yes" gives "Yes", "A&&B" gives
      // "A&B", and a lone "&" at the end stays.
      if (button[i] == '&' && i + 1 < button.size()) ++i;  // "&&" stands for one "&"
      captions += button[i];
    }
    captions += "   ";
  }
  std::string out;
  out.append(kRule).append(title).append("\r\n").append(kRule);
  out.append(body).append("\r\n").append(kRule);
  out.append(captions).append("\r\n").append(kRule);
  return out;
}

}  // namespace quandor
