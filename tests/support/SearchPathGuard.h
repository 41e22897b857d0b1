#pragma once
// SPDX-License-Identifier: MIT
// Replaces PATH for one test and puts the old value back afterwards (Linux tests only).
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace quandor::test {

class SearchPathGuard {
 public:
  explicit SearchPathGuard(const std::string& path) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~SearchPathGuard() {
    if (old_) {
      ::setenv("PATH", old_->c_str(), 1);
    } else {
      ::unsetenv("PATH");
    }
  }
  SearchPathGuard(const SearchPathGuard&) = delete;
  SearchPathGuard& operator=(const SearchPathGuard&) = delete;

 private:
  std::optional<std::string> old_;
};

// Writes a small shell script and marks it executable; returns its path.
inline std::string WriteScript(const std::filesystem::path& file, const std::string& body) {
  std::filesystem::create_directories(file.parent_path());
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    std::fputs(("#!/bin/sh\n" + body + "\n").c_str(), out);
    std::fclose(out);
  }
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_all | perms::group_read | perms::group_exec);
  return file.string();
}

}  // namespace quandor::test
