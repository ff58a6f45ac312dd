// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Trailing blanks of edited lines: when the caret leaves a line the user
// edited, the line's trailing blanks go, as an undo step of its own that undo
// and redo take together with the edit before it. A line that undo or redo
// gave back keeps its blanks: it is the text as it was.
#include <functional>
#include <utility>

#include "core/editing/line_tracker.h"
#include "ui/editor/change_tracker.h"
#include "ui/editor/sci_channel.h"

namespace csedit::editor {

class BlankTrimming {
 public:
  // `takeInChanges` makes the editor take in its latest change (its marks);
  // `endTypingRun` closes a run of typing before a trim.
  BlankTrimming(SciChannel& channel, ChangeTracker& changes, std::function<void()> takeInChanges,
                std::function<void()> endTypingRun)
      : channel_(channel),
        changes_(changes),
        takeInChanges_(std::move(takeInChanges)),
        endTypingRun_(std::move(endTypingRun)) {}

  // After the caret may have moved: a line it left loses its trailing blanks.
  void CaretMoved();
  // Whether the caret is on another line than it was last seen on.
  bool CaretLeftItsLine() const { return channel_.LineOf(channel_.Caret().pos) != caretLine_.Line(0); }
  // Undo, trims first and then the edit before them; redo, the edit and then
  // the trims that follow it.
  void Undo();
  void Redo();
  // An undo or redo changed the text: what it gives back keeps its blanks.
  void UndoneOrRedone() { undoOrRedoSeen_ = true; }
  // Inside a trim: the change is the trim's.
  bool Trimming() const { return trimming_; }

  // The caret's line follows the lines as they come and go.
  void LinesInserted(int line, int breaks, bool atLineStart) { caretLine_.Inserted(line, breaks, atLineStart); }
  void LinesDeleted(int line, int breaks) { caretLine_.Deleted(line, breaks); }
  // A new text, or none: the caret is on `line` and nothing is left to trim.
  void Restart(int line) {
    caretLine_.Set(0, line);
    undoOrRedoSeen_ = false;
  }

 private:
  void Trim(int line);
  void StepOverTrims(unsigned int can, unsigned int step);

  SciChannel& channel_;
  ChangeTracker& changes_;
  std::function<void()> takeInChanges_;
  std::function<void()> endTypingRun_;
  LineTracker<1> caretLine_;  // the line the caret was last seen on
  bool undoOrRedoSeen_ = false;  // since the caret's line was last looked at
  bool trimming_ = false;
};

}  // namespace csedit::editor
