// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a reported edit until it is made, then marking the lines it changed.
#include "ui/editor/change_tracker.h"

namespace csedit::editor {

void ChangeTracker::Reported(EditKind kind, long position, long length, bool byUser) {
  Flush();  // the edit reported before this one is made by now
  const ReportedEdit edit = editor::Reported(view_, kind, position, length);
  if (edit.removedBreaks > 0) moves_.deleted(edit.line, edit.removedBreaks);
  pending_ = Pending{edit, byUser};
}

void ChangeTracker::Flush() {
  if (!pending_) return;
  const Pending pending = *pending_;
  pending_.reset();
  const EditOutcome outcome = Made(view_, pending.edit);
  if (outcome.addedBreaks > 0) moves_.inserted(pending.edit.line, outcome.addedBreaks, pending.edit.atLineStart);
  if (outcome.addedBreaks > 0 || pending.edit.removedBreaks > 0) moves_.countChanged();
  if (outcome.changed) marks_.Changed(outcome.changed->first, outcome.changed->last, pending.byUser);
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
  Flush();
  marks_.MarkSaved();
}

}  // namespace csedit::editor
