// SPDX-License-Identifier: MIT
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Paths.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

// Enters a folder for a test's length.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedCurrentFolder() { std::filesystem::current_path(previous_); }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

TEST(CurrentFolderTest, GivesTheFolderAsTheSystemHoldsIt) {
  test::TempDir dir;
  const bool windows = platform::NativePathStyle() == platform::PathStyle::Windows;
  // Linux: bytes that are no UTF-8 at all; Windows: a name beyond the ANSI code page.
  const std::filesystem::path folder =
      windows ? dir.path() / test::FromUtf8("名前한") : dir.path() / "\xff\xfe-x";
  std::filesystem::create_directories(folder);
  const ScopedCurrentFolder inside(folder);
  const std::string current = platform::CurrentFolder();
  if (windows) {
    EXPECT_TRUE(std::filesystem::equivalent(test::FromUtf8(current), folder)) << current;
    EXPECT_TRUE(current.ends_with("名前한")) << current;
  } else {
    EXPECT_EQ(current, std::filesystem::canonical(folder).string());
    EXPECT_TRUE(current.ends_with("/\xff\xfe-x"));
  }
}

}  // namespace
}  // namespace quandor
