// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Marking edited and saved lines.
#include "ui/editor/change_marks.h"

#include <algorithm>

namespace csedit::editor {

void ChangeMarks::Changed(int first, int last, bool byUser) {
  const unsigned wanted = byUser ? kUnsaved | kEdited : kUnsaved;
  // Each key typed into a line changes it again: its mark stays as it is
  // shown, and nothing is painted for it.
  const bool shownAlready = first == last && Shown(first) == ChangeMark::Unsaved;
  flags_.Set(first, last, kSaved | wanted, wanted);
  if (!shownAlready) shownChanged_(first, last);
}

void ChangeMarks::MarkSaved() {
  flags_.Turn(kUnsaved, kSaved);
  shownChanged_(0, kToTheEnd);
}

std::vector<int> ChangeMarks::EditedLines() const {
  if (flags_.Runs().empty()) return {};
  const LineFlags::Run& last = flags_.Runs().back();
  return flags_.LinesWith(kEdited, 0, last.first + last.count - 1);
}

LineRuns ChangeMarks::EditedIn(int first, int last) const {
  LineRuns runs;
  for (int line : flags_.LinesWith(kEdited, first, last)) runs.Add(line - first);
  return runs;
}

void ChangeMarks::SetEditedIn(int first, int last, const LineRuns& edited) {
  flags_.Set(first, last, kEdited, 0);
  for (const auto& [offset, count] : edited.Runs()) {
    const int from = first + offset;
    const int to = std::min(last, from + count - 1);
    flags_.Set(from, to, kEdited, kEdited);
  }
}

void ChangeMarks::JoinInto(int first, int last, int survivor) {
  const unsigned kept = flags_.At(survivor) & kAll;
  flags_.Set(first + 1, last, kAll, 0);
  flags_.Set(first, first, kAll, kept);
  shownChanged_(first, last);
}

void ChangeMarks::Inserted(int line, int breaks, bool atLineStart) {
  flags_.Inserted(line, breaks, atLineStart);
  shownChanged_(line, kToTheEnd);
}

void ChangeMarks::Deleted(int line, int breaks) {
  flags_.Deleted(line, breaks);
  shownChanged_(line, kToTheEnd);
}

void ChangeMarks::Clear() {
  flags_.Clear();
  shownChanged_(0, kToTheEnd);
}

ChangeMark ChangeMarks::Shown(int line) const {
  const unsigned flags = flags_.At(line);
  // Never both; were they, the saved mark would be drawn over the unsaved one.
  if (flags & kSaved) return ChangeMark::Saved;
  return flags & kUnsaved ? ChangeMark::Unsaved : ChangeMark::None;
}

}  // namespace csedit::editor
