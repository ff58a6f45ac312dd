// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning one unquoted command line into a program and its arguments.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits at runs of blanks (space and tab), as Windows takes apart the
// unquoted command lines this program builds: the first word is the program,
// the others its arguments. Quotes and every other character stay literal.
// Leading and trailing blanks give no empty words.
std::vector<std::string> SplitAtBlanks(std::string_view commandLine);

}  // namespace platform
