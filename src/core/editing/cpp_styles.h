// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The C/C++ lexer's style numbers that a line break can carry into the next
// line (Scintilla's C++ lexer; the editor's colouring checks them against
// QScintilla's names), for the rules that follow the lexer's state without
// running it.
#include <cstdint>

namespace csedit::editor {

enum class CppStyle : std::uint8_t {
  Default = 0,
  Comment = 1,
  CommentLine = 2,
  CommentDoc = 3,
  DoubleQuotedString = 6,
  SingleQuotedString = 7,
  PreProcessor = 9,
  UnclosedString = 12,
  VerbatimString = 13,
  CommentLineDoc = 15,
  PreProcessorComment = 23,
  PreProcessorCommentLineDoc = 24,
};

inline constexpr std::uint8_t StyleNumber(CppStyle style) { return static_cast<std::uint8_t>(style); }

}  // namespace csedit::editor
