#pragma once
// SPDX-License-Identifier: MIT
// The system's own case mapping, by which Windows compares file names without regard to case.
namespace platform {

// The simple (one character to one character) upper-case form of a Unicode scalar value;
// characters without one, and values that are not scalars, are their own form.
// Windows: the system's upper-casing (LCMapStringEx, invariant locale). Linux: the table
// generated at build time from the Unicode character database (posix/CaseTable.h), keeping
// only the mappings that fold back, as Windows keeps them; the Windows platform tests compile
// that table in and compare it with LCMapStringEx for every character.
char32_t SimpleUpperCase(char32_t c);

// True when every character of the 256 that share c's bits above the lowest eight is its own
// upper-case form (most pages of kana and kanji), so text in that page needs no lookup. May
// be false for such a page beyond the Basic Multilingual Plane.
bool CaselessPage(char32_t c);

}  // namespace platform
