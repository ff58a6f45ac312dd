// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run of typed characters as one undo step in overwrite mode.
#include "ui/editor/typing_run.h"

namespace csedit::editor {

void TypingRun::Typing(bool overwrite) {
  const bool continues = step_ && channel_.SelectionEmpty() && !channel_.IsRectangular() &&
                         channel_.Caret() == SelPos{end_, 0};
  if (!continues) End();
  if (overwrite && !step_) step_.emplace(channel_);
  typing_ = true;
}

void TypingRun::Typed() {
  typing_ = false;
  end_ = channel_.Caret().pos;
}

}  // namespace csedit::editor
