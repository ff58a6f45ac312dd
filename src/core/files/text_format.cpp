// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting bytes into lines at CR, LF and CR LF, and joining them back.
#include "core/files/text_format.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// --- Writing ---

namespace {

std::size_t WithoutTrailingBlanks(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  return end;
}

}  // namespace

CrLfEncoder::CrLfEncoder(std::string_view joined, bool hasLines, std::vector<int> trimLines)
    : joined_(joined), trimLines_(std::move(trimLines)), done_(!hasLines) {}

int CrLfEncoder::NextTrimLine() const {
  return nextTrim_ < trimLines_.size() ? trimLines_[nextTrim_] : INT_MAX;
}

// The line ends at breakAt: its LF, or the text's end for the last line.
void CrLfEncoder::EndLine(std::size_t breakAt) {
  if (breakAt >= joined_.size()) done_ = true;
  pos_ = breakAt + 1;
  ++line_;
  SkipPassedTrims();
}

void CrLfEncoder::SkipPassedTrims() {
  while (nextTrim_ < trimLines_.size() && trimLines_[nextTrim_] < line_) ++nextTrim_;
}

std::size_t CrLfEncoder::Next(char* out, std::size_t room) {
  std::size_t filled = 0;
  SkipPassedTrims();
  while (!done_ && room - filled >= kMinRoom) {
    const std::size_t before = filled;
    if (trimming_ || NextTrimLine() == line_) {
      filled += CopyTrimmedLine(out + filled, room - filled);
    } else {
      filled += CopyKeptLines(out + filled, room - filled);
    }
    if (filled == before) break;  // no room for the next bytes
  }
  return filled;
}

std::size_t CrLfEncoder::CopyTrimmedLine(char* out, std::size_t room) {
  if (!trimming_) {
    const std::size_t found = joined_.find('\n', pos_);
    breakAt_ = found == std::string_view::npos ? joined_.size() : found;
    keptEnd_ = pos_ + WithoutTrailingBlanks(joined_.substr(pos_, breakAt_ - pos_));
    trimming_ = true;
  }
  const std::size_t kept = std::min(keptEnd_ - pos_, room);
  std::memcpy(out, joined_.data() + pos_, kept);
  pos_ += kept;
  if (pos_ < keptEnd_ || room - kept < 2) return kept;
  out[kept] = '\r';
  out[kept + 1] = '\n';
  trimming_ = false;
  EndLine(breakAt_);
  return kept + 2;
}

// The hot loop of a save: one pass that copies the bytes and puts a CR before
// every LF, with no call per line.
std::size_t CrLfEncoder::CopyKeptLines(char* out, std::size_t room) {
  const char* const in = joined_.data();
  const std::size_t size = joined_.size();
  const int stopLine = NextTrimLine();
  std::size_t pos = pos_;
  std::size_t filled = 0;
  int line = line_;
#if defined(__SSE2__)
  // A lane is stored whole; at a LF, a CR goes in its place, the LF after it,
  // and the next lane starts after the LF. One lane writes at most 17 bytes.
  constexpr std::size_t kLane = sizeof(__m128i);
  const __m128i lineFeeds = _mm_set1_epi8('\n');
  while (pos + kLane <= size && filled + kLane + 1 <= room && line < stopLine) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + filled), bytes);
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeeds)));
    if (found == 0) {
      pos += kLane;
      filled += kLane;
      continue;
    }
    const auto at = static_cast<std::size_t>(__builtin_ctz(found));
    out[filled + at] = '\r';
    out[filled + at + 1] = '\n';
    filled += at + 2;
    pos += at + 1;
    ++line;
  }
#endif
  // The rest byte by byte: the text's end, a full buffer, or no SSE2.
  while (pos < size && line < stopLine) {
    const char c = in[pos];
    if (c != '\n') {
      if (filled == room) break;
      out[filled++] = c;
      ++pos;
      continue;
    }
    if (room - filled < 2) break;
    out[filled++] = '\r';
    out[filled++] = '\n';
    ++pos;
    ++line;
  }
  pos_ = pos;
  line_ = line;
  SkipPassedTrims();
  // The last line has no LF of its own.
  if (pos_ == size && line_ < stopLine && room - filled >= 2) {
    out[filled++] = '\r';
    out[filled++] = '\n';
    done_ = true;
  }
  return filled;
}

}  // namespace csedit
