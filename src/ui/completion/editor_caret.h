// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caret line as UTF-8 bytes and the edits completion makes there.
#include <QPoint>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/completion/word_rules.h"

class QsciScintilla;

namespace csedit {

struct CaretPlace {
  int line = 0;              // 0-based
  long lineStart = 0;        // document position of the line's first byte
  std::string text;          // the line's bytes, without its line break
  std::size_t column = 0;    // byte offset of the caret in the line, virtual blanks included
  std::size_t virtualSpace = 0;  // blanks between the line's end and a caret beyond it
};

CaretPlace ReadCaretPlace(QsciScintilla& editor);

// Replaces a byte range of the caret line by text in one undo step (a range
// beyond the line's end first gets the blanks up to it) and leaves the caret
// 'caretOffset' bytes into the inserted text.
void ReplaceInCaretLine(QsciScintilla& editor, const CaretPlace& place, ByteRange range,
                        std::string_view text, std::size_t caretOffset);

// Types text at the caret (a caret beyond the line's end first gets its blanks).
void InsertAtCaret(QsciScintilla& editor, std::string_view text);

// Delete one character left / right of the caret; nothing at the start / end
// of the document, and nothing right of a caret beyond the line's end.
void DeleteCharLeftOfCaret(QsciScintilla& editor);
void DeleteCharRightOfCaret(QsciScintilla& editor);

// Top-left of the caret's character cell and the height of its line, in the
// editor viewport's coordinates.
struct CaretCell {
  QPoint topLeft;
  int lineHeight = 0;
};
CaretCell CaretCellOf(QsciScintilla& editor);

}  // namespace csedit
