// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of what each key does while the completion popup is open.
#include "core/completion/popup_keys.h"

#include <algorithm>

#include "core/completion/word_rules.h"
#include "core/editing/chord_modifiers.h"

namespace csedit {
namespace {

// The text must not be empty, since at(0) is read without a check. An unpaired surrogate is
// returned as it is.
char32_t FirstCodePoint(const QString& text) {
  if (text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) {
    return QChar::surrogateToUcs4(text.at(0), text.at(1));
  }
  return text.at(0).unicode();
}

PopupAction ClassifyTypedText(const QString& text) {
  // Keys that produce no text stop here, which also meets FirstCodePoint's precondition.
  if (text.isEmpty()) return PopupAction::Ignore;
  char32_t c = FirstCodePoint(text);
  // Tested before the control character range, because 8 is below 32 and would otherwise close the
  // popup.
  if (c == 8 || c == 127) return PopupAction::Ignore;
  if (c < 32) return PopupAction::Close;
  // Letters and digits are printable too, so this test has to precede isPrint: "a" is typed, while
  // ";" accepts the entry.
  if (IsIdentifierChar(c)) return PopupAction::TypeChar;
  return QChar::isPrint(c) ? PopupAction::Accept : PopupAction::Ignore;
}

}  // namespace

// The key code decides first, and the text counts only for keys without a case of their own. Ctrl
// therefore changes Up and Down but has no effect on Home, End or the page keys.
PopupAction ClassifyPopupKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  const Qt::KeyboardModifiers chordModifiers = ChordModifiers(modifiers);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return shift ? PopupAction::AcceptLeftPart : PopupAction::Accept;
    case Qt::Key_Escape:
      return PopupAction::Close;
    case Qt::Key_Up:
      return ctrl ? PopupAction::First : PopupAction::Previous;
    case Qt::Key_Down:
      return ctrl ? PopupAction::Last : PopupAction::Next;
    case Qt::Key_Home:
      return PopupAction::First;
    case Qt::Key_End:
      return PopupAction::Last;
    case Qt::Key_PageUp:
      return PopupAction::PageUp;
    case Qt::Key_PageDown:
      return PopupAction::PageDown;
    case Qt::Key_Backspace:
      // Comparing the reduced modifiers lets a Backspace that carries a keypad or group-switch
      // flag still delete. With Shift, Ctrl, Alt or Meta held it is ignored.
      return chordModifiers == Qt::NoModifier ? PopupAction::Backspace : PopupAction::Ignore;
    case Qt::Key_Delete:
      return PopupAction::DeleteRight;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Tab reaches the popup as a control character and closes it.
      return PopupAction::Close;
    case Qt::Key_Left:
    case Qt::Key_Right:
      return PopupAction::Ignore;
    default:
      return ClassifyTypedText(text);
  }
}

// Returns -1 when there are no rows; leaving early also keeps std::clamp from getting an upper
// bound below its lower one.
int MovedPosition(PopupAction move, int current, int count) {
  if (count <= 0) return -1;
  const int last = count - 1;
  // A position outside the list is pulled in before the move, so -1 counts as row 0 and Next then
  // gives row 1 if there is one.
  current = std::clamp(current, 0, last);
  switch (move) {
    case PopupAction::First:
      return 0;
    case PopupAction::Last:
      return last;
    case PopupAction::Previous:
      return std::max(0, current - 1);
    case PopupAction::Next:
      return std::min(last, current + 1);
    case PopupAction::PageUp:
      return std::max(0, current - kPopupPageRows);
    // With 25 rows, PageDown from row 20 would reach 30 and stops at 24.
    case PopupAction::PageDown:
      return std::min(last, current + kPopupPageRows);
    // Actions that are not moves keep the row, though still clamped into the list.
    default:
      return current;
  }
}

}  // namespace csedit
