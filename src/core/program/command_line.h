// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's arguments.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace csedit {

// Splits a command line delivered as one text into items: blanks and control
// characters (codes 1 to 32) separate items outside quotation; a double quote
// switches quotation and is dropped; two double quotes in a row are dropped
// together and leave quotation as it was; an item may be empty ("").
// Works on UTF-8 text (multi-byte characters are never separators).
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The program's arguments: argument 0 is the executable's full path, the
// others are the items after the program's own name.
class ProgramArguments {
 public:
  ProgramArguments() = default;
  ProgramArguments(std::string executablePath, std::vector<std::string> items)
      : executable_(std::move(executablePath)), items_(std::move(items)) {}

  // Argument n; the empty string beyond the last one.
  std::string Argument(int n) const;
  // The items after the program's own name.
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::string executable_;
  std::vector<std::string> items_;  // items_[0] is argument 1
};

// The arguments of this process: on Windows from the command line as one
// text (split by the rule above), elsewhere as the system delivers them.
ProgramArguments ReadArguments(int argc, char** argv);

}  // namespace csedit
