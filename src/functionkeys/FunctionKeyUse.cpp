// SPDX-License-Identifier: MIT
#include "functionkeys/FunctionKeyUse.h"

#include "common/FuncKeyNames.h"

namespace quandor {

FunctionKeyUse UseOfFunctionKey(int keyCode, int shift) {
  if (keyCode < kKeyF1 || keyCode > kKeyF12) return FunctionKeyUse::NotAFunctionKey;
  if ((shift & kAltMask) == 0) return FunctionKeyUse::Command;
  return keyCode == kKeyF4 ? FunctionKeyUse::SystemClose : FunctionKeyUse::System;
}

}  // namespace quandor
