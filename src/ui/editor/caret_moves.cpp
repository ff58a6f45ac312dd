// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Caret moves with and without selection, by character, word, line and page.
#include "ui/editor/caret_moves.h"

#include <algorithm>
#include <cstdlib>

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

unsigned int ScintillaMessage(Movement movement) {
  switch (movement) {
    case Movement::Up: return B::SCI_LINEUP;
    case Movement::Down: return B::SCI_LINEDOWN;
    case Movement::Left: return B::SCI_CHARLEFT;
    case Movement::Right: return B::SCI_CHARRIGHT;
    case Movement::WordLeft: return B::SCI_WORDLEFT;
    case Movement::WordRight: return B::SCI_WORDRIGHT;
    case Movement::LineStart: return B::SCI_HOME;
    case Movement::LineEnd: return B::SCI_LINEEND;
    case Movement::EditorTop: return B::SCI_DOCUMENTSTART;
    case Movement::EditorBottom: return B::SCI_DOCUMENTEND;
    case Movement::PageDown:
    case Movement::PageUp:
    case Movement::PageBottom:
    case Movement::PageTop: break;
  }
  // No message stands for the page moves; PlainMove carries them out itself and does not ask for
  // one.
  return 0;
}

}  // namespace

SelPos CaretMover::PlainMove(Movement movement, SelPos from) {
  // Drops the selection before moving. Otherwise a left or right step would only collapse it to
  // one of its ends, and the line mode could not move from a caret other than the one on show.
  view_.SetCaret(from);
  if (movement == Movement::PageTop) {
    MoveToColumnOfLine(view_.FirstVisibleLine(), from);
  } else if (movement == Movement::PageBottom) {
    int last = view_.FirstVisibleLine() + std::max(1, view_.LinesOnScreen()) - 1;
    MoveToColumnOfLine(std::min(last, view_.LineCount() - 1), from);
  } else if (movement == Movement::PageDown || movement == Movement::PageUp) {
    MovePage(movement == Movement::PageDown ? 1 : -1);
  } else {
    view_.Send(ScintillaMessage(movement));
  }
  return view_.Caret();
}

void CaretMover::MovePage(int direction) {
  // A window's height of lines, the view along with the caret; at the first
  // or last line the caret stops and keeps its column.
  const int lines = std::max(1, view_.LinesOnScreen());
  // Read before the loop, because the caret steps may scroll the view themselves. The new top is
  // counted from this one: 100 becomes 130 for a page of 30 lines, whatever the steps did in
  // between.
  const int top = view_.FirstVisibleLine();
  const int lastLine = view_.LineCount() - 1;
  const unsigned int message = direction > 0 ? B::SCI_LINEDOWN : B::SCI_LINEUP;
  for (int i = 0; i < lines; ++i) {
    const int line = view_.LineOf(view_.Caret().pos);
    if ((direction > 0 && line >= lastLine) || (direction < 0 && line <= 0)) break;
    view_.Send(message);
  }
  view_.Send(B::SCI_SETFIRSTVISIBLELINE, std::max(0, top + direction * lines));
}

void CaretMover::MoveToColumnOfLine(int line, SelPos from) {
  view_.SetCaret(view_.AtColumn(line, view_.ColumnOf(from)));
  view_.ScrollToCaret();
}

void CaretMover::Move(Movement movement, Extent extent) {
  if (extent == Extent::Selection && mode_ == SelectionMode::Line) {
    ExtendByLines(movement);
    return;
  }
  if (extent == Extent::Selection && mode_ == SelectionMode::Column) extent = Extent::Column;
  // Must be read before PlainMove, which leaves an empty selection and so loses the anchor. With
  // Extent::None that empty selection is the result.
  const SelPos anchor = view_.Anchor();
  const SelPos caret = PlainMove(movement, view_.Caret());
  if (extent == Extent::Selection) view_.SetStream(anchor, caret);
  if (extent == Extent::Column) view_.SetRect(anchor, caret);
  view_.ScrollToCaret();
}

// Moves the real caret kept in lines_, not the end on show, which sits at a line's start. If the
// selection is no longer the one last shown, something else changed it, and the real ends are
// taken anew from the view. The initial -1 matches no selection, so the first call does so too.
void CaretMover::ExtendByLines(Movement movement) {
  const bool continuing = view_.Ask(B::SCI_GETSELECTIONSTART) == lines_.shownStart &&
                          view_.Ask(B::SCI_GETSELECTIONEND) == lines_.shownEnd;
  if (!continuing) {
    lines_.anchor = view_.Anchor();
    lines_.caret = view_.Caret();
  }
  lines_.caret = PlainMove(movement, lines_.caret);
  ShowWholeLines(lines_.anchor, lines_.caret);
}

void CaretMover::ShowWholeLines(SelPos anchor, SelPos caret) {
  const int anchorLine = view_.LineOf(anchor.pos);
  const int caretLine = view_.LineOf(caret.pos);
  auto startOfLineAfter = [&](int line) {
    // The last line has no line after it, so the end of the text stands in.
    return line + 1 < view_.LineCount() ? view_.LineStart(line + 1) : view_.Length();
  };
  SelPos shownAnchor, shownCaret;
  if (caretLine >= anchorLine) {
    shownAnchor = {view_.LineStart(anchorLine), 0};
    shownCaret = {startOfLineAfter(caretLine), 0};
  } else {
    shownAnchor = {startOfLineAfter(anchorLine), 0};
    shownCaret = {view_.LineStart(caretLine), 0};
  }
  view_.SetStream(shownAnchor, shownCaret);
  // Kept in text order, as Scintilla reports a selection's start and end whichever side the caret
  // is on; ExtendByLines and LastLinesStart compare them with those.
  lines_.shownStart = std::min(shownAnchor.pos, shownCaret.pos);
  lines_.shownEnd = std::max(shownAnchor.pos, shownCaret.pos);
  view_.ScrollToCaret();
}

std::optional<long> CaretMover::LastLinesStart() const {
  if (mode_ != SelectionMode::Line) return std::nullopt;
  const long start = view_.Ask(B::SCI_GETSELECTIONSTART);
  const long end = view_.Ask(B::SCI_GETSELECTIONEND);
  // Only the selection the mode showed: any other change of it ends the lines.
  if (start != lines_.shownStart || end != lines_.shownEnd || end != view_.Length() || start == end) {
    return std::nullopt;
  }
  return start;
}

void CaretMover::ScrollBy(int lines) {
  const unsigned int message = lines < 0 ? B::SCI_LINESCROLLUP : B::SCI_LINESCROLLDOWN;
  // One message moves the view by one line, so the sign only picks the direction and 0 sends
  // nothing.
  for (int i = 0; i < std::abs(lines); ++i) view_.Send(message);
}

void CaretMover::SetMode(SelectionMode mode) {
  mode_ = mode;
  // Without a selection there is nothing to redraw; the new mode takes effect with the next
  // extending move.
  if (view_.SelectionEmpty()) return;
  // Coming from the line mode, these are the ends of the whole lines on show, not the real ones in
  // lines_, so the whole lines stay selected.
  const SelPos anchor = view_.Anchor();
  const SelPos caret = view_.Caret();
  switch (mode) {
    case SelectionMode::Normal: view_.SetStream(anchor, caret); break;
    case SelectionMode::Column: view_.SetRect(anchor, caret); break;
    case SelectionMode::Line:
      lines_.anchor = anchor;
      lines_.caret = caret;
      ShowWholeLines(anchor, caret);
      break;
  }
}

}  // namespace csedit::editor
