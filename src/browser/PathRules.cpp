// SPDX-License-Identifier: MIT
#include "browser/PathRules.h"

namespace quandor {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; }

// Stops at one character, so "/" stays "/" while "/mnt/" becomes "/mnt"; an empty root stays
// empty.
std::string WithoutTrailingSlash(std::string_view root) {
  while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
  return std::string(root);
}

bool IsUnder(std::string_view path, std::string_view root) {
  // The root needs its own case: under the test below, "/home" would fail against "/", since the
  // character after the prefix is "h" and not a separator.
  if (root == "/") return true;
  // The prefix must end at a folder boundary, so "/mnt/usb2" is not under "/mnt/usb". Equal
  // lengths are tested first, which keeps the index inside the path.
  return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

}  // namespace

char Separator(PathStyle style) { return style == PathStyle::Windows ? '\\' : '/'; }

std::optional<std::string> DriveOfPath(std::string_view path, const std::vector<std::string>& roots,
                                       PathStyle style) {
  if (style == PathStyle::Windows) {
    if (path.empty() || !IsLetter(path[0])) return std::nullopt;
    for (const std::string& root : roots) {
      if (!root.empty() && Upper(root[0]) == Upper(path[0])) return root;
    }
    return std::nullopt;
  }
  // Dots are resolved before matching, so "/mnt/usb/../x" is looked up as "/mnt/x" and does not
  // count as on "/mnt/usb".
  const auto folder = NormalizeFolder(path, style);
  if (!folder) return std::nullopt;
  std::optional<std::string> best;
  std::size_t bestLength = 0;
  for (const std::string& root : roots) {
    const std::string mount = WithoutTrailingSlash(root);
    if (mount.empty() || mount[0] != '/' || !IsUnder(*folder, mount)) continue;
    // Strictly longer, so of two equally long mount points the one listed first wins. The root is
    // returned as it was listed, trailing slash included; only the comparison uses the stripped
    // form.
    if (!best || mount.size() > bestLength) {
      best = root;
      bestLength = mount.size();
    }
  }
  return best;
}

std::string DriveRoot(std::string_view drive, PathStyle style) {
  if (style == PathStyle::Windows) {
    if (drive.empty()) return std::string();
    return std::string(1, drive[0]) + ":\\";
  }
  return WithoutTrailingSlash(drive);
}

std::optional<std::string> NormalizeFolder(std::string_view path, PathStyle style) {
  const char sep = Separator(style);
  std::string root;
  std::string_view rest;
  if (style == PathStyle::Windows) {
    const bool bareDrive = path.size() == 2;
    if (path.size() < 2 || !IsLetter(path[0]) || path[1] != ':') return std::nullopt;
    // Reading the third character is in range here: shorter texts were refused above and a bare
    // drive skips the test. "C:docs" is refused, as it is relative to the drive's current folder.
    if (!bareDrive && path[2] != '\\' && path[2] != '/') return std::nullopt;
    root = std::string(path.substr(0, 2)) + "\\";
    rest = path.substr(bareDrive ? 2 : 3);
  } else {
    if (path.empty() || path[0] != '/') return std::nullopt;
    root = "/";
    rest = path.substr(1);
  }
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The bound is inclusive because start may equal the size after a trailing separator or with an
  // empty rest. That pass yields an empty part, which is dropped, and then start moves past the
  // end.
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && rest[end] != sep &&
           !(style == PathStyle::Windows && rest[end] == '/'))
      ++end;
    const std::string_view part = rest.substr(start, end - start);
    if (part == "..") {
      // A ".." with nothing left to remove is ignored, so "C:\..\a" gives "C:\a" and the path
      // never climbs above its root.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The root already ends in a separator, so one is added only from the second part on.
    if (i > 0) out += sep;
    out += parts[i];
  }
  return out;
}

std::vector<FolderStep> FolderChain(std::string_view folder, PathStyle style) {
  const char sep = Separator(style);
  const std::size_t topLength = style == PathStyle::Windows ? 3 : 1;
  // Text too short to hold a root comes back as a single step, so the chain is never empty.
  if (folder.size() < topLength) return {{std::string(folder), std::string(folder)}};
  const std::string top(folder.substr(0, topLength));
  std::vector<FolderStep> chain{{top, top}};
  std::size_t start = topLength;
  while (start < folder.size()) {
    std::size_t end = folder.find(sep, start);
    if (end == std::string_view::npos) end = folder.size();
    // Each path is a prefix of the folder: "C:\a\b" gives "C:\", "C:\a" and "C:\a\b", labelled
    // "C:\", "a" and "b".
    chain.push_back(
        {std::string(folder.substr(0, end)), std::string(folder.substr(start, end - start))});
    start = end + 1;
  }
  return chain;
}

}  // namespace quandor
