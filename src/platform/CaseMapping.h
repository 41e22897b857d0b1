#pragma once
// The system's own case mapping, by which Windows compares file names without regard to case.
namespace platform {

// The simple (one character to one character) upper-case form of a Unicode scalar value;
// characters without one, and values that are not scalars, are their own form.
// Windows: the system's upper-casing (LCMapStringEx, invariant locale). Linux: the table
// generated at build time from the Unicode character database.
char32_t SimpleUpperCase(char32_t c);

}  // namespace platform
