// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The completion word list file key_c#.ini: one entry a line, kept exactly
// (blanks included, an empty line is an empty entry).
#include <string>
#include <string_view>
#include <vector>

namespace csedit {

inline constexpr const char* kWordListFileName = "key_c#.ini";

// The entries of a word list file's bytes. A leading byte-order mark is
// recognised as UTF-16 LE (FF FE), UTF-16 BE (FE FF) or UTF-8 (EF BB BF), in
// that order, and skipped; UTF-16 text is converted to UTF-8, anything else is
// taken as UTF-8 unchanged. CR LF, LF and CR end lines; a final line end adds
// no entry.
std::vector<std::string> ParseWordList(std::string_view bytes);

// The word list's path: the folder of the executable, the separator, the name.
std::string WordListPath(const std::string& programPath, const std::string& pathSeparator);

// True when the path names something other than a folder (a link counts as
// its target; a broken link is nothing).
bool WordListFileExists(const std::string& path);

// Reads a word list file. Raises EFOpenError "Unable to open file "<path>":
// <the system's description>" when it cannot be opened, EReadError when
// reading fails after that.
std::vector<std::string> ReadWordListFile(const std::string& path);

}  // namespace csedit
