#pragma once
// SPDX-License-Identifier: MIT
// How a text of any length is shown in a message box or a tooltip that must fit the screen,
// and what Ctrl+C in a box copies. Both front-ends' box services and tips follow these rules.
#include <string>
#include <string_view>
#include <vector>

namespace quandor {

// The room a box or a tip has on the screen for its text: columns are the widths of a
// half-width character (a full-width character takes two), lines the rows of text.
struct TextRoom {
  int columns = 0;
  int lines = 0;
};

// The room of a message box on a screen, from what the box service measures in pixels there:
// the work area, the width of the digit "0" and the height of a line in the box's font, and the
// height the box's title bar and buttons take. A quarter of the width, but never less than the
// 60 columns every message of the program's own takes on one row (a box wraps those itself),
// and half the height left: the box wraps the rows at a width of its own, which may break each
// row once more, and even then it fits.
TextRoom BoxRoom(int workWidth, int workHeight, int digitWidth, int lineHeight, int reserved);

// The room of a tooltip on a screen: half the work area's width (the tip wraps its lines there)
// and three quarters of its height.
TextRoom TipRoom(int workWidth, int workHeight, int digitWidth, int lineHeight);

// The ellipsis that stands for the part of a text left out.
inline constexpr std::string_view kCutMark = "…";

// The text laid out for its room. Each line (ended by "\r", "\n" or "\r\n") longer than the
// room's columns is broken into rows, after the last "\", "/" or space that keeps a row at least
// half full, else after the last character that fits; no character is split. When the rows are
// more than the room's lines, the middle is cut: the first rows, kCutMark, and the last rows,
// together within the lines. Rows are joined by "\r", the box's line break. A text that fits
// comes back as it is.
std::string FitText(std::string_view text, TextRoom room);

// For a control that wraps long lines itself (a tooltip): the text as it is when its rows, as
// FitText breaks them, are at most the room's lines; else FitText's cut text.
std::string CutToFit(std::string_view text, TextRoom room);

// What Ctrl+C copies from a box, as Windows' boxes give it: the title, the whole text (never the
// cut one) and the buttons' captions without their "&", between dashed rules, with CR LF line
// ends.
std::string CopiedBoxText(std::string_view title, std::string_view text,
                          const std::vector<std::string>& buttons);

}  // namespace quandor
