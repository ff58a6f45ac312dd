// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Change tracking: the change marks of the lines that edits changed. Scintilla
// reports an edit before it makes it, so the edit is kept until it is made
// (at the next report, or when anyone asks) and then marks the lines that the
// rule in core/editing/changed_lines.h says it changed. Whoever follows lines
// (bookmarks, the caret's line, the line-number width) is told as they move.
//
// Which lines the user edited (their trailing blanks go) is part of the undo
// history: the journal beside it (core/editing/undo_journal.h) keeps those
// lines before and after each action, and an undo or redo puts them back.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/editing/changed_lines.h"
#include "core/editing/undo_journal.h"
#include "ui/editor/change_marks.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {

// Told as lines come and go. A deletion's lines are told when it is
// reported (the text is still there), an insertion's once it is made.
struct LineMoves {
  std::function<void(int line, int breaks, bool atLineStart)> inserted;
  std::function<void(int line, int breaks)> deleted;
  std::function<void()> countChanged;  // after the edit is made
};

// Who makes an edit.
enum class EditOrigin {
  User,     // typed, pasted, deleted by a key: the lines it changes count as edited
  Program,  // the line list, a load
  Trim,     // the trailing blanks of an edited line dropped
  Undo,
  Redo,
};

class ChangeTracker {
 public:
  // `marksShownChanged` as for ChangeMarks.
  ChangeTracker(const SciChannel& view, LineMoves moves, GutterLinesChanged marksShownChanged)
      : view_(view), marks_(std::move(marksShownChanged)), moves_(std::move(moves)) {}

  // An edit is about to be made.
  void Reported(EditKind kind, long position, long length, EditOrigin origin);
  // The edit reported last is made by now: its lines get their marks.
  void Flush();
  // The document was replaced: the reported edit and the history went with it.
  void Drop();

  // The answers come after the reported edit is made: each flushes first.
  std::vector<int> EditedLines();
  bool IsEdited(int line);
  bool IsUnsaved(int line);
  bool IsSaved(int line);
  // After a save: the changed lines are marked saved.
  void MarkSaved();
  // A new text: no line has a change mark.
  void ClearMarks() { marks_.Clear(); }
  // The marks as they stand, for painting (an edit reported but not made
  // yet is not marked).
  const ChangeMarks& Marks() const { return marks_; }

  // The action next to redo (the one undone last) drops trailing blanks: an
  // undo goes on to the edit before it, a redo goes on to it.
  bool AtTrim() const { return journal_.AtTrim(); }

 private:
  struct Pending {
    ReportedEdit edit;
    EditOrigin origin = EditOrigin::User;
    std::optional<std::size_t> entry;  // in the journal
  };

  std::optional<std::size_t> Journal(const ReportedEdit& edit, EditOrigin origin);
  void PutBackEdited(const Pending& pending, int addedBreaks);

  const SciChannel& view_;
  ChangeMarks marks_;
  LineMoves moves_;
  UndoJournal journal_;
  std::optional<Pending> pending_;
};

}  // namespace csedit::editor
