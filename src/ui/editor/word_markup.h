// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marking every occurrence of a word (Alt+M). Only the lines on screen are
// marked, again after each scroll or change, so the cost follows the size of
// the window rather than the text.
#include <string>

#include "ui/editor/sci_channel.h"

namespace csedit::editor {

inline constexpr int kMarkupIndicator = 8;

class WordMarkup {
 public:
  explicit WordMarkup(SciChannel& view) : view_(view) {}

  void SetUp();
  // On for the word at the caret; off when it was on for that word already
  // or there is no word at the caret.
  void Toggle();
  void Off();
  // Marks the visible occurrences again (after a scroll or a change).
  void Refresh();
  const std::string& Word() const { return word_; }

  // Keep the marked stretch in step with the text.
  void Inserted(long pos, long length);
  void Deleted(long pos, long length);

 private:
  std::string WordAtCaret() const;
  void Unmark();

  SciChannel& view_;
  std::string word_;
  long markedStart_ = 0, markedEnd_ = 0;
};

}  // namespace csedit::editor
