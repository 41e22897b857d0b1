#include "mainwindow/FileListing.h"

#include "mainwindow/NameOrder.h"
#include "mainwindow/Wildcard.h"
#include "platform/Folders.h"
#include "platform/Platform.h"

namespace quandor {

ListError ErrorFor(int number) { return ListError{number, platform::ErrorText(number)}; }

std::vector<std::string> VolumeRoots(VolumeSource& volumes) {
  std::vector<std::string> roots;
  for (const Volume& volume : volumes.Volumes()) roots.push_back(volume.root);
  return roots;
}

namespace {

std::shared_ptr<const platform::FolderContents> ReadFolder(const std::string& folder,
                                                           MoveMemory* move) {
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
  matching.reserve(files);
  for (std::size_t i = 0; i < files.size(); ++i) {
    matching.KeepIf(i, files[i], [&](std::string_view key) { return pattern.MatchesKey(key); });
  }
  matches.matched = matching.size();
  matches.places = matching.TakeOrder(files, limit);
  return matches;
}

// The names in order, copied once.
std::vector<std::string> Sorted(const std::vector<std::string>& names) {
  KeyedNames keyed;
  keyed.reserve(names);
  for (std::size_t i = 0; i < names.size(); ++i) keyed.Keep(i, names[i]);
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const std::size_t place : keyed.TakeOrder(names)) sorted.push_back(names[place]);
  return sorted;
}

}  // namespace

FileListing ListFilesForSpec(std::string_view spec, std::size_t limit, MoveMemory* move,
                             PathStyle style) {
  FileListing listing;
  std::size_t at = spec.rfind(Separator(style));
  if (style == PathStyle::Windows) {
    const std::size_t slash = spec.rfind('/');
    if (slash != std::string_view::npos && (at == std::string_view::npos || slash > at)) at = slash;
  }
  if (at == std::string_view::npos) {
    listing.error = ErrorFor(platform::ErrorPathNotFound());
    return listing;
  }
  const auto folder = NormalizeFolder(spec.substr(0, at + 1), style);
  if (!folder) {
    listing.error = ErrorFor(platform::ErrorPathNotFound());
    return listing;
  }
  listing.pattern = std::string(spec.substr(at + 1));
  if (style == PathStyle::Windows && listing.pattern.find_first_of(":|") != std::string::npos) {
    listing.error = ErrorFor(platform::ErrorInvalidName());
    return listing;
  }
  const auto contents = ReadFolder(*folder, move);
  if (contents->error != 0) {
    listing.error = ErrorFor(contents->error);
    return listing;
  }
  listing.folder = *folder;
  // The reading may serve later steps of the move, so the names shown are copies.
  const auto list = [&] { return MatchFiles(contents->files, listing.pattern, limit); };
  const auto matches = move ? move->Matches(*contents, listing.pattern, limit, list)
                            : std::make_shared<const SortedMatches>(list());
  listing.matched = matches->matched;
  listing.names.reserve(matches->places.size());
  for (const std::size_t place : matches->places) listing.names.push_back(contents->files[place]);
  return listing;
}

FolderView OpenFolder(std::string_view path, VolumeSource* volumes, MoveMemory* move,
                      PathStyle style) {
  FolderView view;
  const auto folder = NormalizeFolder(path, style);
  if (!folder) {
    view.error = ErrorFor(platform::ErrorPathNotFound());
    return view;
  }
  if (volumes) {
    const auto root = DriveOfPath(*folder, VolumeRoots(*volumes), style);
    if (!root) {
      view.error = ErrorFor(platform::ErrorNoSuchDrive());
      return view;
    }
    if (const int error = volumes->ReadError(*root); error != 0) {
      view.error = ErrorFor(error);
      return view;
    }
  }
  const auto contents = ReadFolder(*folder, move);
  if (contents->error != 0) {
    view.error = ErrorFor(contents->error);
    return view;
  }
  view.folder = *folder;
  view.subfolders = Sorted(contents->folders);
  return view;
}

}  // namespace quandor
