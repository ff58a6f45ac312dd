// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting, clearing and jumping to bookmarks 0 to 9.
#include "ui/editor/bookmarks.h"

#include "ui/editor/gutter.h"

namespace csedit::editor {

using B = QsciScintillaBase;

void Bookmarks::SetAtCaret(int n) {
  const SelPos caret = view_.Caret();
  const int line = view_.LineOf(caret.pos);
  if (lines_.Line(n) != line) {
    Remove(n);
    view_.Send(B::SCI_MARKERADD, line, kBookmarkMarker0 + n);
    lines_.Set(n, line);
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

void Bookmarks::Remove(int n) {
  const int line = lines_.Line(n);
  if (line < 0) return;
  const long marker = kBookmarkMarker0 + n;
  if (view_.Send(B::SCI_MARKERGET, line) & (1L << marker)) {
    view_.Send(B::SCI_MARKERDELETE, line, marker);
  } else {
    view_.Send(B::SCI_MARKERDELETEALL, static_cast<unsigned long>(marker));  // out of step: look everywhere
  }
  lines_.Set(n, LineTracker<10>::kNone);
}

}  // namespace csedit::editor
