#pragma once
// SPDX-License-Identifier: MIT
// Drive letters for tests, of kinds no test machine has (a network drive whose server is
// gone, a CD drive without a disc): each letter's kind, label and remote name as scripted, and
// a count of what was asked about each root.
#include <map>
#include <optional>
#include <string>

#include "browser/DriveLetters.h"

namespace quandor::test {

class ScriptedDriveLetters : public DriveLetterSystem {
 public:
  struct Drive {
    DriveKind kind = DriveKind::Fixed;
    std::optional<std::string> label;
    std::optional<std::string> connection;
  };
  void Add(char letter, Drive drive) { drives_[std::string(1, letter) + ":\\"] = std::move(drive); }

  std::uint32_t Letters() override {
    std::uint32_t letters = 0;
    for (const auto& [root, drive] : drives_) letters |= std::uint32_t{1} << (root[0] - 'A');
    return letters;
  }
  DriveKind KindOf(const std::string& root) override { return drives_.at(root).kind; }
  std::optional<std::string> LabelOf(const std::string& root) override {
    ++labelQueries[root];
    return drives_.at(root).label;
  }
  std::optional<std::string> ConnectionOf(const std::string& drive) override {
    ++connectionQueries[drive + "\\"];
    return drives_.at(drive + "\\").connection;
  }

  std::map<std::string, int> labelQueries;       // by root
  std::map<std::string, int> connectionQueries;  // by root

 private:
  std::map<std::string, Drive> drives_;
};

}  // namespace quandor::test
