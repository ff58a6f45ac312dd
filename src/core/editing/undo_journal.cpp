// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The journal that follows the undo history action by action.
#include "core/editing/undo_journal.h"

namespace csedit::editor {
namespace {

// The journal is a list of entries with a cursor: those before it are in the text, those from it
// on can be redone. Recording cuts off the redoable part and appends, while undo and redo check
// the reported action against the entry beside the cursor before moving it. A mismatch empties the
// whole journal.
TextAction Opposite(const TextAction& action) {
  const EditKind kind = action.kind == EditKind::Insertion ? EditKind::Deletion : EditKind::Insertion;
  return {kind, action.position, action.length};
}

}  // namespace

void LineRuns::Add(int offset) {
  if (!runs_.empty() && runs_.back().first + runs_.back().second == offset) {
    ++runs_.back().second;
  } else {
    runs_.emplace_back(offset, 1);
  }
}

JournalEntry& UndoJournal::Record(const TextAction& action, int line, int linesBefore, bool trim) {
  entries_.resize(done_);
  JournalEntry& entry = entries_.emplace_back();
  entry.action = action;
  entry.line = line;
  entry.linesBefore = linesBefore;
  entry.linesAfter = linesBefore;
  entry.trim = trim;
  ++done_;
  return entry;
}

const JournalEntry* UndoJournal::Undone(const TextAction& made) {
  // Undoing an insertion is reported as a deletion of the same position and length, hence the
  // comparison with the opposite.
  if (done_ == 0 || Opposite(entries_[done_ - 1].action) != made) {
    Clear();
    return nullptr;
  }
  return &entries_[--done_];
}

const JournalEntry* UndoJournal::Redone(const TextAction& made) {
  if (done_ >= entries_.size() || entries_[done_].action != made) {
    Clear();
    return nullptr;
  }
  // The entry stays stored, so it can be undone again.
  return &entries_[done_++];
}

bool UndoJournal::AtTrim() const { return done_ < entries_.size() && entries_[done_].trim; }

void UndoJournal::Clear() {
  entries_.clear();
  done_ = 0;
}

}  // namespace csedit::editor
