// SPDX-License-Identifier: MIT
#include "platform/Paths.h"

#include <cerrno>

namespace platform {

PathStyle NativePathStyle() { return PathStyle::Posix; }
int ErrorNoSuchDrive() { return ENODEV; }
int ErrorPathNotFound() { return ENOENT; }
int ErrorInvalidName() { return EINVAL; }
int ErrorTimedOut() { return ETIMEDOUT; }

}  // namespace platform
