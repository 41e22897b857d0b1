#pragma once
// SPDX-License-Identifier: MIT
// The value of one hex digit, either case, or -1 for any other character: what the escapes
// of a dropped URL ("%41") and of a drive label's link name ("\x41") are read with.
namespace platform {

constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace platform
