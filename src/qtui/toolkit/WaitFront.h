#pragma once
// SPDX-License-Identifier: MIT
// The Qt side of a wait on a volume (browser/VolumeWaits.h): the window repaints and runs its
// timers while the question runs, but takes no keys or clicks until it is over (they wait in
// the queue), and the wait cursor shows over the program's windows.
#include "browser/VolumeWaits.h"

namespace quandor::qtui {

VolumeWaits::Front QtWaitFront();

}  // namespace quandor::qtui
