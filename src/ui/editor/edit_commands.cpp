// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the key table that Scintilla lacks.
#include "ui/editor/edit_commands.h"

#include <algorithm>
#include <string>

#include "core/editing/indent_rules.h"

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

// With an empty selection SCI_CLEAR would delete the character after the caret, hence the test.
void DeleteSelection(SciChannel& view) {
  if (!view.SelectionEmpty()) view.Send(B::SCI_CLEAR);
}

void InsertAt(SciChannel& view, long pos, const std::string& text) {
  view.SendText(B::SCI_INSERTTEXT, static_cast<unsigned long>(pos), text.c_str());
}

// Inserts without touching the selection beyond moving it with the text.
void InsertKeepingSelection(SciChannel& view, long pos, const std::string& text) {
  // Replacing an empty target inserts the text without making it a caret movement, as typing would
  // be.
  view.Send(B::SCI_SETTARGETRANGE, pos, pos);
  view.SendText(B::SCI_REPLACETARGET, text.size(), text.c_str());
}

// The lines a block command works on: those of the selection, without a
// last line that the selection only touches at its start.
std::pair<int, int> SelectedLines(SciChannel& view) {
  const long start = view.Ask(B::SCI_GETSELECTIONSTART);
  const long end = view.Ask(B::SCI_GETSELECTIONEND);
  const int first = view.LineOf(start);
  int last = view.LineOf(end);
  if (last > first && end == view.LineStart(last)) --last;
  return {first, last};
}

}  // namespace

void InsertSmartTab(SciChannel& view) {
  UndoStep step(view);
  DeleteSelection(view);
  // Read only after the deletion, which moves the caret.
  const SelPos caret = view.Caret();
  const int line = view.LineOf(caret.pos);
  const int column = static_cast<int>(view.ColumnOf(caret)) + 1;
  const int count = SmartTabCount(EditorLineSource(view), line, column);
  // Blanks that fill the virtual space first, then the tab's own.
  InsertAt(view, caret.pos, std::string(static_cast<std::size_t>(caret.vs + count), ' '));
  // The virtual space has become real blanks, so none is left: with the caret at 10, 3 columns of
  // virtual space and a count of 2, five blanks go in and the caret lands at 15.
  view.SetCaret({caret.pos + caret.vs + count, 0});
  view.RememberCaretColumn();
  view.ScrollToCaret();
}

void BreakLine(SciChannel& view, bool caretToNewLine) {
  UndoStep step(view);
  DeleteSelection(view);
  const SelPos caret = view.Caret();
  const int line = view.LineOf(caret.pos);
  // Only the head's leading blanks matter, and whether it is empty.
  const long start = view.LineStart(line);
  const std::string head = view.Text(start, std::min(caret.pos, start + 4096));
  const int indent = AutoIndentWidth(head, EditorLineSource(view), line);
  InsertAt(view, caret.pos, "\n" + std::string(static_cast<std::size_t>(indent), ' '));
  if (caretToNewLine) {
    // The 1 is the line break itself: from 20 with an indent of 4 the caret goes to 25.
    view.SetCaret({caret.pos + 1 + indent, 0});
  } else {
    // The break went in behind the caret, so its old place, virtual space included, still holds.
    view.SetCaret(caret);
  }
  view.RememberCaretColumn();
  view.ScrollToCaret();
}

void DeleteLastChar(SciChannel& view) {
  const SelPos caret = view.Caret();
  if (view.SelectionEmpty() && caret.vs == 0) {
    const int line = view.LineOf(caret.pos);
    const long start = view.LineStart(line);
    const std::string text = view.LineText(line, static_cast<std::size_t>(caret.pos - start) + 1);
    const auto target =
        UnindentTarget(text, static_cast<std::size_t>(caret.pos - start), EditorLineSource(view), line);
    if (target) {
      UndoStep step(view);
      // Without a tab `find` gives npos, which is larger than any offset, so the test holds; a tab
      // at or after the caret does not count either.
      const bool onlySpaces = text.find('\t') >= static_cast<std::size_t>(caret.pos - start);
      if (onlySpaces) {
        // Among blanks alone a column is also a byte offset: with the caret at 6 and a target of
        // 4, bytes 4 and 5 go.
        view.Send(B::SCI_DELETERANGE, start + *target, caret.pos - start - *target);
      } else {
        // A tab is one byte but may span several columns, so the target column is no byte offset
        // here. The whole indentation is replaced by that many blanks, and the caret position
        // below fits both cases.
        view.Send(B::SCI_DELETERANGE, start, caret.pos - start);
        InsertAt(view, start, std::string(static_cast<std::size_t>(*target), ' '));
      }
      view.SetCaret({start + *target, 0});
      view.RememberCaretColumn();
      view.ScrollToCaret();
      return;
    }
  }
  view.Send(B::SCI_DELETEBACK);
}

void DeleteCaretLine(SciChannel& view) {
  const int line = view.LineOf(view.Caret().pos);
  // A line with a break after it takes that break along, and a sole line is just emptied. The last
  // of several has no break after it, so the deletion starts at the end of the line before.
  if (line == 0 || line + 1 < view.LineCount()) {
    view.Send(B::SCI_LINEDELETE);
    return;
  }
  DeleteToEndOfText(view, view.LineEnd(line - 1));
}

void DeleteToEndOfText(SciChannel& view, long start) {
  view.Send(B::SCI_DELETERANGE, start, view.Length() - start);
  view.SetCaret({view.LineStart(view.LineOf(start)), 0});
  view.RememberCaretColumn();
  view.ScrollToCaret();
}

void IndentLines(SciChannel& view, int by) {
  const auto [first, last] = SelectedLines(view);
  UndoStep step(view);
  for (int line = first; line <= last; ++line) {
    // Looked up anew for each line, because the changes to the lines above have moved it. The line
    // numbers stay valid, as no break is added or removed.
    const long start = view.LineStart(line);
    if (by > 0) {
      // Empty lines are left empty rather than given trailing blanks.
      if (view.LineEnd(line) > start) InsertKeepingSelection(view, start, std::string(static_cast<std::size_t>(by), ' '));
      continue;
    }
    // Counts leading blanks up to the limit: with `by` = -2 a line with one blank loses just that
    // one, and a tab ends the count.
    long blanks = 0;
    while (blanks < -by && view.CharAt(start + blanks) == ' ') ++blanks;
    if (blanks > 0) view.Send(B::SCI_DELETERANGE, start, blanks);
  }
}

}  // namespace csedit::editor
