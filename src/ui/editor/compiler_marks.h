// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compiler's errors and warnings underlined at their places: a squiggle
// from the message's column to the end of the word there, red for an error
// and amber for a warning; each underline carries the number of its message
// as its indicator value, so the text under the mouse finds its message
// without any list kept in step with the text. An edited line loses its
// underlines at once; the others move with the text as Scintilla keeps them.
#include <string>
#include <vector>

#include "core/toolchain/compiler_messages.h"
#include "ui/editor/sci_view.h"

namespace csedit::editor {

inline constexpr int kCompilerErrorIndicator = 9;
inline constexpr int kCompilerWarningIndicator = 10;

class CompilerMarks {
 public:
  explicit CompilerMarks(const SciView& view) : view_(view) {}

  void SetUp();
  // Replaces the underlines by those of the messages (with a place; lines
  // past the end of the text are passed over). An empty list only clears.
  void Show(const std::vector<CompilerMessage>& messages);
  // Takes every underline away.
  void Clear();
  // The text went with its document (a load, a clearing): nothing to take away.
  void Forget() { texts_.clear(); }
  bool Any() const { return !texts_.empty(); }

  // The compiler's line for the underline at a byte position; empty when
  // there is none.
  std::string MessageAt(long pos) const;

  // Before a change at [pos, pos + length): the lines it touches lose their
  // underlines (only those lines: nothing that grows with the text).
  void BeforeChange(long pos, long length);

 private:
  void Mark(const CompilerMessage& message, int number);

  const SciView& view_;
  std::vector<std::string> texts_;  // by number, as shown
};

}  // namespace csedit::editor
