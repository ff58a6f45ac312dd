// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the bracket that pairs with another one: ( ) [ ] { }.
#include <cstddef>
#include <optional>
#include <string_view>

namespace csedit::editor {

bool IsBracket(char c);
bool IsOpeningBracket(char c);

// text: a stretch of the document; at: index of a bracket in it; styles: the
// syntax style of the first styles.size() bytes of text (the rest is not
// styled yet). Only brackets of the bracket's own style count (a bracket in a
// comment pairs with one in a comment). Nothing when the partner is not in text.
std::optional<std::size_t> MatchingBracket(std::string_view text, std::size_t at,
                                           std::string_view styles = {});

}  // namespace csedit::editor
