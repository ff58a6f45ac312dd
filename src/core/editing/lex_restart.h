// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the C/C++ colouring of a line can start over inside it, and where it
// may stop, after text was typed there. Scintilla's lexers start at a line's
// start, so each key typed in a long line would colour the line again from
// its start; the colours before the typed text are still right, and those
// after it are too once the lexer is back in the state it had there.
//
// A restart point is a place in plain code just after a blank and at the
// start of a word (a letter or '_'): the lexer carries nothing over that
// place that a lexer starting there afresh would not have (no open token, no
// '#' that only starts a preprocessor line as the line's first character, no
// '/' that the character before it makes a regular expression; the lexer's
// one other memory, of the IDL word "uuid", needs that word among its
// keywords, which it is not here).
#include <cstddef>
#include <optional>
#include <string_view>

namespace csedit::editor {

// QsciLexerCPP's style of plain code (active, not inside #if 0).
inline constexpr unsigned char kPlainCodeStyle = 0;

// `styles` holds the style of each byte of `text`.
bool IsLexRestartPoint(std::string_view text, std::string_view styles, std::size_t at);

// The last restart point at or before `at`, or nullopt.
std::optional<std::size_t> LexRestartAtOrBefore(std::string_view text, std::string_view styles, std::size_t at);

// What follows a stretch of text coloured again.
enum class AfterStretch {
  MoreOfItsLine,
  NextLine,  // the stretch ends with its line's break
  Nothing,   // the stretch ends the text
};

// After colouring again: the first place from `from` on that is a restart
// point under both the new colours and the old ones; from there on the old
// colours are the new ones too. Failing that, the end of a stretch that ends
// the text, or ends its line with a break coloured as before (the break's
// colour is the lexer's state carried into the next line).
std::optional<std::size_t> LexAgreementFrom(std::string_view text, std::string_view newStyles,
                                            std::string_view oldStyles, std::size_t from, AfterStretch after);

}  // namespace csedit::editor
