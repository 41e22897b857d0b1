#include "support/PlatformFacts.h"

#include "common/StampDate.h"

namespace quandor::test {

std::uint64_t FileTimeCount(int year, int month, int day, int hour, int minute, int second,
                            int milliseconds) {
  constexpr long long kUnixEpochAsFileTime = 116'444'736'000'000'000LL;
  const long long seconds = SecondsFromStamp(StampDate{year, month, day, hour, minute, second});
  return static_cast<std::uint64_t>(seconds * 10'000'000LL + kUnixEpochAsFileTime +
                                    milliseconds * 10'000LL);
}

}  // namespace quandor::test
