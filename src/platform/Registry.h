#pragma once
// SPDX-License-Identifier: MIT
// Reading the registry: one value of one key per call, the key opened for reading only and
// held for that call alone. Linux has no registry, so every lookup there finds nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A predefined root key as its 32-bit handle value, as Win32 numbers them.
using RegistryRoot = std::int32_t;
inline constexpr RegistryRoot kHKeyCurrentUser = static_cast<RegistryRoot>(0x80000001u);
inline constexpr RegistryRoot kHKeyLocalMachine = static_cast<RegistryRoot>(0x80000002u);

// Value types (REG_SZ, REG_DWORD) and the access asked for when opening (KEY_READ).
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kKeyRead = 0x20019;

inline constexpr std::size_t kRegistryBufferSize = 1024;
using RegistryBuffer = std::array<unsigned char, kRegistryBufferSize>;

// Opens keyName below root (options 0, KEY_READ), fills buffer with zero bytes, queries
// valueName into the whole buffer and closes the key again. Names are UTF-8 and reach the
// system in the ANSI code page; the buffer holds the value's bytes as the system gives them
// (ANSI text for REG_SZ) and `type` its type. False when the key cannot be opened or the
// value cannot be read, a value longer than the buffer included; the key is closed then too.
bool QueryRegistryValue(RegistryRoot root, const std::string& keyName, const std::string& valueName,
                        std::uint32_t& type, RegistryBuffer& buffer);

}  // namespace platform
