#pragma once
// SPDX-License-Identifier: MIT
// The key codes and shift states the key handlers receive: the platform's virtual-key codes,
// which both front-ends hand to the core.
namespace quandor {

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;  // also the character code that Enter types
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;
// The digits and the letters are their characters: '0'..'9', 'A'..'Z'.
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF4 = 115;
inline constexpr int kKeyF10 = 121;
inline constexpr int kKeyF12 = 123;

// The shift state bits.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace quandor
