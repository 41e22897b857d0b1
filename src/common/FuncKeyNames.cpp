#include "common/FuncKeyNames.h"

#include "common/Text.h"

namespace quandor {

std::string ValueLabel(const std::string& entry) {
  if (Trim(entry).empty()) return " 未登録";
  return " " + entry;
}

}  // namespace quandor
