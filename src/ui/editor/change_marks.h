// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Per-line state kept in line markers, so that it moves with the lines:
// the change marks (unsaved or saved) and the lines the user edited.
#include <vector>

#include "core/editing/undo_journal.h"
#include "ui/editor/gutter.h"
#include "ui/editor/sci_view.h"

namespace csedit::editor {

class ChangeMarks {
 public:
  explicit ChangeMarks(const SciView& view) : view_(view) {}

  // Lines first..last changed; `byUser` also marks them edited.
  void Changed(int first, int last, bool byUser);
  // After a save: every unsaved change mark becomes a saved one.
  void MarkSaved();

  std::vector<int> EditedLines() const;
  bool IsEdited(int line) const { return Has(line, kEditedBit); }
  bool IsUnsaved(int line) const { return Has(line, kUnsavedBit); }
  bool IsSaved(int line) const { return Has(line, kSavedBit); }

  // The edited lines among first..last, as offsets from first; and setting
  // exactly those (as an undo or redo puts a line's state back).
  LineRuns EditedIn(int first, int last) const;
  void SetEditedIn(int first, int last, const LineRuns& edited);

  // Before a deletion joins lines first..last into line first: the joined
  // line is `survivor` with its text unchanged, so it keeps that line's marks
  // alone. (The editor's markers of joined lines would all end up on it.)
  void JoinInto(int first, int last, int survivor);

  // Every marker of every line was deleted.
  void Cleared() { placed_ = 0; }

 private:
  static const unsigned kEditedBit, kUnsavedBit, kSavedBit, kAllBits;
  bool Has(int line, unsigned bit) const;
  std::vector<int> LinesWith(unsigned bit) const;
  // Lines from..to holding one of `bits`, in ascending order.
  std::vector<int> LinesWith(unsigned bits, int from, int to) const;
  void SetMarks(int line, unsigned bits, unsigned wanted);
  // Takes away every copy of a marker from a line: Scintilla gives a line
  // that a deletion joins with the ones after it the markers of them all, so
  // an edited line joined with another edited one holds the edited marker
  // twice, and taking one copy away would leave it edited.
  void Remove(int line, Marker marker) const;
  void Add(int line, Marker marker);

  const SciView& view_;
  // The marks that may be on some line. Asking Scintilla for the next line
  // with a mark walks every line when none has it: 2.6 million at 100 MB, at
  // every save of a text nobody edited.
  unsigned placed_ = 0;
};

}  // namespace csedit::editor
