// SPDX-License-Identifier: MIT
// Linux has no registry: no key can be opened, so no value is ever read.
#include "platform/Registry.h"

namespace platform {

bool QueryRegistryValue(RegistryRoot, const std::string&, const std::string&, std::uint32_t& type,
                        RegistryBuffer& buffer) {
  type = 0;
  buffer.fill(0);
  return false;
}

}  // namespace platform
