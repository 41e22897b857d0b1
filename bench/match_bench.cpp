// SPDX-License-Identifier: MIT
// The browser's folding and matching alone, over names already read: every name folded into
// its key, matched against the pattern and the first 32,767 matches put in order, as a
// rebuild of the file list does after its one read of the folder. The floor is the least
// that gives the same rows: a pattern that is a fixed ending ("*.txt") or beginning
// ("file00*") is a byte comparison with case ignored, any other goes through fnmatch (case
// ignored); then nth_element picks the first 32,767 by strcasecmp and only those are sorted.
//   build/bench/match_bench KIND PATTERN N     KIND: order, random or japanese
#include <fnmatch.h>
#include <strings.h>

#include <algorithm>

#include "BenchSupport.h"
#include "browser/NameOrder.h"
#include "browser/Wildcard.h"

namespace {

constexpr std::size_t kListLimit = 32767;

// How the floor tests a name: the fixed part of a pattern "*<tail>" or "<head>*" without
// other wildcards, or fnmatch for the rest.
struct LeanMatch {
  explicit LeanMatch(const std::string& pattern) : pattern(pattern) {
    const bool plainTail = pattern.size() > 1 && pattern[0] == '*' &&
                           pattern.find_first_of("*?[", 1) == std::string::npos;
    const bool plainHead = pattern.size() > 1 && pattern.back() == '*' &&
                           pattern.find_first_of("*?[") == pattern.size() - 1;
    if (plainTail) kind = Kind::Tail, fixed = pattern.substr(1);
    if (plainHead) kind = Kind::Head, fixed = pattern.substr(0, pattern.size() - 1);
  }
  bool operator()(const std::string& name) const {
    switch (kind) {
      case Kind::Tail:
        return name.size() >= fixed.size() &&
               ::strcasecmp(name.c_str() + name.size() - fixed.size(), fixed.c_str()) == 0;
      case Kind::Head:
        return ::strncasecmp(name.c_str(), fixed.c_str(), fixed.size()) == 0;
      case Kind::Any:
        break;
    }
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
  }
  enum class Kind { Any, Tail, Head } kind = Kind::Any;
  std::string pattern, fixed;
};

bench::Names KindNamed(const std::string& text) {
  if (text == "random") return bench::Names::Random;
  if (text == "japanese") return bench::Names::Japanese;
  return bench::Names::Sequential;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: match_bench KIND PATTERN N\n");
    return 2;
  }
  const bench::Names kind = KindNamed(argv[1]);
  const std::string patternText = argv[2];
  const std::size_t count = std::strtoul(argv[3], nullptr, 10);
  // Copied after they are made, so their texts lie in memory in their order, as a folder's
  // reading leaves them.
  const std::vector<std::string> made = bench::MakeNames(kind, count);
  const std::vector<std::string> names(made.begin(), made.end());

  std::size_t matched = 0;
  const bench::Step program{nullptr, [&] {
                              const quandor::FilePattern pattern(patternText);
                              quandor::KeyedNames keyed;
                              keyed.reserve(names.size());
                              for (std::size_t i = 0; i < names.size(); ++i) {
                                if (pattern.MatchesAll()) {
                                  keyed.Keep(i, names[i]);
                                } else {
                                  keyed.KeepIf(i, names[i], [&](std::string_view key) {
                                    return pattern.MatchesKey(key);
                                  });
                                }
                              }
                              matched = keyed.size();
                              keyed.TakeOrder(names, kListLimit);
                            }};
  std::size_t floorMatched = 0;
  const LeanMatch lean(patternText);
  const bench::Step floor{nullptr, [&] {
                            std::vector<const char*> kept;
                            kept.reserve(names.size());
                            for (const std::string& name : names) {
                              if (lean(name)) kept.push_back(name.c_str());
                            }
                            floorMatched = kept.size();
                            const auto less = [](const char* a, const char* b) {
                              return ::strcasecmp(a, b) < 0;
                            };
                            const std::size_t shown = std::min(kept.size(), kListLimit);
                            if (shown < kept.size()) {
                              std::nth_element(kept.begin(), kept.begin() + shown, kept.end(),
                                               less);
                            }
                            std::sort(kept.begin(), kept.begin() + shown, less);
                          }};
  const bench::Result r = bench::Compare(bench::Rounds(), program, {floor});
  bench::Report("fold+match " + patternText + ", " + bench::NamesLabel(kind), count, r,
                {lean.kind == LeanMatch::Kind::Any ? "fnmatch + nth_element + sort" : "lean test + nth_element + sort"});
  if (matched != floorMatched) {
    std::printf("  (the program matched %zu names, the floor %zu)\n", matched, floorMatched);
  }
  return 0;
}
