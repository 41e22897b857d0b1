#pragma once
// SPDX-License-Identifier: MIT
// The drive letter that scripts/test maps onto a network server that has stopped
// (QUANDOR_STOPPED_SHARE, such as "N:"; Windows tests under Wine), or 0 when none is. A test
// that looks for a readable drive by trying the letters passes it by: asking it would wait
// without end, as it would on a machine with such a drive.
#include <cstdlib>

namespace quandor::test {

inline char StoppedShareLetter() {
  const char* letter = std::getenv("QUANDOR_STOPPED_SHARE");
  return letter && *letter ? letter[0] : '\0';
}

}  // namespace quandor::test
