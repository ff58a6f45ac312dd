// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the caret line and editing at the caret through QScintilla.
#include "ui/completion/editor_caret.h"

#include <Qsci/qsciscintilla.h>

#include "ui/editor/sci_channel.h"

namespace csedit {
namespace {

using B = QsciScintillaBase;
using editor::SciChannel;

long CurrentPosition(SciChannel& view) { return view.Ask(B::SCI_GETCURRENTPOS); }

// Scintilla keeps virtual space for each selection, so the main selection's index is asked for
// first. Zero or a negative answer becomes 0, so the cast to an unsigned size cannot wrap.
std::size_t CaretVirtualSpace(SciChannel& view) {
  const long main = view.Ask(B::SCI_GETMAINSELECTION);
  const long space = view.Ask(B::SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
  return space > 0 ? static_cast<std::size_t>(space) : 0;
}

// Setting an empty selection does not scroll by itself, so bringing the caret into view is a
// separate step that has to follow it.
void PutCaret(SciChannel& view, long position) {
  view.Send(B::SCI_SETEMPTYSELECTION, position);
  view.RememberCaretColumn();
  view.ScrollToCaret();
}

void AddText(SciChannel& view, long position, std::string_view text) {
  // SCI_ADDTEXT inserts at the current position, so the caret has to be put there first.
  view.Send(B::SCI_SETEMPTYSELECTION, position);
  // Length-counted, so an entry holding a NUL byte is inserted whole.
  if (!text.empty()) view.SendText(B::SCI_ADDTEXT, text.size(), text.data());
}

// Blanks standing for the virtual space up to a caret beyond the line's end.
std::string VirtualBlanks(const CaretPlace& place, std::size_t column) {
  // With 5 bytes of text, column 8 gives three blanks; column 5 or less gives none, and the test
  // keeps the unsigned subtraction from wrapping.
  return column > place.text.size() ? std::string(column - place.text.size(), ' ') : std::string();
}

}  // namespace

CaretPlace ReadCaretPlace(QsciScintilla& editor) {
  SciChannel view(editor);
  CaretPlace place;
  const long position = CurrentPosition(view);
  place.line = view.LineOf(position);
  place.lineStart = view.LineStart(place.line);
  place.text = view.Text(place.lineStart, view.LineEnd(place.line));
  place.virtualSpace = CaretVirtualSpace(view);
  // In virtual space the position stays at the line's end. With the line starting at 100, the
  // position at 105 and 3 virtual blanks, the column is 8 although the text has only 5 bytes.
  place.column = static_cast<std::size_t>(position - place.lineStart) + place.virtualSpace;
  return place;
}

// The place must have been read since the last change of the text: the offsets used here come from
// it, not from the editor.
void ReplaceInCaretLine(QsciScintilla& editor, const CaretPlace& place, ByteRange range,
                        std::string_view text, std::size_t caretOffset) {
  SciChannel view(editor);
  editor::UndoStep step(view);
  const std::size_t lineEnd = place.text.size();
  std::string replacement = VirtualBlanks(place, range.start);
  // Only real bytes can be deleted, so both ends are cut to the line. For 5 bytes of text and the
  // range 8 to 8, both become 5: nothing is deleted, and the three blanks and the text go in at
  // the line's end.
  const std::size_t start = std::min(range.start, lineEnd);
  const std::size_t end = std::min(range.end, lineEnd);
  if (end > start) {
    view.Send(B::SCI_DELETERANGE, place.lineStart + static_cast<long>(start), static_cast<long>(end - start));
  }
  replacement.append(text);
  const long insertAt = place.lineStart + static_cast<long>(start);
  AddText(view, insertAt, replacement);
  // The size difference is the number of blanks put before the text, as the caret offset counts
  // from the text's own start.
  PutCaret(view, insertAt + static_cast<long>(replacement.size() - text.size() + caretOffset));
}

void InsertAtCaret(QsciScintilla& editor, std::string_view text) {
  CaretPlace place = ReadCaretPlace(editor);
  // An empty range at the caret deletes nothing, so selected text stays in the document and only
  // loses its selection.
  ReplaceInCaretLine(editor, place, {place.column, place.column}, text, text.size());
}

void DeleteCharLeftOfCaret(QsciScintilla& editor) {
  SciChannel view(editor);
  if (CaretVirtualSpace(view) > 0) {
    // Only blanks that are not there yet stand left of the caret.
    return;
  }
  const long position = CurrentPosition(view);
  // Steps over a whole character, however many bytes it has. At a line's start that is the line
  // break, so the lines are joined; at the document's start the position does not change and
  // nothing is deleted.
  const long before = view.Ask(B::SCI_POSITIONBEFORE, position);
  if (before >= position) return;
  view.Send(B::SCI_DELETERANGE, before, position - before);
  PutCaret(view, before);
}

void DeleteCharRightOfCaret(QsciScintilla& editor) {
  SciChannel view(editor);
  // The real position is the line's end here, so deleting would take the line break and pull up
  // the next line.
  if (CaretVirtualSpace(view) > 0) return;
  const long position = CurrentPosition(view);
  const long after = view.Ask(B::SCI_POSITIONAFTER, position);
  if (after <= position) return;
  view.Send(B::SCI_DELETERANGE, position, after - position);
  PutCaret(view, position);
}

CaretCell CaretCellOf(QsciScintilla& editor) {
  SciChannel view(editor);
  const long position = CurrentPosition(view);
  int x = static_cast<int>(view.Ask(B::SCI_POINTXFROMPOSITION, 0, position));
  const int y = static_cast<int>(view.Ask(B::SCI_POINTYFROMPOSITION, 0, position));
  const int height = static_cast<int>(view.Ask(B::SCI_TEXTHEIGHT, view.LineOf(position)));
  const std::size_t virtualSpace = CaretVirtualSpace(view);
  if (virtualSpace > 0) {
    const int blank = static_cast<int>(view.SendText(B::SCI_TEXTWIDTH, B::STYLE_DEFAULT, " "));
    // The x asked for above is that of the line's real end. With blanks 8 pixels wide and 3 of
    // them virtual, the cell lies 24 pixels further right.
    x += blank * static_cast<int>(virtualSpace);
  }
  return {QPoint(x, y), height};
}

}  // namespace csedit
