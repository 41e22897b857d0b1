#pragma once
// How function-key entries are shown.
#include <string>

namespace quandor {

// The caption of a value label for a table entry: one space and the entry when the entry is
// not empty after trimming, else one space and "not registered".
std::string ValueLabel(const std::string& entry);

}  // namespace quandor
