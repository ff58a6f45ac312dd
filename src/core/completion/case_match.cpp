// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Case-folded comparison and prefix matching of completion entries.
#include "core/completion/case_match.h"

#include <QChar>
#include <algorithm>

#include "core/completion/case_folding_table.h"

namespace csedit {
namespace {

// Binary search, so kMultiCharFoldings has to stay sorted by `from` in ascending order; an entry
// out of place could be missed. nullptr tells FoldCase to use the one-to-one folding.
const MultiCharFolding* FindMultiCharFolding(char32_t c) {
  auto end = std::end(kMultiCharFoldings);
  auto found = std::lower_bound(std::begin(kMultiCharFoldings), end, c,
                                [](const MultiCharFolding& f, char32_t value) { return f.from < value; });
  return found != end && found->from == c ? found : nullptr;
}

// A code point above U+FFFF takes two UTF-16 units, high surrogate first; all others fit in one.
void AppendCodePoint(QString& out, char32_t c) {
  if (QChar::requiresSurrogates(c)) {
    out.append(QChar(QChar::highSurrogate(c)));
    out.append(QChar(QChar::lowSurrogate(c)));
  } else {
    out.append(QChar(static_cast<char16_t>(c)));
  }
}

}  // namespace

QString FoldCase(const QString& text) {
  QString folded;
  folded.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    char32_t c = text.at(i).unicode();
    // A valid pair is folded as one code point, and the extra ++i keeps its second half from being
    // read again. A lone surrogate goes on as its own value.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      ++i;
    }
    // Looked up first because toCaseFolded gives back just one code point and cannot lengthen the
    // text. Zeros in `to` are padding and are skipped.
    if (const MultiCharFolding* multi = FindMultiCharFolding(c)) {
      for (char32_t part : multi->to) {
        if (part != 0) AppendCodePoint(folded, part);
      }
    } else {
      AppendCodePoint(folded, QChar::toCaseFolded(c));
    }
  }
  return folded;
}

QString FoldCaseUtf8(std::string_view utf8) {
  return FoldCase(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

// The comparison itself is case-sensitive, so both arguments must already have gone through
// FoldCase.
bool StartsWithIgnoringCase(const QString& foldedText, const QString& foldedPrefix) {
  return foldedText.startsWith(foldedPrefix);
}

// An empty prefix gives 0 for a non-empty list, while an empty list gives -1 whatever the prefix.
int FirstMatchingEntry(const std::vector<QString>& foldedEntries, const QString& foldedPrefix) {
  for (std::size_t i = 0; i < foldedEntries.size(); ++i) {
    if (StartsWithIgnoringCase(foldedEntries[i], foldedPrefix)) return static_cast<int>(i);
  }
  return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return FoldCaseUtf8(a) == FoldCaseUtf8(b);
}

}  // namespace csedit
