// SPDX-License-Identifier: MIT
#include "browser/FileListing.h"

#include <algorithm>

#include "browser/NameOrder.h"
#include "browser/PathSpec.h"
#include "browser/Wildcard.h"
#include "platform/Folders.h"
#include "platform/SystemText.h"

namespace quandor {

ListError ErrorFor(int number) { return ListError{number, platform::ErrorText(number)}; }

std::vector<std::string> VolumeRoots(VolumeSource& volumes) {
  std::vector<std::string> roots;
  for (const Volume& volume : volumes.Volumes()) roots.push_back(volume.root);
  return roots;
}

namespace {

std::shared_ptr<const platform::FolderContents> ReadFolder(const std::string& folder,
                                                           MoveReadings* move) {
  if (move) return move->Read(folder);
  return std::make_shared<const platform::FolderContents>(platform::ListFolder(folder));
}

// The files that match the pattern, in order, at most `limit`. Each name is folded once: the
// key the pattern is matched against is its sort key. No name is copied here.
SortedMatches MatchFiles(const std::vector<std::string>& files, const std::string& patternText,
                         std::size_t limit) {
  SortedMatches matches;
  const FilePattern pattern(patternText);
  if (pattern.MatchesNothing()) return matches;
  KeyedNames matching;
  matching.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Where the name's bytes decide ("*.txt" and a name ending in ASCII), only the head of
    // its key is folded, for the order.
    switch (pattern.QuickVerdict(files[i])) {
      case FilePattern::Verdict::Yes:
        matching.Keep(i, files[i]);
        break;
      case FilePattern::Verdict::No:
        break;
      case FilePattern::Verdict::Unknown:
        matching.KeepIf(i, files[i], [&](std::string_view key) { return pattern.MatchesKey(key); });
        break;
    }
  }
  matches.matched = matching.size();
  matches.places = matching.TakeOrder(files, limit);
  return matches;
}

}  // namespace

FileMatches MatchFilesForSpec(std::string_view spec, std::size_t limit, MoveReadings* move,
                              PathStyle style) {
  FileMatches matches;
  // Folder and pattern are split where a jump to the spec splits it.
  std::optional<PathSpecParts> parts = SplitPathSpec(spec, style);
  const auto folder = parts ? NormalizeFolder(parts->folder, style) : std::nullopt;
  if (!folder) {
    matches.error = ErrorFor(platform::ErrorPathNotFound());
    return matches;
  }
  matches.pattern = std::move(parts->pattern);
  // Windows: ":" would name a drive, "/" a folder, "|" nothing a name can hold.
  if (style == PathStyle::Windows && matches.pattern.find_first_of(":|/") != std::string::npos) {
    matches.error = ErrorFor(platform::ErrorInvalidName());
    return matches;
  }
  auto contents = ReadFolder(*folder, move);
  if (contents->error != 0) {
    matches.error = ErrorFor(contents->error);
    return matches;
  }
  matches.folder = *folder;
  const auto list = [&] { return MatchFiles(contents->files, matches.pattern, limit); };
  matches.sorted = move ? move->Matches(*contents, matches.pattern, limit, list)
                        : std::make_shared<const SortedMatches>(list());
  matches.contents = std::move(contents);
  return matches;
}

std::vector<std::string> NamesOf(const FileMatches& matches) {
  std::vector<std::string> names;
  if (!matches.sorted) return names;
  // Copied in the list's order, so later passes over the list (add all, drawing) walk the
  // names' memory in sequence.
  names.reserve(matches.sorted->places.size());
  for (const std::size_t place : matches.sorted->places) {
    names.push_back(matches.contents->files[place]);
  }
  return names;
}

std::vector<std::string> TakeNamesOf(FileMatches& matches) {
  if (!matches.sorted || matches.sorted.use_count() != 1) return NamesOf(matches);
  std::vector<std::string> names;
  names.reserve(matches.sorted->places.size());
  for (const std::size_t place : matches.sorted->places) {
    names.push_back(std::move(matches.contents->files[place]));
  }
  return names;
}

ListedOrigins OriginsOf(const FileMatches& matches) {
  ListedOrigins origins;
  if (!matches.sorted) return origins;
  origins.folder = matches.contents->identity;
  const std::vector<std::size_t>& links = matches.contents->fileLinks;
  if (links.empty()) return origins;  // as a rule: no row to look up
  const std::vector<std::size_t>& places = matches.sorted->places;
  for (std::size_t row = 0; row < places.size(); ++row) {
    if (std::binary_search(links.begin(), links.end(), places[row]))
      origins.linkRows.push_back(row);
  }
  return origins;
}

FileListing ListFilesForSpec(std::string_view spec, std::size_t limit, MoveReadings* move,
                             PathStyle style) {
  FileMatches matches = MatchFilesForSpec(spec, limit, move, style);
  FileListing listing;
  listing.error = std::move(matches.error);
  listing.folder = std::move(matches.folder);
  listing.pattern = std::move(matches.pattern);
  if (listing.error) return listing;
  listing.origins = OriginsOf(matches);
  listing.matched = matches.sorted->matched;
  // Within a move the reading may serve its later steps: then the names are copies.
  listing.names = TakeNamesOf(matches);
  return listing;
}

FolderRows OpenFolderRows(std::string_view path, VolumeSource* volumes, MoveReadings* move,
                          PathStyle style) {
  FolderRows rows;
  const auto folder = NormalizeFolder(path, style);
  if (!folder) {
    rows.error = ErrorFor(platform::ErrorPathNotFound());
    return rows;
  }
  if (volumes) {
    const auto root = DriveOfPath(*folder, VolumeRoots(*volumes), style);
    if (!root) {
      rows.error = ErrorFor(platform::ErrorNoSuchDrive());
      return rows;
    }
    if (const int error = volumes->ReadError(*root); error != 0) {
      rows.error = ErrorFor(error);
      return rows;
    }
  }
  auto contents = ReadFolder(*folder, move);
  if (contents->error != 0) {
    rows.error = ErrorFor(contents->error);
    return rows;
  }
  rows.folder = *folder;
  rows.places = NameOrderOf(contents->folders);
  rows.contents = std::move(contents);
  return rows;
}

}  // namespace quandor
