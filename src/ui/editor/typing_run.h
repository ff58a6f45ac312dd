// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of typing: in overwrite mode every run of typed characters is one
// undo step, as Scintilla's own grouping makes it in insert mode. The run
// keeps an undo group open until anything but the next typed character
// comes (another key, a click, a change made otherwise, leaving the editor).
#include <optional>

#include "ui/editor/sci_channel.h"

namespace csedit::editor {

class TypingRun {
 public:
  explicit TypingRun(SciChannel& channel) : channel_(channel) {}

  // A character is about to be typed: it goes on with the run when it comes
  // at the run's end at a lone caret, else the run ends; in overwrite mode a
  // run then begins. The changes from now until Typed are the run's own.
  void Typing(bool overwrite);
  // The character is in.
  void Typed();
  // Ends the run (its undo step closes).
  void End() { step_.reset(); }
  // A change is about to be made: anything but the run's own typing ends it.
  void Changing() {
    if (!typing_) End();
  }
  // Whether a run holds an undo step open (a change typed now joins it).
  bool Open() const { return step_.has_value(); }

 private:
  SciChannel& channel_;
  std::optional<UndoStep> step_;  // open while the run goes on
  bool typing_ = false;           // inside the typing of one of its characters
  long end_ = 0;                  // where the next character continues it
};

}  // namespace csedit::editor
