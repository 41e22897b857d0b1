#pragma once
// SPDX-License-Identifier: MIT
// Drive letters for tests, of kinds no test machine has (a network drive whose server is
// gone, a CD drive without a disc): each letter's kind, label and remote name as scripted, and
// a count of what was asked about each root. A held root does not answer its kind until the
// test releases it, as a drive whose server stopped; the questions come from the waits'
// threads, so the counts are kept under a lock.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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
  ~ScriptedDriveLetters() override { Release(); }
  void Add(char letter, Drive drive) { drives_[std::string(1, letter) + ":\\"] = std::move(drive); }
  void Hold(const std::string& root) {
    const std::lock_guard<std::mutex> held(lock_);
    held_.insert(root);
  }
  void Release() {
    const std::lock_guard<std::mutex> held(lock_);
    held_.clear();
    released_.notify_all();
  }

  std::uint32_t Letters() override {
    std::uint32_t letters = 0;
    for (const auto& [root, drive] : drives_) letters |= std::uint32_t{1} << (root[0] - 'A');
    return letters;
  }
  DriveKind KindOf(const std::string& root) override {
    std::unique_lock<std::mutex> held(lock_);
    ++kindQueries_[root];
    released_.wait(held, [&] { return !held_.contains(root); });
    return drives_.at(root).kind;
  }
  std::optional<std::string> LabelOf(const std::string& root) override {
    const std::lock_guard<std::mutex> held(lock_);
    ++labelQueries_[root];
    return drives_.at(root).label;
  }
  std::optional<std::string> ConnectionOf(const std::string& drive) override {
    const std::lock_guard<std::mutex> held(lock_);
    ++connectionQueries_[drive + "\\"];
    return drives_.at(drive + "\\").connection;
  }

  // What was asked about each root; Forget starts the counts afresh.
  std::map<std::string, int> KindQueries() { return Counts(kindQueries_); }
  std::map<std::string, int> LabelQueries() { return Counts(labelQueries_); }
  std::map<std::string, int> ConnectionQueries() { return Counts(connectionQueries_); }
  void Forget() {
    const std::lock_guard<std::mutex> held(lock_);
    kindQueries_.clear();
    labelQueries_.clear();
    connectionQueries_.clear();
  }

 private:
  std::map<std::string, int> Counts(const std::map<std::string, int>& counts) {
    const std::lock_guard<std::mutex> held(lock_);
    return counts;
  }

  std::map<std::string, Drive> drives_;
  std::mutex lock_;
  std::condition_variable released_;
  std::set<std::string> held_;
  std::map<std::string, int> kindQueries_;
  std::map<std::string, int> labelQueries_;
  std::map<std::string, int> connectionQueries_;
};

}  // namespace quandor::test
