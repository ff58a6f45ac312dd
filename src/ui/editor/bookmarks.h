// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bookmarks 0 to 9: a line and a column each, shown by the bookmark's digit
// in the gutter (painted by the editor: see gutter.h).
#include <array>
#include <functional>

#include "core/editing/line_tracker.h"
#include "ui/editor/change_marks.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {

class Bookmarks {
 public:
  // `shownChanged` is told the lines a bookmark left or came to.
  Bookmarks(SciChannel& view, GutterLinesChanged shownChanged)
      : view_(view), shownChanged_(std::move(shownChanged)) {}

  // Sets bookmark n at the caret, taken from any other line (set again on
  // its own line, it stays there at the caret's column).
  void SetAtCaret(int n);
  // Moves the caret to bookmark n, if it is set.
  void GoTo(int n);
  // Forgets every bookmark.
  void Forget() {
    lines_.Clear();
    shownChanged_(0, kToTheEnd);
  }
  // The line of bookmark n, or -1.
  int LineOf(int n) const { return lines_.Line(n); }

  static constexpr int kCount = 10;

  // Keep the lines in step with the text.
  void Inserted(int line, int breaks, bool atLineStart) { lines_.Inserted(line, breaks, atLineStart); }
  void Deleted(int line, int breaks) { lines_.Deleted(line, breaks); }

 private:
  SciChannel& view_;
  GutterLinesChanged shownChanged_;
  LineTracker<10> lines_;
  std::array<long, 10> columns_{};
};

}  // namespace csedit::editor
