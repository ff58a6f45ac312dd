// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Marking edited and saved lines in the gutter.
#include "ui/editor/change_marks.h"

#include "ui/editor/gutter.h"

namespace csedit::editor {

using B = QsciScintillaBase;

const unsigned ChangeMarks::kEditedBit = 1u << kEditedMarker;
const unsigned ChangeMarks::kUnsavedBit = 1u << kUnsavedChangeMarker;
const unsigned ChangeMarks::kSavedBit = 1u << kSavedChangeMarker;

void ChangeMarks::Changed(int first, int last, bool byUser) {
  for (int line = first; line <= last; ++line) {
    // A marker added twice would be kept twice: look first.
    const unsigned present = static_cast<unsigned>(view_.Send(B::SCI_MARKERGET, line));
    if (present & kSavedBit) view_.Send(B::SCI_MARKERDELETE, line, kSavedChangeMarker);
    if (!(present & kUnsavedBit)) view_.Send(B::SCI_MARKERADD, line, kUnsavedChangeMarker);
    if (byUser && !(present & kEditedBit)) view_.Send(B::SCI_MARKERADD, line, kEditedMarker);
  }
}

void ChangeMarks::MarkSaved() {
  for (int line : LinesWith(kUnsavedBit)) {
    view_.Send(B::SCI_MARKERDELETE, line, kUnsavedChangeMarker);
    view_.Send(B::SCI_MARKERADD, line, kSavedChangeMarker);
  }
}

std::vector<int> ChangeMarks::EditedLines() const { return LinesWith(kEditedBit); }

bool ChangeMarks::Has(int line, unsigned bit) const {
  return (static_cast<unsigned>(view_.Send(B::SCI_MARKERGET, line)) & bit) != 0;
}

std::vector<int> ChangeMarks::LinesWith(unsigned bit) const {
  std::vector<int> lines;
  long line = view_.Send(B::SCI_MARKERNEXT, 0, static_cast<long>(bit));
  while (line >= 0) {
    lines.push_back(static_cast<int>(line));
    line = view_.Send(B::SCI_MARKERNEXT, line + 1, static_cast<long>(bit));
  }
  return lines;
}

}  // namespace csedit::editor
