#pragma once
// SPDX-License-Identifier: MIT
// The texts of the design tables (UTF-8) as Qt text.
#include <QString>
#include <string_view>

namespace quandor::qtui {

inline QString DesignText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quandor::qtui
