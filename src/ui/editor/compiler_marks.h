// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compiler's errors and warnings underlined at their places: a squiggle
// under the token the message's column names (core/editing/token_at_column.h),
// red for an error and amber for a warning; each underline carries the number
// of its message as its indicator value, so the text under the mouse finds
// its message without any list kept in step with the text. A line an edit
// changes loses its underlines at once; the others move with the text as
// Scintilla keeps them.
#include <optional>
#include <string>
#include <vector>

#include "core/editing/changed_lines.h"
#include "core/editing/token_at_column.h"
#include "core/toolchain/compiler_messages.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {

inline constexpr int kCompilerErrorIndicator = 9;
inline constexpr int kCompilerWarningIndicator = 10;

class CompilerMarks {
 public:
  explicit CompilerMarks(SciChannel& view) : view_(view) {}

  void SetUp();
  // Replaces the underlines by those of the messages with a place; one past
  // the end of the text, or of its line, underlines the last token before
  // it. An empty list only clears.
  void Show(const std::vector<CompilerMessage>& messages);
  // Takes every underline away.
  void Clear();
  // The text went with its document (a load, a clearing): nothing to take away.
  void Forget() {
    texts_.clear();
    pendingInsertion_.reset();
  }
  bool Any() const { return !texts_.empty(); }

  // The compiler's line for the underline at a byte position; empty when
  // there is none.
  std::string MessageAt(long pos) const;

  // Before an edit of `length` bytes at `pos`: the lines it changes lose
  // their underlines, by the rule the change marks follow (whole lines added
  // or taken out change no other line). Whether an insertion at a line's
  // start or end changes that line shows once it is made: it is looked at
  // then, at the next edit or Flush.
  void BeforeChange(EditKind kind, long pos, long length);
  // After the last edit was made (before painting).
  void Flush();

 private:
  struct Stretch {
    long start = 0, end = 0;
  };

  void Mark(const CompilerMessage& message, int number);
  std::optional<Stretch> StretchOf(const CompilerMessage& message) const;
  LineOpening OpeningOf(int line) const;

  void ClearLines(LineRange lines);

  SciChannel& view_;
  std::vector<std::string> texts_;  // by number, as shown
  std::optional<ReportedEdit> pendingInsertion_;
};

}  // namespace csedit::editor
