// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The typed Scintilla view: positions, lines, text and selection.
#include "ui/editor/sci_view.h"

#include <algorithm>

namespace csedit::editor {

using B = QsciScintillaBase;

intptr_t SciView::SendWide(unsigned int msg, uintptr_t wParam, intptr_t lParam) const {
  using Direct = intptr_t (*)(void*, unsigned int, uintptr_t, intptr_t);
  // Asking through PointerAnswer also runs the thread check, which the direct call below would
  // otherwise pass by.
  const auto direct = reinterpret_cast<Direct>(const_cast<char*>(PointerAnswer(B::SCI_GETDIRECTFUNCTION)));
  void* self = const_cast<char*>(PointerAnswer(B::SCI_GETDIRECTPOINTER));
  return direct(self, msg, wParam, lParam);
}

long SciView::Length() const { return Send(B::SCI_GETLENGTH); }
int SciView::LineCount() const { return static_cast<int>(Send(B::SCI_GETLINECOUNT)); }
int SciView::LineOf(long pos) const { return static_cast<int>(Send(B::SCI_LINEFROMPOSITION, pos)); }
long SciView::LineStart(int line) const { return Send(B::SCI_POSITIONFROMLINE, line); }
long SciView::LineEnd(int line) const { return Send(B::SCI_GETLINEENDPOSITION, line); }
char SciView::CharAt(long pos) const { return static_cast<char>(Send(B::SCI_GETCHARAT, pos)); }

// The range is clamped to the text, and an empty or reversed one gives an empty string.
std::string SciView::Text(long start, long end) const {
  start = std::max(0L, start);
  end = std::min(end, Length());
  if (end <= start) return {};
  // Copies around the gap of the text buffer instead of moving it.
  std::string text(static_cast<std::size_t>(end - start) + 1, '\0');
  // Scintilla ends the copy with a NUL, hence the extra byte: [3,8) needs six bytes, and the
  // resize cuts the text back to five.
  SendRange(B::SCI_GETTEXTRANGE, start, end, text.data());
  text.resize(static_cast<std::size_t>(end - start));
  return text;
}

std::string SciView::LineText(int line, std::size_t maxBytes) const {
  if (line < 0 || line >= LineCount()) return {};
  long start = LineStart(line);
  long end = LineEnd(line);
  // The limit counts bytes, so it can cut a multi-byte character. Comparing as size_t lets the
  // default npos mean no limit; the limit is turned into a long only when it is shorter than the
  // line.
  if (static_cast<std::size_t>(end - start) > maxBytes) end = start + static_cast<long>(maxBytes);
  return Text(start, end);
}

// Scintilla holds a column selection as one selection per line, so the main one would give the
// caret of a single line, not the corner of the rectangle.
SelPos SciView::Caret() const {
  if (IsRectangular()) {
    return {Send(B::SCI_GETRECTANGULARSELECTIONCARET), Send(B::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE)};
  }
  long main = Send(B::SCI_GETMAINSELECTION);
  return {Send(B::SCI_GETSELECTIONNCARET, main), Send(B::SCI_GETSELECTIONNCARETVIRTUALSPACE, main)};
}

SelPos SciView::Anchor() const {
  if (IsRectangular()) {
    return {Send(B::SCI_GETRECTANGULARSELECTIONANCHOR), Send(B::SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE)};
  }
  long main = Send(B::SCI_GETMAINSELECTION);
  return {Send(B::SCI_GETSELECTIONNANCHOR, main), Send(B::SCI_GETSELECTIONNANCHORVIRTUALSPACE, main)};
}

bool SciView::IsRectangular() const { return Send(B::SCI_SELECTIONISRECTANGLE) != 0; }

bool SciView::SelectionEmpty() const { return Send(B::SCI_GETSELECTIONEMPTY) != 0; }

void SciView::SetStream(SelPos anchor, SelPos caret) const {
  // An empty selection first: it also ends a column selection.
  Send(B::SCI_SETEMPTYSELECTION, caret.pos);
  // One selection is left after the call above, so index 0 is the right one. Here and for the
  // anchor, virtual space goes after the position, because setting a position resets it to 0.
  Send(B::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, caret.vs);
  Send(B::SCI_SETSELECTIONNANCHOR, 0, anchor.pos);
  Send(B::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, anchor.vs);
}

// Each position goes before its virtual space, as in SetStream: the other order would lose the
// columns past the line's end.
void SciView::SetRect(SelPos anchor, SelPos caret) const {
  Send(B::SCI_SETRECTANGULARSELECTIONANCHOR, anchor.pos);
  Send(B::SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, anchor.vs);
  Send(B::SCI_SETRECTANGULARSELECTIONCARET, caret.pos);
  Send(B::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, caret.vs);
}

void SciView::RememberCaretColumn() const { Send(B::SCI_CHOOSECARETX); }

void SciView::ScrollToCaret() const { Send(B::SCI_SCROLLCARET); }

void SciView::ShowCaret() const {
  // Scintilla restarts the blinking, caret on, when its period changes.
  const long period = Send(B::SCI_GETCARETPERIOD);
  // Setting the same period again would do nothing, so it goes one up and back: 500, 501, 500.
  Send(B::SCI_SETCARETPERIOD, static_cast<unsigned long>(period + 1));
  Send(B::SCI_SETCARETPERIOD, static_cast<unsigned long>(period));
}

long SciView::ColumnOf(SelPos p) const { return Send(B::SCI_GETCOLUMN, p.pos) + p.vs; }

// Scintilla's search stops at the line's end, and what is missing becomes virtual space: column 8
// in a line of five plain characters gives its end with vs 3, and ColumnOf turns that back into 8.
// A column inside a tab gives a place before the line's end, so it gets no virtual space.
SelPos SciView::AtColumn(int line, long column) const {
  long pos = Send(B::SCI_FINDCOLUMN, line, column);
  long reached = Send(B::SCI_GETCOLUMN, pos);
  long vs = pos == LineEnd(line) ? std::max(0L, column - reached) : 0;
  return {pos, vs};
}

int SciView::FirstVisibleLine() const {
  return static_cast<int>(Send(B::SCI_DOCLINEFROMVISIBLE, Send(B::SCI_GETFIRSTVISIBLELINE)));
}

// Counts the display lines that fit whole, so with folding or wrapping it is not a number of
// document lines.
int SciView::LinesOnScreen() const { return static_cast<int>(Send(B::SCI_LINESONSCREEN)); }

}  // namespace csedit::editor
