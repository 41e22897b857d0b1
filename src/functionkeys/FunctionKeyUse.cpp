// SPDX-License-Identifier: MIT
#include "functionkeys/FunctionKeyUse.h"

#include "common/FuncKeyNames.h"
#include "platform/Keyboard.h"

namespace quandor {

FunctionKeyUse UseOfFunctionKey(int keyCode, int shift, AltFunctionKeys alt) {
  if (keyCode < kKeyF1 || keyCode > kKeyF12) return FunctionKeyUse::NotAFunctionKey;
  if ((shift & kAltMask) == 0) return FunctionKeyUse::Command;
  if (keyCode == kKeyF4) return FunctionKeyUse::SystemClose;
  return alt == AltFunctionKeys::Program ? FunctionKeyUse::Command : FunctionKeyUse::System;
}

FunctionKeyUse UseOfFunctionKey(int keyCode, int shift) {
  return UseOfFunctionKey(keyCode, shift,
                          platform::SystemOwnsAltFunctionKeys() ? AltFunctionKeys::System
                                                                : AltFunctionKeys::Program);
}

}  // namespace quandor
