// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a keyword template in its list and expanding its text.
#include "core/completion/auto_complete_list.h"

#include "core/completion/case_match.h"
#include "core/editing/indent_rules.h"

namespace csedit {

using editor::IndentWidth;

std::vector<std::string> DefaultAutoCompleteList() { return {"cin", "cout", "main", "std"}; }

// The list is flat: a name, then its text lines marked by a leading '='. The first matching name
// wins, and one without text lines gives an empty vector, not nullopt.
std::optional<std::vector<std::string>> FindTemplate(const std::vector<std::string>& list,
                                                     std::string_view word) {
  if (word.empty()) return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!EqualsIgnoringCase(list[i], word)) continue;
    std::vector<std::string> text;
    for (std::size_t j = i + 1; j < list.size() && !list[j].empty() && list[j][0] == '='; ++j) {
      text.push_back(list[j].substr(1));
    }
    return text;
  }
  return std::nullopt;
}

TemplateInsertion ExpandTemplate(const std::vector<std::string>& textLines,
                                 std::string_view lineBeforeCaret, int tabWidth) {
  if (tabWidth <= 0) tabWidth = editor::kTabWidth;
  std::string text;
  std::string currentLine(lineBeforeCaret);  // the line being typed, in full
  int indent = IndentWidth(currentLine, tabWidth);
  for (std::size_t i = 0; i < textLines.size(); ++i) {
    if (i > 0) {
      // The indent follows the line just built, so it carries on: with two blanks before the
      // caret, the lines "{", "  x;" and "}" start at columns 2, 4 and 4.
      if (!currentLine.empty()) indent = IndentWidth(currentLine, tabWidth);
      std::string blanks(static_cast<std::size_t>(indent), ' ');
      text += '\n';
      text += blanks;
      currentLine = blanks;
    }
    text += textLines[i];
    currentLine += textLines[i];
  }
  // The first bar marks the caret and is removed; later ones stay as text. "for (|)" gives "for
  // ()" with offset 5, in bytes. Without a bar the caret goes to the end.
  std::size_t bar = text.find('|');
  if (bar == std::string::npos) return {text, text.size()};
  text.erase(bar, 1);
  return {text, bar};
}

}  // namespace csedit
