// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modifiers of a chord: which flags count, and which make a command.
#include <gtest/gtest.h>

#include "core/editing/chord_modifiers.h"

namespace {

using csedit::ChordModifiers;
using csedit::IsCommandChord;

// Checks which modifier flags ChordModifiers keeps and whether IsCommandChord sees a command in
// the same raw flags. Shift, Ctrl, Alt and Meta are kept, while the keypad and group switch flags
// drop out. Shift is part of the chord but does not make a command by itself; Ctrl, Alt or Meta
// does.
struct ChordCase {
  const char* name;
  Qt::KeyboardModifiers modifiers;
  Qt::KeyboardModifiers chord;
  bool command;
};

TEST(ChordModifiers, KeepsTheChordFlagsAndTellsCommands) {
  const ChordCase cases[] = {
      {"none", Qt::NoModifier, Qt::NoModifier, false},
      {"shift types", Qt::ShiftModifier, Qt::ShiftModifier, false},
      {"keypad alone", Qt::KeypadModifier, Qt::NoModifier, false},
      {"shift on the keypad", Qt::ShiftModifier | Qt::KeypadModifier, Qt::ShiftModifier, false},
      {"ctrl", Qt::ControlModifier, Qt::ControlModifier, true},
      {"alt", Qt::AltModifier, Qt::AltModifier, true},
      {"meta", Qt::MetaModifier, Qt::MetaModifier, true},
      {"ctrl shift", Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier, true},
      {"ctrl alt group switch", Qt::ControlModifier | Qt::AltModifier | Qt::GroupSwitchModifier,
       Qt::ControlModifier | Qt::AltModifier, true},
  };
  // One loop covers the rows in a single test, so the name is streamed to tell which row failed;
  // such names may contain spaces.
  for (const auto& c : cases) {
    EXPECT_EQ(ChordModifiers(c.modifiers), c.chord) << c.name;
    EXPECT_EQ(IsCommandChord(c.modifiers), c.command) << c.name;
  }
}

}  // namespace
