// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a Windows command line and holding the program's arguments.
#include "core/program/command_line.h"

#include <optional>

#include "platform/working_directory.h"

namespace csedit {
namespace {

bool IsSeparator(char c) {
  auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view text) {
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = text.size();
  for (;;) {
    while (i < n && IsSeparator(text[i])) ++i;
    if (i >= n) break;
    std::string item;
    bool quoted = false;
    while (i < n) {
      char c = text[i];
      if (c == '"') {
        if (i + 1 < n && text[i + 1] == '"') {
          i += 2;  // a pair adds nothing and leaves quotation as it was
          continue;
        }
        quoted = !quoted;  // a final lone quote is dropped the same way
        ++i;
        continue;
      }
      if (!quoted && IsSeparator(c)) break;
      item.push_back(c);
      ++i;
    }
    items.push_back(std::move(item));
  }
  return items;
}

std::string ProgramArguments::Argument(int n) const {
  if (n == 0) return executable_;
  if (n < 0 || static_cast<std::size_t>(n) > items_.size()) return {};
  return items_[static_cast<std::size_t>(n) - 1];
}

ProgramArguments ReadArguments(int argc, char** argv) {
  std::vector<std::string> items;
  if (std::optional<std::string> whole = platform::WholeCommandLine()) {
    items = SplitCommandLine(*whole);
    if (!items.empty()) items.erase(items.begin());  // the program's own name
  } else {
    for (int i = 1; i < argc; ++i) items.emplace_back(argv[i]);
  }
  std::string executable = platform::ExecutablePath();
  if (executable.empty() && argc > 0) executable = argv[0];
  return ProgramArguments(std::move(executable), std::move(items));
}

}  // namespace csedit
