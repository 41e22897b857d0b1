// SPDX-License-Identifier: MIT
#include "platform/Clock.h"

#include <windows.h>

namespace platform {

SystemTime LocalTimeNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth,  now.wDayOfWeek, now.wDay,
          now.wHour, now.wMinute, now.wSecond,    now.wMilliseconds};
}

}  // namespace platform
