// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Caret movement with its three ways of selecting (none, stream, column) and
// the editor's selection modes (normal, column, whole lines).
#include <optional>

#include "ui/editor/sci_channel.h"

namespace csedit::editor {

enum class Movement {
  Up, Down, Left, Right, WordLeft, WordRight, PageDown, PageUp,
  PageBottom, PageTop, LineStart, LineEnd, EditorTop, EditorBottom,
};

enum class Extent {
  None,       // move the caret, drop the selection
  Selection,  // extend the selection the way the selection mode says
  Column,     // extend a column (block) selection
};

enum class SelectionMode { Normal, Column, Line };

class CaretMover {
 public:
  explicit CaretMover(SciChannel& view) : view_(view) {}

  void Move(Movement movement, Extent extent);
  // Scrolls the view by `lines`; the caret moves only to stay in view.
  void ScrollBy(int lines);

  SelectionMode Mode() const { return mode_; }
  // Where the selection starts when the line mode shows whole lines down to
  // the end of the text; that last line has no line break of its own.
  std::optional<long> LastLinesStart() const;
  // Switches the mode and shows the current selection in it.
  void SetMode(SelectionMode mode);

 private:
  // Moves an empty caret from `from`; returns where it went.
  SelPos PlainMove(Movement movement, SelPos from);
  void MoveToColumnOfLine(int line, SelPos from);
  void MovePage(int direction);
  void ExtendByLines(Movement movement);
  void ShowWholeLines(SelPos anchor, SelPos caret);

  SciChannel& view_;
  SelectionMode mode_ = SelectionMode::Normal;
  // A whole-line selection keeps the real anchor and caret apart from what it shows.
  struct {
    SelPos anchor, caret;
    long shownStart = -1, shownEnd = -1;
  } lines_;
};

}  // namespace csedit::editor
