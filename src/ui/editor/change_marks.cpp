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
const unsigned ChangeMarks::kAllBits = kEditedBit | kUnsavedBit | kSavedBit;

namespace {

constexpr Marker kMarkerOfBit[] = {kEditedMarker, kUnsavedChangeMarker, kSavedChangeMarker};

}  // namespace

void ChangeMarks::Changed(int first, int last, bool byUser) {
  for (int line = first; line <= last; ++line) {
    // A marker added twice would be kept twice: look first.
    const unsigned present = static_cast<unsigned>(view_.Send(B::SCI_MARKERGET, line));
    if (present & kSavedBit) Remove(line, kSavedChangeMarker);
    if (!(present & kUnsavedBit)) Add(line, kUnsavedChangeMarker);
    if (byUser && !(present & kEditedBit)) Add(line, kEditedMarker);
  }
}

void ChangeMarks::MarkSaved() {
  for (int line : LinesWith(kUnsavedBit)) {
    Remove(line, kUnsavedChangeMarker);
    if (!Has(line, kSavedBit)) Add(line, kSavedChangeMarker);
  }
  placed_ &= ~kUnsavedBit;
}

std::vector<int> ChangeMarks::EditedLines() const { return LinesWith(kEditedBit); }

bool ChangeMarks::Has(int line, unsigned bit) const {
  return (static_cast<unsigned>(view_.Send(B::SCI_MARKERGET, line)) & bit) != 0;
}

std::vector<int> ChangeMarks::LinesWith(unsigned bit) const { return LinesWith(bit, 0, view_.LineCount() - 1); }

std::vector<int> ChangeMarks::LinesWith(unsigned bits, int from, int to) const {
  std::vector<int> lines;
  bits &= placed_;
  if (bits == 0) return lines;
  // Scintilla's search for the next marked line goes on to the end of the
  // text when no line is marked: a few lines are asked one by one.
  constexpr int kAskedOneByOne = 256;
  if (to - from < kAskedOneByOne) {
    for (int line = from; line <= to; ++line) {
      if (Has(line, bits)) lines.push_back(line);
    }
    return lines;
  }
  long line = view_.Send(B::SCI_MARKERNEXT, from, static_cast<long>(bits));
  while (line >= 0 && line <= to) {
    lines.push_back(static_cast<int>(line));
    line = view_.Send(B::SCI_MARKERNEXT, line + 1, static_cast<long>(bits));
  }
  return lines;
}

void ChangeMarks::SetMarks(int line, unsigned bits, unsigned wanted) {
  const unsigned present = static_cast<unsigned>(view_.Send(B::SCI_MARKERGET, line));
  for (Marker marker : kMarkerOfBit) {
    const unsigned bit = 1u << marker;
    if (!(bits & bit) || (present & bit) == (wanted & bit)) continue;
    if (wanted & bit) {
      Add(line, marker);
    } else {
      Remove(line, marker);
    }
  }
}

void ChangeMarks::Add(int line, Marker marker) {
  view_.Send(B::SCI_MARKERADD, line, marker);
  placed_ |= 1u << marker;
}

void ChangeMarks::Remove(int line, Marker marker) const {
  const unsigned bit = 1u << marker;
  // Each message takes away one of the copies.
  while (Has(line, bit)) view_.Send(B::SCI_MARKERDELETE, line, marker);
}

LineRuns ChangeMarks::EditedIn(int first, int last) const {
  LineRuns runs;
  for (int line : LinesWith(kEditedBit, first, last)) runs.Add(line - first);
  return runs;
}

void ChangeMarks::SetEditedIn(int first, int last, const LineRuns& edited) {
  for (int line : LinesWith(kEditedBit, first, last)) SetMarks(line, kEditedBit, 0);
  for (const auto& [offset, count] : edited.Runs()) {
    for (int line = first + offset; line < first + offset + count && line <= last; ++line) {
      SetMarks(line, kEditedBit, kEditedBit);
    }
  }
}

void ChangeMarks::JoinInto(int first, int last, int survivor) {
  const unsigned kept = static_cast<unsigned>(view_.Send(B::SCI_MARKERGET, survivor)) & kAllBits;
  for (int line : LinesWith(kAllBits, first + 1, last)) SetMarks(line, kAllBits, 0);
  SetMarks(first, kAllBits, kept);
}

}  // namespace csedit::editor
