// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bookmarks 0 to 9: a line and a column each, shown by a marker with the
// bookmark's digit in the gutter.
#include <array>

#include "core/editing/line_tracker.h"
#include "ui/editor/sci_view.h"

namespace csedit::editor {

class Bookmarks {
 public:
  explicit Bookmarks(const SciView& view) : view_(view) {}

  // Sets bookmark n at the caret, taken from any other line (set again on
  // its own line, it stays there at the caret's column).
  void SetAtCaret(int n);
  // Moves the caret to bookmark n, if it is set.
  void GoTo(int n);
  // Forgets every bookmark (their markers go with the document's markers).
  void Forget() { lines_.Clear(); }
  // The line of bookmark n, or -1.
  int LineOf(int n) const { return lines_.Line(n); }

  // Keep the lines in step with the text.
  void Inserted(int line, int breaks, bool atLineStart) { lines_.Inserted(line, breaks, atLineStart); }
  void Deleted(int line, int breaks) { lines_.Deleted(line, breaks); }

 private:
  void Remove(int n);

  const SciView& view_;
  LineTracker<10> lines_;
  std::array<long, 10> columns_{};
};

}  // namespace csedit::editor
