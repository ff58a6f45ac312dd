// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The typed channel to Scintilla: positions, lines, text and selection.
#include "ui/editor/sci_channel.h"

#include <algorithm>

namespace csedit::editor {

using B = QsciScintillaBase;

// Neither the function nor the instance pointer is kept: each call asks for both again. Both come
// through PointerAnswer, whose thread check thus covers the direct call as well, which bypasses
// SendScintilla.
intptr_t SciChannel::SendWide(unsigned int msg, uintptr_t wParam, intptr_t lParam) {
  using Direct = intptr_t (*)(void*, unsigned int, uintptr_t, intptr_t);
  const auto direct = reinterpret_cast<Direct>(const_cast<char*>(PointerAnswer(B::SCI_GETDIRECTFUNCTION)));
  void* self = const_cast<char*>(PointerAnswer(B::SCI_GETDIRECTPOINTER));
  return direct(self, msg, wParam, lParam);
}

long SciChannel::Length() const { return Ask(B::SCI_GETLENGTH); }
int SciChannel::LineCount() const { return static_cast<int>(Ask(B::SCI_GETLINECOUNT)); }
int SciChannel::LineOf(long pos) const { return static_cast<int>(Ask(B::SCI_LINEFROMPOSITION, pos)); }
long SciChannel::LineStart(int line) const { return Ask(B::SCI_POSITIONFROMLINE, line); }
long SciChannel::LineEnd(int line) const { return Ask(B::SCI_GETLINEENDPOSITION, line); }
char SciChannel::CharAt(long pos) const { return static_cast<char>(Ask(B::SCI_GETCHARAT, pos)); }

// The range is clamped to the document first, so a start below 0 or an end past the text is
// allowed. A range that is then empty or reversed gives an empty string.
std::string SciChannel::Text(long start, long end) const {
  start = std::max(0L, start);
  end = std::min(end, Length());
  if (end <= start) return {};
  // Copies around the gap of the text buffer instead of moving it.
  std::string text(static_cast<std::size_t>(end - start) + 1, '\0');
  // Scintilla ends the copied range with a NUL, hence the extra byte in the buffer: for [3, 8) six
  // bytes are written and the resize keeps five.
  CopyRange(B::SCI_GETTEXTRANGE, start, end, text.data());
  text.resize(static_cast<std::size_t>(end - start));
  return text;
}

std::string SciChannel::LineText(int line, std::size_t maxBytes) const {
  if (line < 0 || line >= LineCount()) return {};
  long start = LineStart(line);
  long end = LineEnd(line);
  // The limit counts bytes, so the cut may fall inside a multi-byte character. The comparison is
  // made as size_t: with the default npos it is never true, and npos is never cast to long.
  if (static_cast<std::size_t>(end - start) > maxBytes) end = start + static_cast<long>(maxBytes);
  return Text(start, end);
}

// A column selection is held as one range per line, so the main range would give the caret of a
// single line only; the rectangle's own caret is asked for instead.
SelPos SciChannel::Caret() const {
  if (IsRectangular()) {
    return {Ask(B::SCI_GETRECTANGULARSELECTIONCARET), Ask(B::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE)};
  }
  long main = Ask(B::SCI_GETMAINSELECTION);
  return {Ask(B::SCI_GETSELECTIONNCARET, main), Ask(B::SCI_GETSELECTIONNCARETVIRTUALSPACE, main)};
}

SelPos SciChannel::Anchor() const {
  if (IsRectangular()) {
    return {Ask(B::SCI_GETRECTANGULARSELECTIONANCHOR), Ask(B::SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE)};
  }
  long main = Ask(B::SCI_GETMAINSELECTION);
  return {Ask(B::SCI_GETSELECTIONNANCHOR, main), Ask(B::SCI_GETSELECTIONNANCHORVIRTUALSPACE, main)};
}

bool SciChannel::IsRectangular() const { return Ask(B::SCI_SELECTIONISRECTANGLE) != 0; }

bool SciChannel::SelectionEmpty() const { return Ask(B::SCI_GETSELECTIONEMPTY) != 0; }

void SciChannel::SetStream(SelPos anchor, SelPos caret) {
  // An empty selection first: it also ends a column selection.
  Send(B::SCI_SETEMPTYSELECTION, caret.pos);
  // After the empty selection just one range is left, number 0, which the remaining messages
  // address. Each position goes before its virtual space, because setting a position resets the
  // virtual space to 0.
  Send(B::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, caret.vs);
  Send(B::SCI_SETSELECTIONNANCHOR, 0, anchor.pos);
  Send(B::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, anchor.vs);
}

void SciChannel::SetRect(SelPos anchor, SelPos caret) {
  // Here too the position precedes its virtual space, which it would otherwise reset.
  Send(B::SCI_SETRECTANGULARSELECTIONANCHOR, anchor.pos);
  Send(B::SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, anchor.vs);
  Send(B::SCI_SETRECTANGULARSELECTIONCARET, caret.pos);
  Send(B::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, caret.vs);
}

void SciChannel::RememberCaretColumn() { Send(B::SCI_CHOOSECARETX); }

void SciChannel::ScrollToCaret() { Send(B::SCI_SCROLLCARET); }

void SciChannel::ShowCaret() {
  // Scintilla restarts the blinking, caret on, when its period changes.
  const long period = Ask(B::SCI_GETCARETPERIOD);
  Send(B::SCI_SETCARETPERIOD, static_cast<unsigned long>(period + 1));
  Send(B::SCI_SETCARETPERIOD, static_cast<unsigned long>(period));
}

long SciChannel::ColumnOf(SelPos p) const { return Ask(B::SCI_GETCOLUMN, p.pos) + p.vs; }

SelPos SciChannel::AtColumn(int line, long column) const {
  long pos = Ask(B::SCI_FINDCOLUMN, line, column);
  long reached = Ask(B::SCI_GETCOLUMN, pos);
  long vs = pos == LineEnd(line) ? std::max(0L, column - reached) : 0;
  return {pos, vs};
}

int SciChannel::FirstVisibleLine() const {
  // Scintilla counts the top line in displayed lines, which differ from document lines once lines
  // are wrapped or folded; the result is a document line.
  return static_cast<int>(Ask(B::SCI_DOCLINEFROMVISIBLE, Ask(B::SCI_GETFIRSTVISIBLELINE)));
}

int SciChannel::LinesOnScreen() const { return static_cast<int>(Ask(B::SCI_LINESONSCREEN)); }

}  // namespace csedit::editor
