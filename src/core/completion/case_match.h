// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing words without regard to letter case, for any script.
#include <QString>
#include <string_view>
#include <vector>

namespace csedit {

// Full Unicode case folding: "Straße" and "STRASSE" fold alike.
QString FoldCase(const QString& text);
QString FoldCaseUtf8(std::string_view utf8);

// True when the folded text begins with the folded prefix (an empty prefix
// begins everything).
bool StartsWithIgnoringCase(const QString& foldedText, const QString& foldedPrefix);

// Position of the first folded entry that begins with the folded prefix; -1
// when none does.
int FirstMatchingEntry(const std::vector<QString>& foldedEntries, const QString& foldedPrefix);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace csedit
