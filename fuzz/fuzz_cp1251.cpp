// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 to UTF-8: the result is valid UTF-8 of the expected length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files/cp1251.h"

namespace {

bool ValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string out = csedit::Cp1251ToUtf8(bytes);
  if (!ValidUtf8(out)) std::abort();
  if (out.size() < size || out.size() > 3 * size) std::abort();
  // Bytes below 0x80, line breaks among them, pass unchanged.
  std::size_t ascii = 0;
  for (unsigned char c : bytes) ascii += c < 0x80;
  std::size_t asciiOut = 0;
  for (unsigned char c : out) asciiOut += c < 0x80;
  if (ascii != asciiOut) std::abort();
  return 0;
}
