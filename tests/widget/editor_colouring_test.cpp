// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C/C++ colouring of C# programs against their references, as Lexilla's
// tests check its lexers: each program colouring/<name>.cs is loaded into a
// real editor, shown whole and coloured by the editor itself, and its styles
// are written in the styled form of colouring/<name>.cs.styled, the program's
// text with {N} before each run of style N (at the start of every line and
// wherever the style changes; the style numbers are Scintilla's C++ lexer's:
// 0 blanks, 1 block comment, 2 line comment, 4 number, 5 reserved word,
// 6 string, 7 character, 9 preprocessor line, 10 operator, 11 identifier,
// 13 verbatim string, 15 documentation line comment). The styled form must be
// the reference whole; a failure names the first line that differs.
//
// To write the references anew, after a deliberate change of the colouring:
//   CSEDIT_WRITE_STYLED=1 build/qt6/tests/widget_tests --gtest_filter='Colouring*'
// writes each <name>.cs.styled from what the editor shows (the tests are then
// skipped) — read the new reference by eye before it is committed: it is what
// the colouring is checked against.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/text_file.h"
#include "core/program/progress.h"
#include "support/temp_dir.h"
#include "ui/code_editor.h"

namespace {

using B = QsciScintillaBase;

const std::filesystem::path kFolder = std::filesystem::path(__FILE__).parent_path() / "colouring";

// The text with {N} before each run of style N, runs broken at line starts.
std::string StyledForm(const std::string& text, const std::vector<int>& styles) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || text[i - 1] == '\n' || styles[i] != styles[i - 1]) out += "{" + std::to_string(styles[i]) + "}";
    out += text[i];
  }
  return out + "\n";
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Colouring : public ::testing::TestWithParam<const char*> {};

TEST_P(Colouring, OfTheProgramIsItsReference) {
  const std::filesystem::path program = kFolder / (std::string(GetParam()) + ".cs");
  const std::filesystem::path reference = kFolder / (std::string(GetParam()) + ".cs.styled");
  ASSERT_TRUE(std::filesystem::is_regular_file(program)) << program;

  csedit::CodeEditor editor;
  csedit::NoProgress unwatched;
  csedit::LoadEditorLines(editor, program.string(), unwatched);
  // Tall enough to show every line: the editor colours what it shows.
  editor.resize(1000, 40 * editor.LinesCount() + 100);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  const long length = editor.SendScintilla(B::SCI_GETLENGTH);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.SendScintilla(B::SCI_GETENDSTYLED) >= length; }, 5000))
      << "the editor coloured " << editor.SendScintilla(B::SCI_GETENDSTYLED) << " of " << length << " bytes";
  EXPECT_TRUE(editor.SkippedColouring().empty());

  const std::string text(editor.JoinedBytes());
  std::vector<int> styles;
  for (long pos = 0; pos < length; ++pos) {
    styles.push_back(static_cast<int>(editor.SendScintilla(B::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)) & 0xFF));
  }
  const std::string styled = StyledForm(text, styles);

  if (const char* write = std::getenv("CSEDIT_WRITE_STYLED"); write != nullptr && *write != '\0') {
    testsupport::WriteBytes(reference.string(), styled);
    GTEST_SKIP() << "wrote " << reference << ": read it before it is committed";
  }

  ASSERT_TRUE(std::filesystem::is_regular_file(reference)) << reference;
  const std::string expected = testsupport::ReadBytes(reference.string());
  if (styled == expected) return;
  const std::vector<std::string> shownLines = LinesOf(styled);
  const std::vector<std::string> expectedLines = LinesOf(expected);
  for (std::size_t i = 0; i < std::max(shownLines.size(), expectedLines.size()); ++i) {
    const std::string shown = i < shownLines.size() ? shownLines[i] : "(no line)";
    const std::string wanted = i < expectedLines.size() ? expectedLines[i] : "(no line)";
    if (shown != wanted) {
      FAIL() << reference.filename() << ", line " << i + 1 << " differs:\n  reference: " << wanted
             << "\n  coloured:  " << shown;
    }
  }
  FAIL() << reference.filename() << ": the same lines, yet not the same bytes (line ends?)";
}

INSTANTIATE_TEST_SUITE_P(Programs, Colouring, ::testing::Values("Grades"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
