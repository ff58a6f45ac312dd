// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stretches of text that move along as the text changes: the colouring keeps
// those it skipped in them.
#include <vector>

namespace csedit::editor {

// Half-open stretches of text, ascending and apart.
class Spans {
 public:
  struct Span {
    long begin, end;
  };
  void Clear() { spans_.clear(); }
  void Add(long begin, long end);
  void Remove(long begin, long end);
  // The first span that reaches into [begin, end).
  const Span* FirstIn(long begin, long end) const;
  void Inserted(long pos, long length);
  void Deleted(long pos, long length);
  const std::vector<Span>& All() const { return spans_; }

 private:
  std::vector<Span> spans_;
};

}  // namespace csedit::editor
