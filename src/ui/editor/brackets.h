// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bracket highlight and the jump to the matching bracket.
#include <optional>

#include "ui/editor/sci_channel.h"

namespace csedit::editor {

struct BracketPair {
  long bracket;  // the bracket beside the caret
  long partner;
  bool rightOfCaret;
  friend bool operator==(const BracketPair&, const BracketPair&) = default;
};

// The bracket directly right of the caret, else the one directly left of it,
// with its partner. The partner is looked for at most about a megabyte away,
// so that a caret move never costs time that grows with the text.
std::optional<BracketPair> BracketsAtCaret(SciChannel& view);

// Draws the pair bold (or no pair); returns what it shows.
std::optional<BracketPair> HighlightBrackets(SciChannel& view);

// Caret from one bracket to the other, on the same side of it.
void GoToMatchingBracket(SciChannel& view);

}  // namespace csedit::editor
