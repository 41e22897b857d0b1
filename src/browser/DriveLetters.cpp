// SPDX-License-Identifier: MIT
#include "browser/DriveLetters.h"

namespace quandor {
namespace {

// Turns the letter bits into roots (bits 0 and 2 give "A:\" and "C:\") and joins them with the
// labels kept by root. Learn asks the volumes and replaces labels_ as a whole, which drops letters
// no longer in use; Volumes reads only the bits and looks the labels up.
template <class Visit>
void ForEachRoot(std::uint32_t letters, Visit visit) {
  for (int i = 0; i < 26; ++i) {
    if (letters & (std::uint32_t{1} << i)) visit(std::string(1, static_cast<char>('A' + i)) + ":\\");
  }
}

}  // namespace

void DriveLetterLabels::Learn() {
  // One question a letter (its kind, then what its kind lets be shown), all asked at once.
  std::vector<std::pair<std::string, std::function<std::string()>>> questions;
  // Questions capture this pointer and their own copy of the root, nothing of Learn's locals,
  // because one may outlast the call.
  DriveLetterSystem* system = &system_;
  ForEachRoot(system_.Letters(), [&](const std::string& root) {
    questions.emplace_back(root, [system, root] {
      switch (system->KindOf(root)) {
        case DriveKind::Fixed:
          return system->LabelOf(root).value_or("");
        case DriveKind::Remote:
          return system->ConnectionOf(root.substr(0, 2)).value_or("");
        default:
          return std::string();
      }
    });
  });
  std::map<std::string, std::string> labels;
  std::vector<std::string> roots;
  // Copied before the questions are moved away, so that answers[i] can be matched to roots[i].
  for (const auto& question : questions) roots.push_back(question.first);
  std::vector<std::optional<std::string>> answers = waits_.AskEach<std::string>(std::move(questions));
  for (std::size_t i = 0; i < roots.size(); ++i) labels[roots[i]] = answers[i].value_or("");
  labels_ = std::move(labels);
}

std::vector<Volume> DriveLetterLabels::Volumes() {
  std::vector<Volume> volumes;
  ForEachRoot(system_.Letters(), [&](const std::string& root) {
    const auto known = labels_.find(root);
    volumes.push_back(Volume{root, known == labels_.end() ? std::string() : known->second});
  });
  return volumes;
}

}  // namespace quandor
