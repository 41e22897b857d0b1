// SPDX-License-Identifier: MIT
#include "platform/TempFileNames.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kSuffix = ".tmp";

// Reads a run of decimal digits at the front of text and removes it.
std::optional<unsigned long> TakeNumber(std::string_view& text) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

}  // namespace

std::string TempFileName(const std::string& target, unsigned long processId) {
  return target + "." + std::to_string(processId) + std::string(kSuffix);
}

std::optional<unsigned long> TempFileProcess(std::string_view base, std::string_view name) {
  if (!name.starts_with(base) || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_prefix(base.size());
  name.remove_suffix(kSuffix.size());
  if (!name.starts_with('.')) return std::nullopt;
  name.remove_prefix(1);
  const auto pid = TakeNumber(name);
  if (!pid) return std::nullopt;
  if (name.starts_with('-')) {
    name.remove_prefix(1);
    if (!TakeNumber(name)) return std::nullopt;
  }
  if (!name.empty()) return std::nullopt;
  return pid;
}

}  // namespace platform
