// SPDX-License-Identifier: MIT
#include "browser/FileUrl.h"

#include <gtest/gtest.h>

namespace quandor {
namespace {

TEST(FileUrl, OnlyThisMachinesFilesArePathsEachInOneForm) {
  struct Case {
    const char* scheme;
    const char* host;
    const char* path;
    // nullopt means that the URL names no local file, which differs from any path.
    std::optional<std::string> expected;
  };
  // Escapes are decoded before the path is tidied: "/d/%2E/f" becomes "/d/./f" and then "/d/f",
  // and "/d/%2F.txt" becomes "/d//.txt" and then "/d/.txt". Tidied first, both would keep a second
  // form.
  for (const Case& c : std::initializer_list<Case>{
           {"file", "", "/home/u/a.txt", "/home/u/a.txt"},
           {"file", "localhost", "/home/u/a.txt", "/home/u/a.txt"},
           {"FILE", "LocalHost", "/home/u/a.txt", "/home/u/a.txt"},
           {"file", "otherhost", "/home/u/a.txt", std::nullopt},
           {"file", "localhost.example.org", "/home/u/a.txt", std::nullopt},
           {"file", "127.0.0.1", "/home/u/a.txt", std::nullopt},
           {"https", "", "/home/u/a.txt", std::nullopt},
           {"smb", "", "/home/u/a.txt", std::nullopt},
           // Percent escapes are the name's bytes; a "%" without two hex digits is itself.
           {"file", "", "/d/with%20space/%E6%97%A5.txt", "/d/with space/\xE6\x97\xA5.txt"},
           {"file", "", "/d/bad%FF.txt", "/d/bad\xFF.txt"},
           {"file", "", "/d/50%.txt", "/d/50%.txt"},
           {"file", "", "/d/%4.txt", "/d/%4.txt"},
           {"file", "", "/d/%2F.txt", "/d/.txt"},  // an escaped "/" is still a "/"
           {"file", "", "/d/a%00b", std::nullopt},
           // One file, one form: "." and ".." taken out in the text, "/" once.
           {"file", "", "/d/./f", "/d/f"},
           {"file", "", "/d/sub/../f", "/d/f"},
           {"file", "", "/d/%2E/f", "/d/f"},
           {"file", "", "//d///f", "/d/f"},
           {"file", "", "/../../f", "/f"},
           {"file", "", "/d/.f", "/d/.f"},
           {"file", "", "/d/..f", "/d/..f"},
           {"file", "", "d/f", std::nullopt},
           {"file", "", "", std::nullopt},
       }) {
    EXPECT_EQ(LocalPathOfFileUrl(c.scheme, c.host, c.path), c.expected)
        << c.scheme << "://" << c.host << c.path;
  }
}

}  // namespace
}  // namespace quandor
