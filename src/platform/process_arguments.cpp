// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting an unquoted command line at blanks.
#include "platform/process_arguments.h"

namespace platform {

std::vector<std::string> SplitAtBlanks(std::string_view commandLine) {
  std::vector<std::string> words;
  std::string_view::size_type at = 0;
  const std::string_view blanks = " \t";
  while (at < commandLine.size()) {
    auto start = commandLine.find_first_not_of(blanks, at);
    if (start == std::string_view::npos) break;
    auto end = commandLine.find_first_of(blanks, start);
    if (end == std::string_view::npos) end = commandLine.size();
    words.emplace_back(commandLine.substr(start, end - start));
    at = end;
  }
  return words;
}

}  // namespace platform
