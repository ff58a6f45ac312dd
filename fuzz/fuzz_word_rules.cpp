// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word before the caret and the range an accepted entry replaces stay
// inside the line and end at (or around) the caret.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/completion/word_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t caret = data[0] | (data[1] << 8);
  std::string_view line(reinterpret_cast<const char*>(data + 2), size - 2);

  std::string_view word = csedit::WordBeforeCaret(line, caret);
  if (!word.empty()) {
    if (caret > line.size()) std::abort();
    if (word.data() + word.size() != line.data() + caret) std::abort();
    for (char c : word) {
      if (static_cast<unsigned char>(c) <= 32 || csedit::kEndOfTokenChars.find(c) != std::string_view::npos) {
        std::abort();
      }
    }
  }
  for (bool whole : {false, true}) {
    csedit::ByteRange range = csedit::AcceptedRange(line, caret, whole);
    if (range.start > range.end) std::abort();
    if (caret <= line.size() && (range.start > caret || range.end > line.size())) std::abort();
    if (!whole && caret <= line.size() && range.end != caret) std::abort();
  }
  return 0;
}
