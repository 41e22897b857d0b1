#pragma once
// SPDX-License-Identifier: MIT
// The environment of a real start, the same on both systems: the settings folder, the
// process's current folder, the keyboard's code and the local clock come from the platform;
// the program's folder and the services (volumes, boxes, starting a program) from the
// front-end that runs.
#include <string>

#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/StampDate.h"
#include "common/Volumes.h"
#include "mainwindow/WindowEnvironment.h"

namespace quandor {

// The present local date-time, to the second.
StampDate PresentLocalTime();

WindowEnvironment SystemEnvironment(const std::string& programDir, VolumeSource& volumes,
                                    MessageBoxService& messageBox, Launcher& launcher);

}  // namespace quandor
