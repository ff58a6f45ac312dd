// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1251 to UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace csedit {

// The bytes taken as Windows-1251 text (byte 0x98 as U+0098), in UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);

// The same, handed on in pieces to sink(const char* data, std::size_t size),
// so that large texts need no second copy in memory.
template <typename Sink>
void Cp1251ToUtf8(std::string_view bytes, Sink&& sink);

// --- implementation ---
namespace cp1251 {

// Each byte's character: UTF-8 bytes in the low three bytes (first byte
// lowest), the length in the high byte.
extern const std::uint32_t kUtf8[256];

// Converts up to in.size() bytes into out, which has room for 3 bytes a byte
// plus 1; returns the bytes written.
inline std::size_t ConvertBlock(const unsigned char* in, std::size_t size, char* out) {
  char* start = out;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint32_t entry = kUtf8[in[i]];
    // Store four bytes at once, keep as many as the character has.
    std::memcpy(out, &entry, 4);
    out += entry >> 24;
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace cp1251

template <typename Sink>
void Cp1251ToUtf8(std::string_view bytes, Sink&& sink) {
  constexpr std::size_t kBlock = 16 * 1024;
  char out[3 * kBlock + 4];
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
    const std::size_t size = bytes.size() - at < kBlock ? bytes.size() - at : kBlock;
    sink(static_cast<const char*>(out), cp1251::ConvertBlock(in + at, size, out));
  }
}

}  // namespace csedit
