// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt keys and modifiers to Windows virtual-key codes and chords.
#include "core/editing/virtual_keys.h"

#include "core/editing/key_table.h"

namespace csedit::editor {
namespace {

// A key press is turned into a virtual-key code by trying sources in a fixed order, and the first
// nonzero answer wins. Native Windows codes come first, then the keypad, plain Latin letters and
// digits, X11 key positions, shifted digits, named keys and function keys. The order matters
// because several tables give different codes for one Qt key. The shortcut value is that code with
// the modifier bits added.
struct QtToVk {
  int qtKey;
  int vk;
};

// Keys whose virtual-key code does not follow from their character.
constexpr QtToVk kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09}, {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C}, {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D},
    {Qt::Key_Pause, 0x13}, {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23}, {Qt::Key_Home, 0x24}, {Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28}, {Qt::Key_Select, 0x29}, {Qt::Key_Printer, 0x2A},
    {Qt::Key_Execute, 0x2B}, {Qt::Key_Print, 0x2C}, {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E}, {Qt::Key_Help, 0x2F}, {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90}, {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA}, {Qt::Key_Equal, 0xBB}, {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC}, {Qt::Key_Less, 0xBC}, {Qt::Key_Minus, 0xBD}, {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE}, {Qt::Key_Greater, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
};

// The US layout's shifted digit row.
constexpr QtToVk kShiftedDigits[] = {
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

// Keypad keys while Num Lock is on.
constexpr QtToVk kKeypadSymbols[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B}, {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E}, {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// X11 key codes (evdev + 8) of the US layout's letter and digit keys.
constexpr char kX11Keys[] = {
    /* 10 */ '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 0, 0, 0, 0,
    /* 24 */ 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 0, 0, 0, 0,
    /* 38 */ 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 0, 0, 0, 0, 0,
    /* 52 */ 'Z', 'X', 'C', 'V', 'B', 'N', 'M',
};
// Index 0 of the table is key code 10, so code 24 reads index 14, 'Q'.
constexpr std::uint32_t kX11FirstKey = 10;

int Find(const QtToVk* begin, const QtToVk* end, int qtKey) {
  for (const QtToVk* it = begin; it != end; ++it) {
    if (it->qtKey == qtKey) return it->vk;
  }
  // Zero can mean "not found" because no table maps a key to it.
  return 0;
}

template <std::size_t N>
int Find(const QtToVk (&table)[N], int qtKey) {
  return Find(table, table + N, qtKey);
}

bool IsLatinLetter(int qtKey) { return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z; }
bool IsDigit(int qtKey) { return qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9; }

int X11KeyByPosition(std::uint32_t scanCode) {
  // Codes below the first key must be rejected before the unsigned subtraction, which would wrap.
  // The table's elements are single bytes, so sizeof is also their count.
  if (scanCode < kX11FirstKey || scanCode >= kX11FirstKey + sizeof kX11Keys) return 0;
  return kX11Keys[scanCode - kX11FirstKey];
}

int KeypadKey(int qtKey) {
  // Keypad 5 gives 0x65, whereas the main row's 5 gives 0x35.
  if (IsDigit(qtKey)) return 0x60 + (qtKey - Qt::Key_0);
  if (qtKey == Qt::Key_Enter || qtKey == Qt::Key_Return) return 0x0D;
  // This table must precede the named keys, which also list some of these symbols: keypad plus is
  // 0x6B, the other plus 0xBB.
  if (int vk = Find(kKeypadSymbols, qtKey)) return vk;
  return Find(kNamedKeys, qtKey);  // navigation keys with Num Lock off
}

int FunctionKey(int qtKey) {
  // F1 to F24 are consecutive in Qt and in the virtual-key codes, so F5 gives 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  return 0;
}

}  // namespace

NativeKeys NativeKeysOfPlatform(std::string_view qtPlatformName) {
  if (qtPlatformName == "xcb") return NativeKeys::X11;
  if (qtPlatformName == "windows") return NativeKeys::Windows;
  // With None, the native fields of a key press are ignored and only the Qt key and modifiers
  // count.
  return NativeKeys::None;
}

int VirtualKeyOf(const KeyPress& key) {
  // Zero or a value beyond one byte falls through to the Qt key instead.
  if (key.native == NativeKeys::Windows && key.nativeVirtualKey > 0 && key.nativeVirtualKey < 0x100) {
    return static_cast<int>(key.nativeVirtualKey);
  }
  const int qtKey = key.qtKey;
  // This comes before the digit test, which would give keypad digits the main row's codes. Its
  // result is final, even when it is 0.
  if (key.modifiers & Qt::KeypadModifier) return KeypadKey(qtKey);
  // A Latin letter is taken as the layout gives it, before any look at position: on a French
  // layout the A key stays A, though it sits where the US layout has Q.
  if (IsLatinLetter(qtKey) || IsDigit(qtKey)) return qtKey;  // same codes as the virtual keys
  // Positions the table leaves at 0, such as punctuation keys, go on to the lookups below.
  if (key.native == NativeKeys::X11) {
    // Shifted digits, other layouts' symbols and non-Latin letters: by position.
    if (int vk = X11KeyByPosition(key.nativeScanCode)) return vk;
  }
  // Off X11, "!" with Shift gives '1'; without Shift it matches nothing below and yields 0.
  if (key.modifiers & Qt::ShiftModifier) {
    if (int vk = Find(kShiftedDigits, qtKey)) return vk;
  }
  if (int vk = Find(kNamedKeys, qtKey)) return vk;
  return FunctionKey(qtKey);
}

std::uint16_t ShortCutOf(const KeyPress& key) {
  int vk = VirtualKeyOf(key);
  // Otherwise held modifiers alone would make a nonzero value for a key that has no code.
  if (vk == 0) return 0;
  // The cast loses nothing: native codes are limited to below 0x100, and the tables and ranges
  // stay below that too.
  std::uint16_t value = static_cast<std::uint16_t>(vk);
  if (key.modifiers & Qt::ShiftModifier) value |= kShiftBit;
  if (key.modifiers & Qt::ControlModifier) value |= kCtrlBit;
  if (key.modifiers & Qt::AltModifier) value |= kAltBit;
  return value;
}

}  // namespace csedit::editor
