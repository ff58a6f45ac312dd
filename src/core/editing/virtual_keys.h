// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which physical key a Qt key event stands for, as a Windows virtual-key code,
// so that the key table matches the same keys on every platform and layout.
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <string_view>

namespace csedit::editor {

// Where the event's native codes come from.
enum class NativeKeys {
  None,     // no usable native codes (offscreen, Wayland, tests)
  X11,      // nativeScanCode is an X11 (evdev + 8) key code
  Windows,  // nativeVirtualKey is the Windows virtual-key code
};

NativeKeys NativeKeysOfPlatform(std::string_view qtPlatformName);

struct KeyPress {
  int qtKey = 0;
  Qt::KeyboardModifiers modifiers;
  std::uint32_t nativeScanCode = 0;
  std::uint32_t nativeVirtualKey = 0;
  NativeKeys native = NativeKeys::None;
};

// The virtual-key code of the pressed key, or 0 when it has none.
// On X11 the digit row gives the digits and the letter keys of a non-Latin
// layout give their Latin letters by position (Ctrl+Shift+1 arrives as "!"
// with Shift; Ctrl+С on a Russian layout is Ctrl+C); elsewhere the US shifted
// digit symbols (!@#$%^&*()) give their digits.
int VirtualKeyOf(const KeyPress& key);

// The 16-bit shortcut value of the chord: virtual key + Shift/Ctrl/Alt bits;
// 0 when the key has no virtual-key code.
std::uint16_t ShortCutOf(const KeyPress& key);

}  // namespace csedit::editor
