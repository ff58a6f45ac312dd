// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lower bound the editor is measured against: a bare QsciScintilla with
// the C/C++ lexer, the editor's font and gutter, and the tuning an editor can
// apply (no undo record of the load, styling of the visible part only, no
// accessibility bookkeeping, only the modification notices that change
// tracking needs, room for the measured pieces of long lines).
#include <Qsci/qsciscintilla.h>

#include <string>

namespace bench {

// A new tuned editor; it owns its lexer.
QsciScintilla* MakeTunedEditor(QWidget* parent = nullptr);

// Hands the whole text to the editor in one SCI_SETTEXT, without an undo record.
void LoadWithSetText(QsciScintilla& editor, const std::string& bytes);

// The file's bytes; an empty string if it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace bench
