// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting and jumping to bookmarks 0 to 9.
#include "ui/editor/bookmarks.h"

namespace csedit::editor {

// Stores the caret's line and column under a bookmark number and later takes the caret back there.
void Bookmarks::SetAtCaret(int n) {
  const SelPos caret = view_.Caret();
  const int line = view_.LineOf(caret.pos);
  const int before = lines_.Line(n);
  if (before != line) {
    lines_.Set(n, line);
    // A bookmark that was not set has line -1 and leaves no gutter line to repaint.
    if (before >= 0) shownChanged_(before, before);
    shownChanged_(line, line);
  }
  columns_[n] = view_.ColumnOf(caret);
}

void Bookmarks::GoTo(int n) {
  const int line = lines_.Line(n);
  if (line < 0 || line >= view_.LineCount()) return;
  view_.SetCaret(view_.AtColumn(line, columns_[n]));
  view_.RememberCaretColumn();
  view_.ScrollToCaret();
}

}  // namespace csedit::editor
