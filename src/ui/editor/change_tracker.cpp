// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a reported edit until it is made, then marking the lines it changed.
#include "ui/editor/change_tracker.h"

namespace csedit::editor {

// Runs while the text is still unchanged, so a deletion's line numbers can be read and its marks
// moved here. An insertion's line breaks are counted only in Flush, once the text is in.
void ChangeTracker::Reported(EditKind kind, long position, long length, EditOrigin origin) {
  Flush();  // the edit reported before this one is made by now
  const ReportedEdit edit = editor::Reported(view_, kind, position, length);
  // Must come before the joins below: they change the edited flags that the journal entry has to
  // record.
  const std::optional<std::size_t> entry = Journal(edit, origin);  // with the marks as they were
  if (edit.removedBreaks > 0) {
    const int last = edit.line + edit.removedBreaks;
    if (edit.wholeLines) marks_.JoinInto(edit.line, last, last);
    if (edit.linesAfterEnd) marks_.JoinInto(edit.line, last, edit.line);
    marks_.Deleted(edit.line, edit.removedBreaks);
    moves_.deleted(edit.line, edit.removedBreaks);
  }
  pending_ = Pending{edit, origin, entry};
}

// Gives the index of the entry this edit belongs to, or nothing when an undo or redo finds no
// entry; PutBackEdited then leaves the edited flags alone.
std::optional<std::size_t> ChangeTracker::Journal(const ReportedEdit& edit, EditOrigin origin) {
  const TextAction action{edit.kind, edit.position, edit.length};
  const JournalEntry* entry = nullptr;
  switch (origin) {
    case EditOrigin::Undo: entry = journal_.Undone(action); break;
    case EditOrigin::Redo: entry = journal_.Redone(action); break;
    default: {
      // Breaks join lines, so there is one line more than breaks: an insertion covers 1 line
      // before it is made, a deletion of 2 breaks covers 3.
      const int linesBefore = edit.removedBreaks + 1;
      JournalEntry& recorded = journal_.Record(action, edit.line, linesBefore, origin == EditOrigin::Trim);
      recorded.editedBefore = marks_.EditedIn(edit.line, edit.line + linesBefore - 1);
      entry = &recorded;
    }
  }
  if (entry == nullptr) return std::nullopt;
  return journal_.IndexOf(*entry);
}

void ChangeTracker::Flush() {
  if (!pending_) return;
  // Copied and reset first, so that a listener below whose question flushes again finds nothing
  // pending and the edit is not applied twice.
  const Pending pending = *pending_;
  pending_.reset();
  const EditOutcome outcome = Made(view_, pending.edit);
  if (outcome.addedBreaks > 0) {
    marks_.Inserted(pending.edit.line, outcome.addedBreaks, pending.edit.atLineStart);
    moves_.inserted(pending.edit.line, outcome.addedBreaks, pending.edit.atLineStart);
  }
  if (outcome.addedBreaks > 0 || pending.edit.removedBreaks > 0) moves_.countChanged();
  if (outcome.changed) {
    marks_.Changed(outcome.changed->first, outcome.changed->last, pending.origin == EditOrigin::User);
  }
  // Comes last because a new entry's editedAfter is read from the marks that Inserted and Changed
  // have just set.
  PutBackEdited(pending, outcome.addedBreaks);
}

void ChangeTracker::PutBackEdited(const Pending& pending, int addedBreaks) {
  if (!pending.entry) return;
  JournalEntry& entry = journal_.At(*pending.entry);
  switch (pending.origin) {
    // The text is as it was before the entry's action, or after it.
    case EditOrigin::Undo:
      marks_.SetEditedIn(entry.line, entry.line + entry.linesBefore - 1, entry.editedBefore);
      break;
    case EditOrigin::Redo:
      marks_.SetEditedIn(entry.line, entry.line + entry.linesAfter - 1, entry.editedAfter);
      break;
    default:
      entry.linesAfter = addedBreaks + 1;
      entry.editedAfter = marks_.EditedIn(entry.line, entry.line + entry.linesAfter - 1);
  }
}

// Does not flush: the pending line numbers belong to the replaced text. The marks stay until
// ClearMarks.
void ChangeTracker::Drop() {
  pending_.reset();
  journal_.Clear();
}

std::vector<int> ChangeTracker::EditedLines() {
  Flush();
  return marks_.EditedLines();
}

bool ChangeTracker::IsEdited(int line) {
  Flush();
  return marks_.IsEdited(line);
}

bool ChangeTracker::IsUnsaved(int line) {
  Flush();
  return marks_.IsUnsaved(line);
}

bool ChangeTracker::IsSaved(int line) {
  Flush();
  return marks_.IsSaved(line);
}

void ChangeTracker::MarkSaved() {
  // Without this, an edit already in the saved text would be marked unsaved by a later flush.
  Flush();
  marks_.MarkSaved();
}

}  // namespace csedit::editor
