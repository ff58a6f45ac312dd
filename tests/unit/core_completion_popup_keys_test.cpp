// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each key does while the completion popup is open.
#include <gtest/gtest.h>

#include <string>

#include "core/completion/popup_keys.h"

namespace {

using csedit::PopupAction;

// Checks two functions by table: ClassifyPopupKey, which turns a key press into a PopupAction, and
// MovedPosition, which turns such an action into a new list position. The rows are KeyCase and
// MoveCase values; gtest runs each suite's TEST_P body once per row and GetParam hands it that
// row. The tables are independent but share PopupAction: the Next expected from the Down key is an
// input for the moves. The lambda closing each table puts the row's name into the test name, so
// names must be unique within a table and use ASCII letters, digits or underscores.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  // The text that comes with the key press. It is a separate input because several rows have
  // Qt::Key_unknown and differ in the text alone.
  QString text;
  PopupAction action;
};

class PopupKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PopupKeyTable, Classify) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(csedit::ClassifyPopupKey(c.key, c.modifiers, c.text), c.action);
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// The text decides where the key code says nothing: with Qt::Key_unknown a Cyrillic letter or an
// Arabic digit is typed, while the euro sign accepts. A control character closes for Tab and for
// Ctrl+C as \x03, but Ctrl+C with empty text is ignored. Enter, Backspace and Delete carry control
// characters too and still have their own actions, so for them the key code must win over the
// text.
INSTANTIATE_TEST_SUITE_P(
    Keys, PopupKeyTable,
    ::testing::Values(
        KeyCase{"enter", Qt::Key_Return, kNone, "\r", PopupAction::Accept},
        KeyCase{"keypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", PopupAction::Accept},
        KeyCase{"shiftEnter", Qt::Key_Return, kShift, "\r", PopupAction::AcceptLeftPart},
        KeyCase{"escape", Qt::Key_Escape, kNone, "\x1b", PopupAction::Close},
        KeyCase{"up", Qt::Key_Up, kNone, "", PopupAction::Previous},
        KeyCase{"down", Qt::Key_Down, kNone, "", PopupAction::Next},
        KeyCase{"ctrlUp", Qt::Key_Up, kCtrl, "", PopupAction::First},
        KeyCase{"ctrlDown", Qt::Key_Down, kCtrl, "", PopupAction::Last},
        KeyCase{"home", Qt::Key_Home, kNone, "", PopupAction::First},
        KeyCase{"end", Qt::Key_End, kNone, "", PopupAction::Last},
        KeyCase{"pageUp", Qt::Key_PageUp, kNone, "", PopupAction::PageUp},
        KeyCase{"pageDown", Qt::Key_PageDown, kNone, "", PopupAction::PageDown},
        KeyCase{"backspace", Qt::Key_Backspace, kNone, "\b", PopupAction::Backspace},
        KeyCase{"shiftBackspace", Qt::Key_Backspace, kShift, "\b", PopupAction::Ignore},
        KeyCase{"ctrlBackspace", Qt::Key_Backspace, kCtrl, "\x7f", PopupAction::Ignore},
        KeyCase{"delete", Qt::Key_Delete, kNone, "\x7f", PopupAction::DeleteRight},
        KeyCase{"left", Qt::Key_Left, kNone, "", PopupAction::Ignore},
        KeyCase{"right", Qt::Key_Right, kNone, "", PopupAction::Ignore},
        KeyCase{"functionKey", Qt::Key_F5, kNone, "", PopupAction::Ignore},
        KeyCase{"shiftAlone", Qt::Key_Shift, kShift, "", PopupAction::Ignore},
        KeyCase{"letter", Qt::Key_A, kNone, "a", PopupAction::TypeChar},
        KeyCase{"capital", Qt::Key_A, kShift, "A", PopupAction::TypeChar},
        KeyCase{"digit", Qt::Key_7, kNone, "7", PopupAction::TypeChar},
        KeyCase{"underscore", Qt::Key_Underscore, kShift, "_", PopupAction::TypeChar},
        KeyCase{"cyrillicLetter", Qt::Key_unknown, kNone, "ж", PopupAction::TypeChar},
        KeyCase{"arabicDigit", Qt::Key_unknown, kNone, "٣", PopupAction::TypeChar},
        KeyCase{"letterOutsideBasicPlane", Qt::Key_unknown, kNone, "\U0001D400", PopupAction::TypeChar},
        KeyCase{"semicolon", Qt::Key_Semicolon, kNone, ";", PopupAction::Accept},
        KeyCase{"dot", Qt::Key_Period, kNone, ".", PopupAction::Accept},
        KeyCase{"openParen", Qt::Key_ParenLeft, kShift, "(", PopupAction::Accept},
        KeyCase{"space", Qt::Key_Space, kNone, " ", PopupAction::Accept},
        KeyCase{"euroSign", Qt::Key_unknown, kNone, "€", PopupAction::Accept},
        KeyCase{"tab", Qt::Key_Tab, kNone, "\t", PopupAction::Close},
        KeyCase{"ctrlLetterControlChar", Qt::Key_C, kCtrl, "\x03", PopupAction::Close},
        KeyCase{"ctrlLetterNoText", Qt::Key_C, kCtrl, "", PopupAction::Ignore}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
  const char* name;
  PopupAction move;
  int current;
  int count;
  // Counted from 0 like current, so it lies in 0..count-1, or is -1 when the list has no rows.
  int expected;
};

class PopupMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PopupMoves, StopAtTheEnds) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(csedit::MovedPosition(c.move, c.current, c.count), c.expected);
}

// A page is ten rows and the result is held within the list: from 25 of 30, PageDown would reach
// 35 and stops at 29; from 4, PageUp would reach -6 and stops at 0. Next on the last row stays
// there instead of going round to the first. With count 0 the answer is -1, not a clamped 0.
INSTANTIATE_TEST_SUITE_P(
    Moves, PopupMoves,
    ::testing::Values(MoveCase{"upAtTopStays", PopupAction::Previous, 0, 5, 0},
                      MoveCase{"up", PopupAction::Previous, 3, 5, 2},
                      MoveCase{"downAtBottomStays", PopupAction::Next, 4, 5, 4},
                      MoveCase{"down", PopupAction::Next, 1, 5, 2},
                      MoveCase{"first", PopupAction::First, 3, 5, 0},
                      MoveCase{"last", PopupAction::Last, 0, 5, 4},
                      MoveCase{"pageDownByTen", PopupAction::PageDown, 2, 30, 12},
                      MoveCase{"pageDownStopsAtEnd", PopupAction::PageDown, 25, 30, 29},
                      MoveCase{"pageUpByTen", PopupAction::PageUp, 25, 30, 15},
                      MoveCase{"pageUpStopsAtTop", PopupAction::PageUp, 4, 30, 0},
                      MoveCase{"emptyList", PopupAction::Next, 0, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
