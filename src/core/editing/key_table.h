// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's key table: every chord the editor reacts to and its command.
// A chord is a 16-bit shortcut value: the low byte is the Windows virtual-key
// code, Shift adds 0x2000, Ctrl 0x4000 and Alt 0x8000.
#include <cstdint>
#include <optional>
#include <span>

namespace csedit::editor {

enum class Command {
  // Caret movement: plain, extending the selection, extending a column selection.
  Up, SelUp, ColSelUp,
  Down, SelDown, ColSelDown,
  Left, SelLeft, ColSelLeft,
  Right, SelRight, ColSelRight,
  WordLeft, SelWordLeft,
  WordRight, SelWordRight,
  PageDown, SelPageDown, ColSelPageDown,
  PageUp, SelPageUp, ColSelPageUp,
  PageBottom, SelPageBottom, ColSelPageBottom,
  PageTop, SelPageTop, ColSelPageTop,
  LineStart, SelLineStart, ColSelLineStart,
  LineEnd, SelLineEnd, ColSelLineEnd,
  EditorTop, SelEditorTop, ColSelEditorTop,
  EditorBottom, SelEditorBottom, ColSelEditorBottom,
  ScrollUp, ScrollDown,
  // Editing.
  ToggleMode, DeleteChar, DeleteLastChar, DeleteLastWord, DeleteWord, DeleteLine,
  DeleteEOL, LineBreak, InsertLine, Tab, ShiftTab, BlockIndent, BlockUnindent,
  // Clipboard, selection, undo.
  Copy, Cut, Paste, SelectAll, Undo, Redo,
  // Bookmarks.
  GotoMarker0, GotoMarker1, GotoMarker2, GotoMarker3, GotoMarker4,
  GotoMarker5, GotoMarker6, GotoMarker7, GotoMarker8, GotoMarker9,
  SetMarker0, SetMarker1, SetMarker2, SetMarker3, SetMarker4,
  SetMarker5, SetMarker6, SetMarker7, SetMarker8, SetMarker9,
  // Folding (no fold regions: these change nothing), modes and the rest.
  FoldLevel0, FoldLevel1, FoldLevel2, FoldLevel3, FoldLevel4,
  FoldLevel5, FoldLevel6, FoldLevel7, FoldLevel8, FoldLevel9,
  FoldCurrent, UnFoldCurrent,
  ToggleMarkupWord, NormalSelect, ColumnSelect, LineSelect, MatchBracket,
};

inline constexpr std::uint16_t kShiftBit = 0x2000;
inline constexpr std::uint16_t kCtrlBit = 0x4000;
inline constexpr std::uint16_t kAltBit = 0x8000;

struct KeyBinding {
  std::uint16_t shortCut;
  Command command;
};

// All bindings, in the order of the editor's documentation.
std::span<const KeyBinding> KeyTable();

std::optional<Command> FindCommand(std::uint16_t shortCut);

// The command's name as the key table documents it ("ecUp", "EcFoldLevel1").
const char* CommandName(Command command);

// Digit n of a numbered command group (bookmarks, fold levels), or -1.
int GotoMarkerDigit(Command command);
int SetMarkerDigit(Command command);

}  // namespace csedit::editor
