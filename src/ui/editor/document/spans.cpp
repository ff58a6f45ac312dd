// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stretches of text kept ascending and apart as the text changes.
#include "ui/editor/document/spans.h"

#include <algorithm>
#include <utility>

namespace csedit::editor {

// Spans that overlap or merely touch the new one are merged into it, since both tests are strict:
// with [2, 5) kept, Add(5, 8) leaves the one span [2, 8). An empty or reversed range adds nothing.
void Spans::Add(long begin, long end) {
  if (begin >= end) return;
  std::vector<Span> out;
  out.reserve(spans_.size() + 1);
  for (const Span& s : spans_) {
    if (s.end < begin || s.begin > end) {
      out.push_back(s);
    } else {
      begin = std::min(begin, s.begin);
      end = std::max(end, s.end);
    }
  }
  out.push_back({begin, end});
  // The merged span was appended last; sorting puts it back in its place.
  std::sort(out.begin(), out.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
  spans_ = std::move(out);
}

void Spans::Remove(long begin, long end) {
  std::vector<Span> out;
  out.reserve(spans_.size() + 1);
  for (const Span& s : spans_) {
    if (s.end <= begin || s.begin >= end) {
      out.push_back(s);
      continue;
    }
    // A span that sticks out on both sides is split: Remove(4, 6) turns [2, 8) into [2, 4) and [6,
    // 8).
    if (s.begin < begin) out.push_back({s.begin, begin});
    if (s.end > end) out.push_back({end, s.end});
  }
  spans_ = std::move(out);
}

const Spans::Span* Spans::FirstIn(long begin, long end) const {
  for (const Span& s : spans_) {
    if (s.end > begin && s.begin < end) return &s;
  }
  return nullptr;
}

void Spans::Inserted(long pos, long length) {
  for (Span& s : spans_) {
    // Text inserted at a span's begin pushes it along, at its end leaves it alone, and strictly
    // inside makes it grow.
    if (s.begin >= pos) s.begin += length;
    if (s.end > pos) s.end += length;
  }
}

void Spans::Deleted(long pos, long length) {
  // Positions inside the deleted stretch fall together on `pos`, so a span lying wholly in it
  // becomes empty and is dropped below.
  auto shrink = [&](long p) { return p <= pos ? p : std::max(pos, p - length); };
  std::vector<Span> out;
  for (Span s : spans_) {
    s = {shrink(s.begin), shrink(s.end)};
    if (s.begin < s.end) out.push_back(s);
  }
  spans_ = std::move(out);
}

}  // namespace csedit::editor
