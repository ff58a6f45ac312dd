// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping the trailing blanks of an edited line the caret left, and undo and
// redo that step over such trims.
#include "ui/editor/blank_trimming.h"

#include "core/editing/indent_rules.h"

namespace csedit::editor {

using B = QsciScintillaBase;

void BlankTrimming::CaretMoved() {
  takeInChanges_();
  const int before = caretLine_.Line(0);
  const int now = channel_.LineOf(channel_.Caret().pos);
  if (now != before) {
    // Undo and redo put the text back as it was, blanks included. A trim
    // takes blanks off the end of a line: the caret's line stays the same.
    if (!undoOrRedoSeen_ && before >= 0 && before < channel_.LineCount()) Trim(before);
    caretLine_.Set(0, now);
  }
  undoOrRedoSeen_ = false;
}

void BlankTrimming::Trim(int line) {
  // While something can be redone the text stays as the undo left it: a
  // trim would be a new edit, and take the redo away.
  if (!changes_.IsEdited(line) || channel_.Ask(B::SCI_CANREDO)) return;
  const long start = channel_.LineStart(line);
  const long end = channel_.LineEnd(line);
  long keep = end;
  while (keep > start && IsBlank(channel_.CharAt(keep - 1))) --keep;
  if (keep == end) return;
  endTypingRun_();
  {
    // A step of its own, which undo and redo join to the edit before it.
    UndoStep step(channel_);
    trimming_ = true;
    channel_.Send(B::SCI_DELETERANGE, keep, end - keep);
    trimming_ = false;
  }
  takeInChanges_();
}

// Steps on (SCI_UNDO or SCI_REDO) while the action next to redo is a trim:
// an undo goes on to the edit before the trims, a redo to the trims after
// the edit.
void BlankTrimming::StepOverTrims(unsigned int can, unsigned int step) {
  do {
    if (!channel_.Ask(can)) return;
    channel_.Send(step);
    takeInChanges_();
  } while (changes_.AtTrim());
}

void BlankTrimming::Undo() { StepOverTrims(B::SCI_CANUNDO, B::SCI_UNDO); }

void BlankTrimming::Redo() { StepOverTrims(B::SCI_CANREDO, B::SCI_REDO); }

}  // namespace csedit::editor
