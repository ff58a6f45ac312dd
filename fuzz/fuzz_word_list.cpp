// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list reader: any bytes give entries without line breaks, and the
// same words in UTF-16 with a byte-order mark give the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/completion/word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> entries = csedit::ParseWordList(bytes);
  for (const std::string& entry : entries) {
    if (entry.find('\n') != std::string::npos || entry.find('\r') != std::string::npos) std::abort();
  }
  // Plain ASCII without a mark, written again as UTF-16 LE with a mark.
  bool ascii = !(size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF))) &&
               !(size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF);
  for (std::size_t i = 0; ascii && i < size; ++i) ascii = data[i] > 0 && data[i] < 0x80;
  if (ascii) {
    std::string utf16 = "\xFF\xFE";
    for (char c : bytes) {
      utf16.push_back(c);
      utf16.push_back('\0');
    }
    if (csedit::ParseWordList(utf16) != entries) std::abort();
  }
  return 0;
}
