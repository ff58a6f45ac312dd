// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's key table and its look-up by chord.
#include "core/editing/key_table.h"

#include <array>

namespace csedit::editor {
namespace {

// Windows virtual-key codes used by the table.
constexpr std::uint16_t kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkPrior = 0x21,
                        kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25,
                        kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28, kVkExecute = 0x2B,
                        kVkInsert = 0x2D, kVkDelete = 0x2E;
// Each modifier is one bit above the low byte, so OR-ing them with a key code builds the chord: C
// | S | Key('Z') is 0x4000 + 0x2000 + 0x5A = 0x605A.
constexpr std::uint16_t S = kShiftBit, C = kCtrlBit, A = kAltBit;
// Windows gives letter and digit keys their ASCII code, with letters in upper case. Pass 'A' to
// 'Z' or '0' to '9': a lower-case 'a' is 0x61, the code of a numeric keypad key.
constexpr std::uint16_t Key(char letterOrDigit) { return static_cast<std::uint16_t>(letterOrDigit); }

using enum Command;

// The size must equal the number of entries. An extra entry does not compile, but a missing one
// leaves a zeroed binding, and chord 0 would then find Up, the command with value 0. Several
// chords may share a command, as Alt+Backspace and Ctrl+Z do for Undo, but no chord appears twice.
// Entries name their command, so their order need not follow the enum: the fold levels run from 1
// to 9 and then 0 here.
constexpr std::array<KeyBinding, 105> kTable{{
    {kVkUp, Up}, {S | kVkUp, SelUp}, {A | S | kVkUp, ColSelUp},
    {kVkDown, Down}, {S | kVkDown, SelDown}, {A | S | kVkDown, ColSelDown},
    {kVkLeft, Left}, {S | kVkLeft, SelLeft}, {A | S | kVkLeft, ColSelLeft},
    {kVkRight, Right}, {S | kVkRight, SelRight}, {A | S | kVkRight, ColSelRight},
    {C | kVkLeft, WordLeft}, {C | S | kVkLeft, SelWordLeft},
    {C | kVkRight, WordRight}, {C | S | kVkRight, SelWordRight},
    {kVkNext, PageDown}, {S | kVkNext, SelPageDown}, {A | S | kVkNext, ColSelPageDown},
    {kVkPrior, PageUp}, {S | kVkPrior, SelPageUp}, {A | S | kVkPrior, ColSelPageUp},
    {C | kVkNext, PageBottom}, {C | S | kVkNext, SelPageBottom}, {C | A | S | kVkNext, ColSelPageBottom},
    {C | kVkPrior, PageTop}, {C | S | kVkPrior, SelPageTop}, {C | A | S | kVkPrior, ColSelPageTop},
    {kVkHome, LineStart}, {S | kVkHome, SelLineStart}, {A | S | kVkHome, ColSelLineStart},
    {kVkEnd, LineEnd}, {S | kVkEnd, SelLineEnd}, {A | S | kVkEnd, ColSelLineEnd},
    {C | kVkHome, EditorTop}, {C | S | kVkHome, SelEditorTop}, {C | A | S | kVkHome, ColSelEditorTop},
    {C | kVkEnd, EditorBottom}, {C | S | kVkEnd, SelEditorBottom}, {C | A | S | kVkEnd, ColSelEditorBottom},
    {C | kVkUp, ScrollUp}, {C | kVkDown, ScrollDown},

    {kVkInsert, ToggleMode}, {kVkDelete, DeleteChar},
    {kVkBack, DeleteLastChar}, {S | kVkBack, DeleteLastChar},
    {C | kVkBack, DeleteLastWord}, {C | Key('T'), DeleteWord},
    {C | Key('Y'), DeleteLine}, {C | S | Key('Y'), DeleteEOL},
    {kVkReturn, LineBreak}, {C | Key('M'), LineBreak}, {C | Key('N'), InsertLine},
    {kVkTab, Tab}, {S | kVkTab, ShiftTab},
    {C | S | Key('I'), BlockIndent}, {C | S | Key('U'), BlockUnindent},

    {C | kVkInsert, Copy}, {C | Key('C'), Copy},
    {S | kVkDelete, Cut}, {C | Key('X'), Cut},
    {S | kVkInsert, Paste}, {C | Key('V'), Paste},
    {C | Key('A'), SelectAll},
    {A | kVkBack, Undo}, {C | Key('Z'), Undo},
    {A | S | kVkBack, Redo}, {C | S | Key('Z'), Redo},

    {C | Key('0'), GotoMarker0}, {C | Key('1'), GotoMarker1}, {C | Key('2'), GotoMarker2},
    {C | Key('3'), GotoMarker3}, {C | Key('4'), GotoMarker4}, {C | Key('5'), GotoMarker5},
    {C | Key('6'), GotoMarker6}, {C | Key('7'), GotoMarker7}, {C | Key('8'), GotoMarker8},
    {C | Key('9'), GotoMarker9},
    {C | S | Key('0'), SetMarker0}, {C | S | Key('1'), SetMarker1}, {C | S | Key('2'), SetMarker2},
    {C | S | Key('3'), SetMarker3}, {C | S | Key('4'), SetMarker4}, {C | S | Key('5'), SetMarker5},
    {C | S | Key('6'), SetMarker6}, {C | S | Key('7'), SetMarker7}, {C | S | Key('8'), SetMarker8},
    {C | S | Key('9'), SetMarker9},

    {A | S | Key('1'), FoldLevel1}, {A | S | Key('2'), FoldLevel2}, {A | S | Key('3'), FoldLevel3},
    {A | S | Key('4'), FoldLevel4}, {A | S | Key('5'), FoldLevel5}, {A | S | Key('6'), FoldLevel6},
    {A | S | Key('7'), FoldLevel7}, {A | S | Key('8'), FoldLevel8}, {A | S | Key('9'), FoldLevel9},
    {A | S | Key('0'), FoldLevel0},
    {A | S | kVkInsert, FoldCurrent}, {A | S | kVkExecute, UnFoldCurrent},
    {A | Key('M'), ToggleMarkupWord},
    {C | S | Key('N'), NormalSelect}, {C | S | Key('C'), ColumnSelect},
    {C | S | Key('L'), LineSelect}, {C | S | Key('B'), MatchBracket},
}};

// Indexed by the numeric value of Command, so the order must be exactly that of the enum: Down is
// 3 and finds "ecDown". A command added in the middle of the enum needs its name at the same place
// here, or each later command gets its neighbour's name.
constexpr const char* kNames[] = {
    "ecUp", "ecSelUp", "ecColSelUp", "ecDown", "ecSelDown", "ecColSelDown",
    "ecLeft", "ecSelLeft", "ecColSelLeft", "ecRight", "ecSelRight", "ecColSelRight",
    "ecWordLeft", "ecSelWordLeft", "ecWordRight", "ecSelWordRight",
    "ecPageDown", "ecSelPageDown", "ecColSelPageDown", "ecPageUp", "ecSelPageUp", "ecColSelPageUp",
    "ecPageBottom", "ecSelPageBottom", "ecColSelPageBottom", "ecPageTop", "ecSelPageTop",
    "ecColSelPageTop", "ecLineStart", "ecSelLineStart", "ecColSelLineStart", "ecLineEnd",
    "ecSelLineEnd", "ecColSelLineEnd", "ecEditorTop", "ecSelEditorTop", "ecColSelEditorTop",
    "ecEditorBottom", "ecSelEditorBottom", "ecColSelEditorBottom", "ecScrollUp", "ecScrollDown",
    "ecToggleMode", "ecDeleteChar", "ecDeleteLastChar", "ecDeleteLastWord", "ecDeleteWord",
    "ecDeleteLine", "ecDeleteEOL", "ecLineBreak", "ecInsertLine", "ecTab", "ecShiftTab",
    "ecBlockIndent", "ecBlockUnindent", "ecCopy", "ecCut", "ecPaste", "ecSelectAll", "ecUndo",
    "ecRedo", "ecGotoMarker0", "ecGotoMarker1", "ecGotoMarker2", "ecGotoMarker3", "ecGotoMarker4",
    "ecGotoMarker5", "ecGotoMarker6", "ecGotoMarker7", "ecGotoMarker8", "ecGotoMarker9",
    "ecSetMarker0", "ecSetMarker1", "ecSetMarker2", "ecSetMarker3", "ecSetMarker4",
    "ecSetMarker5", "ecSetMarker6", "ecSetMarker7", "ecSetMarker8", "ecSetMarker9",
    "EcFoldLevel0", "EcFoldLevel1", "EcFoldLevel2", "EcFoldLevel3", "EcFoldLevel4",
    "EcFoldLevel5", "EcFoldLevel6", "EcFoldLevel7", "EcFoldLevel8", "EcFoldLevel9",
    "EcFoldCurrent", "EcUnFoldCurrent", "EcToggleMarkupWord", "ecNormalSelect", "ecColumnSelect",
    "ecLineSelect", "ecMatchBracket",
};
// Compares only the count, here 97 + 1 = 98 names, so two swapped names still compile.
// MatchBracket stands for the last enumerator: when a command is added after it, name that one
// here.
static_assert(std::size(kNames) == static_cast<std::size_t>(MatchBracket) + 1);

// Relies on the ten commands of a group being consecutive in the enum, digit 0 first. With
// GotoMarker0 as first, GotoMarker3 gives 64 - 61 = 3, while SetMarker0 gives 10 and so -1.
int DigitInRange(Command command, Command first) {
  int n = static_cast<int>(command) - static_cast<int>(first);
  return n >= 0 && n <= 9 ? n : -1;
}

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const KeyBinding> KeyTable() { return kTable; }

// The whole 16-bit value must match, modifiers included: Ctrl+Up (0x4026) finds ScrollUp, but
// Ctrl+Alt+Up (0xC026) finds nothing rather than falling back to a chord with fewer modifiers.
std::optional<Command> FindCommand(std::uint16_t shortCut) {
  for (const KeyBinding& binding : kTable) {
    // The scan stops at the first match, so a chord entered twice would keep only its earlier
    // command.
    if (binding.shortCut == shortCut) return binding.command;
  }
  // An empty result keeps an unbound chord apart from Up, whose value is 0.
  return std::nullopt;
}

// The value is used as an index unchecked, so it must be one of the enumerators. The string is a
// literal that the caller must not free.
const char* CommandName(Command command) { return kNames[static_cast<int>(command)]; }

// Compare the result with -1 rather than testing it as a truth value, since marker 0 gives 0.
int GotoMarkerDigit(Command command) { return DigitInRange(command, GotoMarker0); }
int SetMarkerDigit(Command command) { return DigitInRange(command, SetMarker0); }

}  // namespace csedit::editor
