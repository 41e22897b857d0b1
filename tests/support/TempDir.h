#pragma once
// SPDX-License-Identifier: MIT
// A fresh folder under the system's temporary folder, removed with everything in it.
#include <filesystem>
#include <string>

namespace quandor::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder's path as UTF-8 text.
  std::string str() const;
  // Writes a file (creating folders on the way) and returns its path as UTF-8 text.
  std::string Write(const std::string& relative, const std::string& content = "x") const;

 private:
  std::filesystem::path path_;
};

std::string Utf8(const std::filesystem::path& p);
std::filesystem::path FromUtf8(const std::string& s);

}  // namespace quandor::test
