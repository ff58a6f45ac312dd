// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Per-line state kept in line markers, so that it moves with the lines:
// the change marks (unsaved or saved) and the lines the user edited.
#include <vector>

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

 private:
  static const unsigned kEditedBit, kUnsavedBit, kSavedBit;
  bool Has(int line, unsigned bit) const;
  std::vector<int> LinesWith(unsigned bit) const;

  const SciView& view_;
};

}  // namespace csedit::editor
