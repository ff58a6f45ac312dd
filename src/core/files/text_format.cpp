// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting bytes into lines at CR, LF and CR LF, and joining them back.
#include "core/files/text_format.h"

#include <cstring>

namespace csedit {

void LineBreakNormalizer::Feed(const char* data, std::size_t size, std::string& out) {
  std::size_t i = 0;
  if (size == 0) return;
  if (afterCr_ && data[0] == '\n') i = 1;  // the LF of a CR LF split across pieces
  afterCr_ = false;
  anyByte_ = true;
  while (i < size) {
    // Copy the run up to the next break in one go.
    const char* begin = data + i;
    std::size_t rest = size - i;
    const void* lf = std::memchr(begin, '\n', rest);
    const void* cr = std::memchr(begin, '\r', lf ? static_cast<const char*>(lf) - begin : rest);
    const char* stop = static_cast<const char*>(cr ? cr : lf);
    std::size_t run = stop ? static_cast<std::size_t>(stop - begin) : rest;
    if (run > 0) {
      if (pendingBreak_) out.push_back('\n');
      pendingBreak_ = false;
      out.append(begin, run);
    }
    i += run;
    if (i >= size) break;
    // A break: delay it, so that a break at the very end adds no line.
    if (pendingBreak_) out.push_back('\n');
    pendingBreak_ = true;
    if (data[i] == '\r') {
      if (i + 1 < size) {
        if (data[i + 1] == '\n') ++i;
      } else {
        afterCr_ = true;
      }
    }
    ++i;
  }
}

bool LineBreakNormalizer::Finish(std::string&) {
  // A last line without a break is complete already; a final break adds nothing.
  return anyByte_;
}

std::string JoinLines(std::string_view bytes, bool* hasLines) {
  LineBreakNormalizer normalizer;
  std::string out;
  out.reserve(bytes.size());
  normalizer.Feed(bytes.data(), bytes.size(), out);
  bool any = normalizer.Finish(out);
  if (hasLines) *hasLines = any;
  return out;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  bool hasLines = false;
  std::string joined = JoinLines(bytes, &hasLines);
  std::vector<std::string> lines;
  if (!hasLines) return lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = joined.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(joined.substr(start));
      break;
    }
    lines.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace csedit
