// SPDX-License-Identifier: MIT
// Upper-casing from the generated table, spread into 256-character pages on first use so a
// lookup is two array reads; pages without any mapping share one empty page.
#include "platform/CaseMapping.h"

#include <cstdint>
#include <vector>

#include "platform/posix/CaseTable.h"

namespace platform {
namespace {

constexpr char32_t kLastScalar = 0x10FFFF;
constexpr std::size_t kPageSize = 256;

struct PagedTable {
  std::vector<std::uint16_t> pageOf;  // page number per 256 characters; 0 is the empty page
  std::vector<std::int32_t> delta;    // upper-case form minus character, page by page

  PagedTable() : pageOf((kLastScalar >> 8) + 1, 0), delta(kPageSize, 0) {
    for (std::size_t i = 0; i < posix::kUpperCasePairCount; ++i) {
      const posix::CasePair pair = posix::kUpperCasePairs[i];
      std::uint16_t& page = pageOf[pair.from >> 8];
      if (page == 0) {
        page = static_cast<std::uint16_t>(delta.size() / kPageSize);
        delta.resize(delta.size() + kPageSize, 0);
      }
      delta[page * kPageSize + (pair.from & 0xFF)] =
          static_cast<std::int32_t>(pair.to) - static_cast<std::int32_t>(pair.from);
    }
  }
};

const PagedTable& Table() {
  static const PagedTable table;
  return table;
}

}  // namespace

bool CaselessPage(char32_t c) { return c > kLastScalar || Table().pageOf[c >> 8] == 0; }

char32_t SimpleUpperCase(char32_t c) {
  const PagedTable& table = Table();
  if (c > kLastScalar) return c;
  const std::size_t page = table.pageOf[c >> 8];
  return static_cast<char32_t>(static_cast<std::int32_t>(c) + table.delta[page * kPageSize + (c & 0xFF)]);
}

}  // namespace platform
