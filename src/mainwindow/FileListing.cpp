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
  const FilePattern pattern(listing.pattern);
  if (pattern.MatchesNothing()) return listing;
  // Each name is folded once: the key the pattern is matched against is its sort key. The
  // folder's reading may serve later steps of the move, so the kept names are copies.
  KeyedNames matching;
  matching.reserve(contents->files);
  for (const std::string& name : contents->files) {
    matching.KeepIf(name, [&](std::string_view key) { return pattern.MatchesKey(key); });
  }
  listing.matched = matching.size();
  listing.names = matching.TakeSorted(limit);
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
  view.subfolders = contents->folders;
  SortNames(view.subfolders);
  return view;
}

}  // namespace quandor
