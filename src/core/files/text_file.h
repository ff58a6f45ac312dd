// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file into the editor's text and writing it back; both tell the
// progress they are given between their pieces.
#include <string>

#include "core/files/editor_text.h"
#include "core/program/progress.h"

namespace csedit {

// Replaces the lines with those of the whole named file, or leaves them as
// they were: if the file cannot be opened, raises EFOpenError; a read error
// after that raises EReadError; memory for the text that cannot be had
// raises std::bad_alloc.
void LoadEditorLines(EditorText& editor, const std::string& fileName, Progress& progress,
                     LoadKind kind = LoadKind::Fresh);

// Writes the lines to the named file, each followed by CR LF. Raises
// EFCreateError (nothing written, the old file as it was) or EWriteError (the
// old file as it was). Only after success are the lines marked as saved.
void SaveEditorLines(EditorText& editor, const std::string& fileName, Progress& progress);

}  // namespace csedit
