// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyword templates. In a template list a line that does not begin with "="
// names a template; the lines right after it that begin with "=" are its text,
// one text line each without the "="; a "|" in the text marks where the caret
// is left.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csedit {

// The editor's configured list: four templates with empty text.
std::vector<std::string> DefaultAutoCompleteList();

// The text lines of the template named by 'word' (letter case ignored), taken
// from the first line of the list that equals it; none for an empty word or
// when no line equals it.
std::optional<std::vector<std::string>> FindTemplate(const std::vector<std::string>& list,
                                                     std::string_view word);

struct TemplateInsertion {
  std::string text;   // what is typed at the caret, line breaks as '\n'
  std::size_t caret;  // byte offset in text where the caret is left
};

// The text typing a template's lines produces: a line break between two lines,
// each new line starting with the auto-indentation Enter gives (as many blanks
// as the nearest non-empty line above is indented on screen); the caret ends
// at the first "|" (removed) or after the text. 'lineBeforeCaret' is the caret
// line's text left of the caret once the word is deleted.
TemplateInsertion ExpandTemplate(const std::vector<std::string>& textLines,
                                 std::string_view lineBeforeCaret, int tabWidth);

}  // namespace csedit
