// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events to Windows virtual-key codes and chords.
#include <gtest/gtest.h>

#include "core/editing/virtual_keys.h"

namespace {

using csedit::editor::KeyPress;
using csedit::editor::NativeKeys;
using csedit::editor::ShortCutOf;

// Short names for the modifiers, so that each row below fits on a line.
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;

struct KeyCase {
  const char* name;
  // In order: the Qt key, the modifiers, the native scan code, the native virtual key and the kind
  // of native codes. Rows without the last three are decided by the Qt key and the modifiers.
  KeyPress key;
  // The virtual-key code in the low byte, plus 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for
  // Alt: 0xE000 is all three, 0x6000 Ctrl+Shift. 0 means the event makes no chord.
  std::uint16_t shortCut;
};

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, ChordOfTheEvent) { EXPECT_EQ(ShortCutOf(GetParam().key), GetParam().shortCut); }

// On X11 scan codes 10 to 19 are the digit row, 1 to 9 and then 0, so 12 gives '3' whatever
// character arrives. Letters go the other way: a Latin one is taken from the layout, so 'z' at
// scan code 25 stays Z although a US keyboard has W there. A Cyrillic letter has no virtual key of
// its own and falls back to its position, 54, which is C. The keypad modifier keeps keypad 1
// (0x61) apart from '1' (0x31), yet leaves Home at 0x24.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(
        KeyCase{"letter", {Qt::Key_C, kCtrl}, 0x4000 | 'C'},
        KeyCase{"digit", {Qt::Key_5, kCtrl}, 0x4000 | '5'},
        KeyCase{"arrowsWithAll", {Qt::Key_Home, kCtrl | kAlt | kShift}, 0xE000 | 0x24},
        KeyCase{"shiftTabArrivesAsBacktab", {Qt::Key_Backtab, kShift}, 0x2000 | 0x09},
        KeyCase{"enterAndReturn", {Qt::Key_Enter, Qt::KeypadModifier}, 0x0D},
        KeyCase{"return", {Qt::Key_Return, {}}, 0x0D},
        KeyCase{"keypadDigitIsNotTheDigitRow", {Qt::Key_1, kCtrl | Qt::KeypadModifier}, 0x4000 | 0x61},
        KeyCase{"keypadHomeWithoutNumLock", {Qt::Key_Home, Qt::KeypadModifier}, 0x24},
        KeyCase{"insertAndExecute", {Qt::Key_Execute, kAlt | kShift}, 0xA000 | 0x2B},
        // Without native codes: the US layout's shifted digit row.
        KeyCase{"exclamWithCtrlShiftIsCtrlShift1", {Qt::Key_Exclam, kCtrl | kShift}, 0x6000 | '1'},
        KeyCase{"parenRightIsZero", {Qt::Key_ParenRight, kCtrl | kShift}, 0x6000 | '0'},
        KeyCase{"altShiftExclamIsFoldLevel1", {Qt::Key_Exclam, kAlt | kShift}, 0xA000 | '1'},
        KeyCase{"asteriskWithoutShiftIsNotADigit", {Qt::Key_Asterisk, kCtrl}, 0},
        // X11: the digit row by position, whatever the layout puts on it.
        KeyCase{"x11UsShifted1", {Qt::Key_Exclam, kCtrl | kShift, 10, 0x21, NativeKeys::X11}, 0x6000 | '1'},
        KeyCase{"x11GermanShifted3", {Qt::Key_section, kCtrl | kShift, 12, 0xA7, NativeKeys::X11}, 0x6000 | '3'},
        KeyCase{"x11FrenchUnshifted1", {Qt::Key_Ampersand, kCtrl, 10, 0x26, NativeKeys::X11}, 0x4000 | '1'},
        KeyCase{"x11GermanShifted0", {Qt::Key_Equal, kCtrl | kShift, 19, 0x3D, NativeKeys::X11}, 0x6000 | '0'},
        KeyCase{"x11CyrillicEsIsC", {0x0421, kCtrl, 54, 0x6F3, NativeKeys::X11}, 0x4000 | 'C'},
        KeyCase{"x11LatinLetterKeepsItsLayout", {Qt::Key_Z, kCtrl, 25, 'z', NativeKeys::X11}, 0x4000 | 'Z'},
        KeyCase{"x11Arrow", {Qt::Key_Up, kCtrl, 111, 0xFF52, NativeKeys::X11}, 0x4000 | 0x26},
        // Windows: the native virtual key as it is.
        KeyCase{"windowsVirtualKey", {Qt::Key_Exclam, kCtrl | kShift, 2, 0x31, NativeKeys::Windows}, 0x6000 | '1'},
        KeyCase{"windowsCyrillic", {0x0421, kCtrl, 46, 'C', NativeKeys::Windows}, 0x4000 | 'C'},
        KeyCase{"modifierAloneHasNoChord", {Qt::Key_Shift, kShift}, 0},
        KeyCase{"unknownKey", {Qt::Key_unknown, {}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The names are those of Qt's platform plugins. Scan codes and virtual keys mean different things
// on each, so a platform without a known reading gets None rather than being read as X11 or
// Windows.
TEST(NativeKeys, ByPlatformName) {
  EXPECT_EQ(csedit::editor::NativeKeysOfPlatform("xcb"), NativeKeys::X11);
  EXPECT_EQ(csedit::editor::NativeKeysOfPlatform("windows"), NativeKeys::Windows);
  EXPECT_EQ(csedit::editor::NativeKeysOfPlatform("offscreen"), NativeKeys::None);
  EXPECT_EQ(csedit::editor::NativeKeysOfPlatform("wayland"), NativeKeys::None);
}

}  // namespace
