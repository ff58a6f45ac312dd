// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for the lines an insertion or a deletion changed.
#include "core/editing/changed_lines.h"

namespace csedit::editor {
namespace {

// A break inserted at the very start of a line, or at the end of one that is
// not also its start, leaves that line as it was.
EditOutcome InsertionMade(const TextPositions& after, const ReportedEdit& edit) {
  const long end = edit.position + edit.length;
  EditOutcome outcome;
  outcome.addedBreaks = after.LineOf(end) - edit.line;
  const bool startsWithBreak = edit.length > 0 && after.CharAt(edit.position) == '\n';
  const bool endsWithBreak = edit.length > 0 && after.CharAt(end - 1) == '\n';
  LineRange range{edit.line, edit.line + outcome.addedBreaks};
  if (edit.atLineStart && endsWithBreak) --range.last;
  if (!edit.atLineStart && startsWithBreak && edit.atLineEnd) ++range.first;
  if (range.first <= range.last) outcome.changed = range;
  return outcome;
}

// Whole lines taken out (from a line start through a break, or from a line's
// end to a later line's end) leave the lines around them as they were.
bool DeletionKeepsLines(const ReportedEdit& edit) { return edit.wholeLines || edit.linesAfterEnd; }

}  // namespace

ReportedEdit Reported(const TextPositions& before, EditKind kind, long position, long length) {
  ReportedEdit edit;
  edit.kind = kind;
  edit.position = position;
  edit.length = length;
  edit.line = before.LineOf(position);
  if (kind == EditKind::Insertion) {
    edit.atLineStart = position == before.LineStart(edit.line);
    edit.atLineEnd = position == before.LineEnd(edit.line);
    return edit;
  }
  // The text is still there: the lines it spans are known now.
  edit.removedBreaks = before.LineOf(position + length) - edit.line;
  edit.wholeLines = length > 0 && position == before.LineStart(edit.line) &&
                    before.CharAt(position + length - 1) == '\n';
  edit.linesAfterEnd = edit.removedBreaks > 0 && position == before.LineEnd(edit.line) &&
                       position + length == before.LineEnd(edit.line + edit.removedBreaks);
  return edit;
}

EditOutcome Made(const TextPositions& after, const ReportedEdit& edit) {
  if (edit.kind == EditKind::Insertion) return InsertionMade(after, edit);
  EditOutcome outcome;
  if (!DeletionKeepsLines(edit)) outcome.changed = LineRange{edit.line, edit.line};
  return outcome;
}

std::optional<LineRange> LinesADeletionChanges(const ReportedEdit& edit) {
  if (DeletionKeepsLines(edit)) return std::nullopt;
  return LineRange{edit.line, edit.line + edit.removedBreaks};
}

}  // namespace csedit::editor
