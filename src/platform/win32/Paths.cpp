// SPDX-License-Identifier: MIT
#include "platform/Paths.h"

#include <windows.h>

namespace platform {

PathStyle NativePathStyle() { return PathStyle::Windows; }
int ErrorNoSuchDrive() { return ERROR_INVALID_DRIVE; }
int ErrorPathNotFound() { return ERROR_PATH_NOT_FOUND; }
int ErrorInvalidName() { return ERROR_INVALID_NAME; }
int ErrorTimedOut() { return ERROR_TIMEOUT; }

}  // namespace platform
