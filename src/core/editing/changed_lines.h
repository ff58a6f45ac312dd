// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which lines an edit changed, and how it moved the lines after it: a pure
// rule on the text around the edit. Scintilla reports an edit before it is
// made, so the rule reads the text twice: when the edit is reported
// (`Reported`) and once it is made (`Made`).
#include <optional>

namespace csedit::editor {

// The positions and lines of a text as the rule reads them (byte positions,
// lines from 0, '\n' ends a line).
class TextPositions {
 public:
  virtual ~TextPositions() = default;
  virtual int LineOf(long pos) const = 0;
  virtual long LineStart(int line) const = 0;
  virtual long LineEnd(int line) const = 0;  // before its break
  virtual char CharAt(long pos) const = 0;
};

enum class EditKind { Insertion, Deletion };

// An edit as the text before it shows it.
struct ReportedEdit {
  EditKind kind = EditKind::Insertion;
  long position = 0;
  long length = 0;
  int line = 0;  // of position
  // An insertion's: where in its line it goes.
  bool atLineStart = false;
  bool atLineEnd = false;
  // A deletion's: the line breaks it takes out, and whether it takes out
  // whole lines from a line start through a break, which leaves the line
  // after them as it was, or from a line's end to the end of a later line,
  // which leaves the first line as it was.
  int removedBreaks = 0;
  bool wholeLines = false;
  bool linesAfterEnd = false;
};

struct LineRange {
  int first = 0, last = 0;
  friend bool operator==(const LineRange&, const LineRange&) = default;
};

// What a made edit did to the lines.
struct EditOutcome {
  std::optional<LineRange> changed;  // lines that got new text, in the text after it
  int addedBreaks = 0;               // an insertion's line breaks
};

ReportedEdit Reported(const TextPositions& before, EditKind kind, long position, long length);
EditOutcome Made(const TextPositions& after, const ReportedEdit& edit);

// The lines of the text before a deletion whose text it changes, by the
// same rule, known before it is made: nullopt when it takes out whole lines
// only.
std::optional<LineRange> LinesADeletionChanges(const ReportedEdit& edit);

}  // namespace csedit::editor
