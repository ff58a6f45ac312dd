// Reading the caret line and editing at the caret through QScintilla.
#include "ui/completion/editor_caret.h"

#include <Qsci/qsciscintilla.h>

#include "ui/editor/sci_view.h"

namespace csedit {
namespace {

long CurrentPosition(QsciScintilla& editor) {
  return editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
}

std::size_t CaretVirtualSpace(QsciScintilla& editor) {
  long main = editor.SendScintilla(QsciScintillaBase::SCI_GETMAINSELECTION);
  long space = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
  return space > 0 ? static_cast<std::size_t>(space) : 0;
}

std::string LineBytes(QsciScintilla& editor, int line) {
  long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  long end = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  if (end <= start) return {};
  auto* data = reinterpret_cast<const char*>(
      editor.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, start, end - start));
  return data ? std::string(data, static_cast<std::size_t>(end - start)) : std::string();
}

void PutCaret(QsciScintilla& editor, long position) {
  editor.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, position);
  editor.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
  editor.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

void AddText(QsciScintilla& editor, long position, std::string_view text) {
  editor.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, position);
  // Length-counted, so an entry holding a NUL byte is inserted whole.
  if (!text.empty()) {
    editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(text.size()),
                         text.data());
  }
}

// Blanks standing for the virtual space up to a caret beyond the line's end.
std::string VirtualBlanks(const CaretPlace& place, std::size_t column) {
  return column > place.text.size() ? std::string(column - place.text.size(), ' ') : std::string();
}

}  // namespace

CaretPlace ReadCaretPlace(QsciScintilla& editor) {
  CaretPlace place;
  long position = CurrentPosition(editor);
  place.line = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
  place.lineStart = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, place.line);
  place.text = LineBytes(editor, place.line);
  place.virtualSpace = CaretVirtualSpace(editor);
  place.column = static_cast<std::size_t>(position - place.lineStart) + place.virtualSpace;
  return place;
}

void ReplaceInCaretLine(QsciScintilla& editor, const CaretPlace& place, ByteRange range,
                        std::string_view text, std::size_t caretOffset) {
  editor::SciView view(editor);
  editor::UndoStep step(view);
  const std::size_t lineEnd = place.text.size();
  std::string replacement = VirtualBlanks(place, range.start);
  const std::size_t start = std::min(range.start, lineEnd);
  const std::size_t end = std::min(range.end, lineEnd);
  if (end > start) {
    editor.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, place.lineStart + static_cast<long>(start),
                         static_cast<long>(end - start));
  }
  replacement.append(text);
  const long insertAt = place.lineStart + static_cast<long>(start);
  AddText(editor, insertAt, replacement);
  PutCaret(editor, insertAt + static_cast<long>(replacement.size() - text.size() + caretOffset));
}

void InsertAtCaret(QsciScintilla& editor, std::string_view text) {
  CaretPlace place = ReadCaretPlace(editor);
  ReplaceInCaretLine(editor, place, {place.column, place.column}, text, text.size());
}

void DeleteCharLeftOfCaret(QsciScintilla& editor) {
  if (CaretVirtualSpace(editor) > 0) {
    // Only blanks that are not there yet stand left of the caret.
    return;
  }
  long position = CurrentPosition(editor);
  long before = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, position);
  if (before >= position) return;
  editor.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, before, position - before);
  PutCaret(editor, before);
}

void DeleteCharRightOfCaret(QsciScintilla& editor) {
  if (CaretVirtualSpace(editor) > 0) return;
  long position = CurrentPosition(editor);
  long after = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, position);
  if (after <= position) return;
  editor.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, position, after - position);
  PutCaret(editor, position);
}

CaretCell CaretCellOf(QsciScintilla& editor) {
  long position = CurrentPosition(editor);
  int x = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, position));
  int y = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, position));
  long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
  int height = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
  std::size_t virtualSpace = CaretVirtualSpace(editor);
  if (virtualSpace > 0) {
    int blank = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                                      QsciScintillaBase::STYLE_DEFAULT, " "));
    x += blank * static_cast<int>(virtualSpace);
  }
  return {QPoint(x, y), height};
}

}  // namespace csedit
