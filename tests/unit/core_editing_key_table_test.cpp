// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key table: every chord and its command.
#include <gtest/gtest.h>

#include <set>

#include "core/editing/key_table.h"

namespace {

using csedit::editor::Command;
using csedit::editor::CommandName;
using csedit::editor::FindCommand;
using csedit::editor::KeyTable;

// Checks the key table as a whole and then chord by chord. The first two tests walk KeyTable to
// show that no chord occurs twice and that the commands up to MatchBracket are bound. The others
// go through FindCommand, which gives an optional command for a 16-bit chord, and compare the
// result by its CommandName. A chord is a virtual key in the low byte with modifier bits above it.
TEST(KeyTable, HasExactly105DistinctChords) {
  std::set<std::uint16_t> chords;
  for (const auto& binding : KeyTable()) chords.insert(binding.shortCut);
  EXPECT_EQ(KeyTable().size(), 105u);
  EXPECT_EQ(chords.size(), 105u);
}

TEST(KeyTable, EveryCommandHasAChord) {
  // A set, because one command may have several chords: ecCopy is bound to two of those listed
  // below.
  std::set<Command> bound;
  for (const auto& binding : KeyTable()) bound.insert(binding.command);
  // Walks the commands by number from 0, so MatchBracket has to stay the last enumerator and the
  // values must have no gaps. A command with a higher number would go unchecked.
  for (int c = 0; c <= static_cast<int>(Command::MatchBracket); ++c) {
    EXPECT_TRUE(bound.count(static_cast<Command>(c))) << CommandName(static_cast<Command>(c));
  }
}

// A chord and the name expected for it. Names are compared exactly, including case: some begin
// with "Ec" and others with "ec". The decimal values have the same layout as the hex ones: 41009
// is 0xA000 | '1', and 24654 is 0x6000 | 'N'.
struct ChordCase {
  std::uint16_t shortCut;
  const char* command;
};

// The documented shortcut values, and chords spelled as modifier bits plus
// virtual key.
const ChordCase kChords[] = {
    {41009, "EcFoldLevel1"}, {41017, "EcFoldLevel9"}, {41008, "EcFoldLevel0"},
    {41005, "EcFoldCurrent"}, {41003, "EcUnFoldCurrent"}, {32845, "EcToggleMarkupWord"},
    {24654, "ecNormalSelect"}, {24643, "ecColumnSelect"}, {24652, "ecLineSelect"},
    {24642, "ecMatchBracket"},
    {0x26, "ecUp"}, {0x2000 | 0x26, "ecSelUp"}, {0xA000 | 0x26, "ecColSelUp"},
    {0x4000 | 0x25, "ecWordLeft"}, {0x6000 | 0x27, "ecSelWordRight"},
    {0xE000 | 0x22, "ecColSelPageBottom"}, {0xE000 | 0x21, "ecColSelPageTop"},
    {0xE000 | 0x24, "ecColSelEditorTop"}, {0xE000 | 0x23, "ecColSelEditorBottom"},
    {0x4000 | 0x26, "ecScrollUp"}, {0x4000 | 0x28, "ecScrollDown"},
    {0x2D, "ecToggleMode"}, {0x2E, "ecDeleteChar"}, {0x08, "ecDeleteLastChar"},
    {0x2000 | 0x08, "ecDeleteLastChar"}, {0x4000 | 0x08, "ecDeleteLastWord"},
    {0x4000 | 'T', "ecDeleteWord"}, {0x4000 | 'Y', "ecDeleteLine"}, {0x6000 | 'Y', "ecDeleteEOL"},
    {0x0D, "ecLineBreak"}, {0x4000 | 'M', "ecLineBreak"}, {0x4000 | 'N', "ecInsertLine"},
    {0x09, "ecTab"}, {0x2000 | 0x09, "ecShiftTab"}, {0x6000 | 'I', "ecBlockIndent"},
    {0x6000 | 'U', "ecBlockUnindent"}, {0x4000 | 0x2D, "ecCopy"}, {0x4000 | 'C', "ecCopy"},
    {0x2000 | 0x2E, "ecCut"}, {0x4000 | 'X', "ecCut"}, {0x2000 | 0x2D, "ecPaste"},
    {0x4000 | 'V', "ecPaste"}, {0x4000 | 'A', "ecSelectAll"}, {0x8000 | 0x08, "ecUndo"},
    {0x4000 | 'Z', "ecUndo"}, {0xA000 | 0x08, "ecRedo"}, {0x6000 | 'Z', "ecRedo"},
    {0x4000 | '0', "ecGotoMarker0"}, {0x4000 | '9', "ecGotoMarker9"},
    {0x6000 | '0', "ecSetMarker0"}, {0x6000 | '5', "ecSetMarker5"},
};

TEST(KeyTable, ChordsFindTheirCommands) {
  for (const ChordCase& c : kChords) {
    auto command = FindCommand(c.shortCut);
    // ASSERT rather than EXPECT, because the next line dereferences the optional, which must not
    // be empty. The first unbound chord therefore ends the whole loop.
    ASSERT_TRUE(command.has_value()) << std::hex << c.shortCut;
    EXPECT_STREQ(CommandName(*command), c.command) << std::hex << c.shortCut;
  }
}

TEST(KeyTable, ChordsOutsideTheTableFindNothing) {
  // The modifier bits are part of the match: 'A' alone finds nothing although 0x4000 | 'A' is
  // ecSelectAll, and 0x2000 | 0x0D finds nothing although plain 0x0D is ecLineBreak.
  const std::uint16_t unbound[] = {
      0x4000 | 'D', 0x4000 | 'L', 0x4000 | 'U', 0x8000 | 'A', 0x6000 | 'D',
      0x4000 | 0x20, 0x2000 | 0x20,  // Ctrl+Space and Shift+Space belong to completion
      0x2000 | 0x0D, 0x8000 | '1', 0x2000 | '1', 'A', 0x20, 0x4000 | 0x2E,
  };
  for (std::uint16_t chord : unbound) EXPECT_FALSE(FindCommand(chord).has_value()) << std::hex << chord;
}

}  // namespace
