// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast scan of the C/C++ lexer's state at line starts, and the
// checkpoints that keep it for large texts through edits. (That the scan
// agrees with the real lexer is checked on the editor, in the far-jump test.)
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/editing/cpp_styles.h"
#include "core/editing/lex_checkpoints.h"

namespace {

using csedit::editor::Checkpoint;
using csedit::editor::CppStyle;
using csedit::editor::LexCheckpoints;
using csedit::editor::LexStateScanner;
using csedit::editor::StyleNumber;
using Styles = std::vector<std::optional<std::uint8_t>>;

constexpr long kSpacing = LexCheckpoints::kCheckpointSpacing;

std::optional<std::uint8_t> S(CppStyle style) { return StyleNumber(style); }

// The style the scan gives each line break of the text.
Styles BreakStyles(const std::string& text) {
  Styles styles;
  LexStateScanner scanner;
  scanner.StartAt(0, 0);
  scanner.Feed(text.data(), text.size(), [&](long, std::optional<std::uint8_t> style) { styles.push_back(style); });
  return styles;
}

struct ScanCase {
  const char* name;
  const char* text;
  Styles styles;
};

TEST(LexStateScanner, CarriesTheConstructsThatReachOverALineBreak) {
  const ScanCase cases[] = {
      {"code", "int a;\nb;\n", {S(CppStyle::Default), S(CppStyle::Default)}},
      {"shortConstructsEndInTheirLine", "a /* c */ \"// s\" '\\'' @\"v\" b\n", {S(CppStyle::Default)}},
      {"blockComment", "/* a\nb */ c\n", {S(CppStyle::Comment), S(CppStyle::Default)}},
      {"docComment", "/** a\n*/\n", {S(CppStyle::CommentDoc), S(CppStyle::Default)}},
      {"lineComment", "// a\nb\n", {S(CppStyle::CommentLine), S(CppStyle::Default)}},
      {"continuedLineComment", "// a \\\nb\nc\n",
       {S(CppStyle::CommentLine), S(CppStyle::CommentLine), S(CppStyle::Default)}},
      {"continuedDocLineComment", "/// a \\\nb\n", {S(CppStyle::CommentLineDoc), S(CppStyle::CommentLineDoc)}},
      {"continuedString", "s = \"a\\\nb\";\n", {S(CppStyle::DoubleQuotedString), S(CppStyle::Default)}},
      {"escapedBackslashEndsTheString", "s = \"a\\\\\nb\n", {S(CppStyle::UnclosedString), S(CppStyle::Default)}},
      {"unclosedString", "s = \"a\nb\n", {S(CppStyle::UnclosedString), S(CppStyle::Default)}},
      {"verbatimString", "v = @\"a\nb\"\"c\n\";\n",
       {S(CppStyle::VerbatimString), S(CppStyle::VerbatimString), S(CppStyle::Default)}},
      {"continuedPreprocessorLine", "#define A \\\n  1\nx\n",
       {S(CppStyle::PreProcessor), S(CppStyle::PreProcessor), S(CppStyle::Default)}},
      {"hashAfterCodeIsNoPreprocessorLine", "a # b \\\nc\n", {S(CppStyle::Default), S(CppStyle::Default)}},
      {"commentOnAPreprocessorLine", "#if A /* c\nd */ && B\nx\n",
       {S(CppStyle::PreProcessorComment), S(CppStyle::PreProcessor), S(CppStyle::Default)}},
      {"rawStringIsNotFollowed", "s = R\"(a\nb)\";\nc\n", {std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(BreakStyles(c.text), c.styles) << c.name;
}

// About three checkpoint spacings of ordinary code.
std::string Code() {
  std::string text;
  for (int n = 0; static_cast<long>(text.size()) < 3 * kSpacing + kSpacing / 2; ++n) {
    text += "int value" + std::to_string(n) + " = 1; // line\n";
  }
  return text;
}

LexCheckpoints::TextReader ReaderOf(const std::string& text) {
  return [&text](long pos, long size, std::string& out) { out.assign(text, static_cast<std::size_t>(pos), size); };
}

TEST(LexCheckpoints, PlacedAtLineStartsAboutASpacingApart) {
  const std::string text = Code();
  LexCheckpoints points;
  points.Reset();
  points.Append(text.data(), text.size());
  ASSERT_EQ(points.All().size(), 3u);
  long last = 0;
  for (const Checkpoint& point : points.All()) {
    EXPECT_EQ(text[static_cast<std::size_t>(point.pos - 1)], '\n') << point.pos;
    EXPECT_GE(point.pos - last, kSpacing) << point.pos;
    EXPECT_EQ(point.style, StyleNumber(CppStyle::CommentLine));  // each line ends in a line comment
    last = point.pos;
  }
  // Loading in pieces places them the same.
  LexCheckpoints pieces;
  pieces.Reset();
  for (std::size_t at = 0; at < text.size(); at += 4093) pieces.Append(text.data() + at, std::min<std::size_t>(4093, text.size() - at));
  EXPECT_EQ(pieces.All(), points.All());
}

TEST(LexCheckpoints, FollowEditsAndScanAgainBehindThem) {
  std::string text = Code();
  LexCheckpoints points;
  points.Reset();
  points.Append(text.data(), text.size());
  const std::vector<Checkpoint> before = points.All();

  // Text inserted before them moves them; one deleted around one drops it.
  points.Inserted(10, 5);
  text.insert(10, "/*   ");
  EXPECT_EQ(points.All()[0].pos, before[0].pos + 5);
  const long second = points.All()[1].pos;
  points.Deleted(second - 3, 6);
  text.erase(static_cast<std::size_t>(second - 3), 6);
  ASSERT_EQ(points.All().size(), 2u);
  EXPECT_EQ(points.All()[1].pos, before[2].pos + 5 - 6);

  // The inserted comment start turns everything after it into a comment:
  // the scan behind the edit finds that before answering.
  const auto last = points.Before(static_cast<long>(text.size()), 0, ReaderOf(text), static_cast<long>(text.size()));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->pos, points.All().back().pos);
  EXPECT_EQ(last->style, StyleNumber(CppStyle::Comment));
  for (const Checkpoint& point : points.All()) EXPECT_EQ(point.style, StyleNumber(CppStyle::Comment)) << point.pos;

  // Nothing before the first checkpoint, nor before `notBefore`.
  EXPECT_FALSE(points.Before(points.All()[0].pos - 1, 0, ReaderOf(text), static_cast<long>(text.size())));
  EXPECT_FALSE(points.Before(points.All()[0].pos, points.All()[0].pos + 1, ReaderOf(text),
                             static_cast<long>(text.size())));
}

}  // namespace
