// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modifiers that make a key chord: Shift, Ctrl, Alt and Meta. The keypad
// and group-switch flags come with some keys and never change a chord.
// Shift alone still types: only Ctrl, Alt or Meta make a command chord.
#include <QtCore/qnamespace.h>

namespace csedit {

inline Qt::KeyboardModifiers ChordModifiers(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

inline bool IsCommandChord(Qt::KeyboardModifiers modifiers) {
  return (ChordModifiers(modifiers) & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) != Qt::NoModifier;
}

}  // namespace csedit
