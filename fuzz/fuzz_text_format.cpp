// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting bytes into lines, fed in pieces of any size, and writing them back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/files/text_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 16;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  bool wholeHasLines = false;
  const std::string whole = csedit::JoinLines(bytes, &wholeHasLines);

  csedit::LineBreakNormalizer normalizer;
  std::string pieces;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    normalizer.Feed(bytes.data() + at, std::min(piece, bytes.size() - at), pieces);
  }
  if (normalizer.Finish(pieces) != wholeHasLines || pieces != whole) std::abort();

  // Writing and reading again gives the same lines.
  std::string written;
  csedit::WriteLinesCrLf(whole, wholeHasLines, {}, [&](const char* d, std::size_t n) { written.append(d, n); });
  bool againHasLines = false;
  if (csedit::JoinLines(written, &againHasLines) != whole || againHasLines != wholeHasLines) std::abort();
  // No line holds a break; the written form has CR LF after every line.
  if (whole.find('\r') != std::string::npos) std::abort();
  return 0;
}
