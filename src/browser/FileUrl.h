#pragma once
// SPDX-License-Identifier: MIT
// The local file that a dropped address names (Linux: file managers drop "file:" URLs).
#include <optional>
#include <string>
#include <string_view>

namespace quandor {

// The path of a "file:" URL given by its parts as the URL holds them: the host, and the path
// still percent-encoded. Only a file of this machine is a path: the host empty or "localhost".
// The path is its bytes (%XX decoded; a Linux name need not be UTF-8), with "." and ".."
// resolved in the text as the folder list resolves them and repeated "/" made one, so a file
// dropped as "..././f" or ".../dir/../f" is the same entry as ".../f". nullopt for another
// scheme or host, a path that is not absolute, or one that holds a zero byte.
std::optional<std::string> LocalPathOfFileUrl(std::string_view scheme, std::string_view host,
                                              std::string_view encodedPath);

}  // namespace quandor
