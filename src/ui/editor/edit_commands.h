// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing commands that Scintilla does not have in the editor's form:
// smart Tab, auto-indented line breaks, Backspace at the indentation and
// block indentation.
#include "ui/editor/sci_channel.h"

namespace csedit::editor {

inline constexpr int kBlockIndent = 2;

// Tab: replaces the selection by blanks up to the smart tab target.
void InsertSmartTab(SciChannel& view);

// Enter (caretToNewLine) and Ctrl+N: breaks the line; the new line starts
// with the indentation of the nearest non-empty line above it, as blanks.
void BreakLine(SciChannel& view, bool caretToNewLine);

// Backspace: at the end of a line's leading blanks goes back to the
// indentation of the nearest line above indented less; otherwise deletes
// the character left of the caret (or the selection).
void DeleteLastChar(SciChannel& view);

// Ctrl+Y: deletes the caret line with its line break; the last line goes
// with the break before it, so N lines become N - 1 (one empty line of one).
void DeleteCaretLine(SciChannel& view);

// Deletes [start, end of text) in one step and puts the caret at the start
// of the line the deletion leaves last.
void DeleteToEndOfText(SciChannel& view, long start);

// Indents (positive) or unindents (negative) the selected lines, or the
// caret line, by up to |by| blanks.
void IndentLines(SciChannel& view, int by);

}  // namespace csedit::editor
