// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change marks of the lines (unsaved or saved) and which lines the user
// edited, kept beside Scintilla as runs of lines that move with the text
// (core/editing/line_flags.h), and painted into the gutter's change column by
// the editor. Not Scintilla's line markers: their table costs eight bytes a
// line, made when the first line gets a mark, which for a large text is a
// stall at the first key and a fifth of the text's size in memory.
#include <functional>
#include <vector>

#include "core/editing/line_flags.h"
#include "core/editing/undo_journal.h"

namespace csedit::editor {

// What the change column shows for a line.
enum class ChangeMark { None, Unsaved, Saved };

// Told that lines first..last show other marks in the gutter now (or have
// moved); last is kToTheEnd when every line from first on may have.
inline constexpr int kToTheEnd = -1;
using GutterLinesChanged = std::function<void(int first, int last)>;

class ChangeMarks {
 public:
  // `shownChanged` is told which lines the change column shows otherwise.
  explicit ChangeMarks(GutterLinesChanged shownChanged) : shownChanged_(std::move(shownChanged)) {}

  // Lines first..last changed; `byUser` also marks them edited.
  void Changed(int first, int last, bool byUser);
  // After a save: every unsaved change mark becomes a saved one.
  void MarkSaved();

  std::vector<int> EditedLines() const;
  bool IsEdited(int line) const { return (flags_.At(line) & kEdited) != 0; }
  bool IsUnsaved(int line) const { return (flags_.At(line) & kUnsaved) != 0; }
  bool IsSaved(int line) const { return (flags_.At(line) & kSaved) != 0; }

  // The edited lines among first..last, as offsets from first; and setting
  // exactly those (as an undo or redo puts a line's state back).
  LineRuns EditedIn(int first, int last) const;
  void SetEditedIn(int first, int last, const LineRuns& edited);

  // Before a deletion joins lines first..last into line first: the joined
  // line is `survivor` with its text unchanged, so it keeps that line's marks
  // alone. (Otherwise the joined line gets the marks of them all.)
  void JoinInto(int first, int last, int survivor);

  // Lines come and go, the way line markers follow them.
  void Inserted(int line, int breaks, bool atLineStart);
  void Deleted(int line, int breaks);
  // A new text: no line has a mark.
  void Clear();

  // The mark the change column shows on a line.
  ChangeMark Shown(int line) const;

 private:
  static constexpr unsigned kEdited = 1u, kUnsaved = 2u, kSaved = 4u, kAll = kEdited | kUnsaved | kSaved;

  LineFlags flags_;
  GutterLinesChanged shownChanged_;
};

}  // namespace csedit::editor
