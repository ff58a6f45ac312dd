// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a key does while the completion popup is open.
#include <QString>
#include <Qt>

namespace csedit {

enum class PopupAction {
  Accept,          // accept the highlighted entry, replacing the whole word
  AcceptLeftPart,  // accept, replacing only the part of the word left of the caret
  Close,           // close, text unchanged
  First,
  Last,
  Previous,
  Next,
  PageUp,
  PageDown,
  Backspace,    // delete left of the caret and shorten the prefix
  DeleteRight,  // delete right of the caret
  TypeChar,     // type the character and lengthen the prefix
  Ignore,
};

// Rows a page key moves the highlight.
inline constexpr int kPopupPageRows = 10;

// Keys by their effect; a key's text decides for the typed characters: letters
// and digits of any script and "_" are typed, other printable characters
// accept, control characters close (Tab among them) except backspace (8).
PopupAction ClassifyPopupKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The highlighted row after a move among 'count' rows; moves stop at the ends.
int MovedPosition(PopupAction move, int current, int count);

}  // namespace csedit
