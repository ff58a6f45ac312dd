// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compile, run and the build-and-run scripts through the real window's
// buttons, with the real Mono compiler and runtime.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/toolchain/command_lines.h"
#include "core/toolchain/scripts.h"
#include "core/toolchain/process_runner.h"
#include "support/form_fixture.h"
#include "ui/editor/compiler_marks.h"
#include "support/process_wait.h"
#include "support/temp_dir.h"
#include "support/environment.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;
using Lines = std::vector<std::string>;
using csedit::RunnerId;

const Lines kHello = {
    "using System;",
    "class Hello",
    "{",
    "    static void Main()",
    "    {",
    "        Console.WriteLine(\"Hello World!\");",
    "    }",
    "}",
};

const Lines kGtkHello = {
    "using Gtk;",
    "class Hello",
    "{",
    "    static void Main()",
    "    {",
    "        Application.Init();",
    "        Window window = new Window(\"Hello\");",
    "        window.ShowAll();",
    "        Application.Run();",
    "    }",
    "}",
};

// Does not compile: mcs reports error CS1525.
const Lines kBroken = {
    "class Hello",
    "{",
    "    static void Main() { int x = ; }",
    "}",
};

// Where the search path finds a program now; empty when it does not.
std::string ProgramOnPath(const std::string& name) {
  std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find(':', start);
    std::string candidate = path.substr(start, end - start) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

std::string CrLf(const Lines& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Output of this process (and of the programs it starts meanwhile, which
// inherit it) goes into a file while this lives.
class OutputCapture {
 public:
  explicit OutputCapture(const std::string& path) {
    std::fflush(stdout);
    std::fflush(stderr);
    savedOut_ = ::dup(1);
    savedErr_ = ::dup(2);
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ::dup2(file, 1);
    ::dup2(file, 2);
    ::close(file);
  }
  ~OutputCapture() {
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut_, 1);
    ::dup2(savedErr_, 2);
    ::close(savedOut_);
    ::close(savedErr_);
  }

 private:
  int savedOut_;
  int savedErr_;
};

using testsupport::Environment;

class BuildCommandsTest : public testsupport::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    root = std::filesystem::canonical(dir.path()).string();
    // Programs start directly, their output goes where this test's goes.
    environment.Unset("DISPLAY");
    environment.Unset("WAYLAND_DISPLAY");
    platform::ChangeDirectory("/");
  }

  // The window in the platform mode (by default "linux") with the lines typed
  // in, editing root/name.
  csedit::MainWindow& StartEditing(const Lines& lines, const std::string& name = "Hello.cs",
                                   csedit::Mode platformMode = csedit::Mode::Linux) {
    mode = platformMode;
    csedit::MainWindow& started = Start();
    state->SetCurrentFileName(name.empty() ? std::string() : root + "/" + name);
    for (const auto& line : lines) started.editor->LinesAdd(line);
    return started;
  }

  // Clicks a button while capturing what the started program prints, and
  // waits for that program on the given runner.
  std::string ClickAndCollect(QToolButton* button, csedit::ProcessRunner& runner) {
    std::string path = root + "/output.txt";
    {
      OutputCapture capture(path);
      testsupport::Waiting waiting("the command of the button " + button->objectName().toStdString());
      button->click();
    }
    EXPECT_TRUE(testsupport::EndsWithin(runner, "the program of the button " + button->objectName().toStdString()))
        << "the program of the button did not end";
    return ReadBytes(path);
  }

  std::string Status() const { return form->statusBar->SimpleText().toStdString(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(root + "/" + name); }

  testsupport::TempDir dir;
  std::string root;
  Environment environment;
};

TEST_F(BuildCommandsTest, ConsoleCompileSavesCompilesAndTheRunButtonRunsTheProgram) {
  csedit::MainWindow& form = StartEditing(kHello);
  form.compileConsoleButton->click();
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(Status(), "mcs /t:winexe Hello.cs");
  EXPECT_EQ(platform::CurrentDirectory(), root);
  EXPECT_EQ(ReadBytes(root + "/Hello.cs"), CrLf(kHello));
  ASSERT_TRUE(Exists("Hello.exe"));

  std::string output = ClickAndCollect(form.runConsoleButton, Runner(RunnerId::Console));
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(Status(), "mono Hello.exe");
  EXPECT_EQ(output, "Hello World!\n");
}

// mcs's error CS0103 on "Foo", counted in characters after Cyrillic ones.
const Lines kUnknownName = {
    "class Hello",
    "{",
    "    static void Другой() { Foo(); }",
    "    static void Main() { }",
    "}",
};
const char* const kUnknownNameMessage = "Hello.cs(3,28): error CS0103: The name `Foo' does not exist in the current context";

// A program that compiles with mcs's warning CS0168 on "unused".
const Lines kUnusedVariable = {
    "class Hello",
    "{",
    "    static void Main() { int unused; }",
    "}",
};

// One of Scintilla's messages, with the parameter types of one overload.
long Sci(csedit::CodeEditor& editor, unsigned int message, unsigned long w = 0, long l = 0) {
  return editor.SendScintilla(message, w, l);
}

// The byte position of a text on a line (0-based) of the editor.
long PositionOf(csedit::CodeEditor& editor, int line, const std::string& text) {
  const std::size_t column = editor.Line(line).find(text);
  EXPECT_NE(column, std::string::npos) << text << " is not on line " << line;
  return Sci(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) + static_cast<long>(column);
}

// The stretch [start, end) underlined by an indicator around a position; an
// empty one when there is none.
std::pair<long, long> UnderlineAt(csedit::CodeEditor& editor, int indicator, long pos) {
  if (Sci(editor, QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, pos) == 0) return {pos, pos};
  return {Sci(editor, QsciScintillaBase::SCI_INDICATORSTART, indicator, pos),
          Sci(editor, QsciScintillaBase::SCI_INDICATOREND, indicator, pos)};
}

// True when no part of the text is underlined by either indicator.
bool NothingUnderlined(csedit::CodeEditor& editor) {
  const long length = Sci(editor, QsciScintillaBase::SCI_GETLENGTH);
  for (int indicator : {csedit::editor::kCompilerErrorIndicator, csedit::editor::kCompilerWarningIndicator}) {
    // The end of the first stretch: 0 when Scintilla holds none of this indicator.
    const long end = Sci(editor, QsciScintillaBase::SCI_INDICATOREND, indicator, 0);
    if (Sci(editor, QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, 0) != 0 || (end != 0 && end < length)) {
      return false;
    }
  }
  return true;
}

// What the console shows is what the compiler prints by itself; the error is
// underlined on its word, its line shows under the mouse, and it goes when
// its line is edited (and only then).
TEST_F(BuildCommandsTest, AnErrorIsUnderlinedAtItsPlaceUntilItsLineIsEdited) {
  csedit::MainWindow& form = StartEditing(kUnknownName);
  csedit::CodeEditor& editor = *form.editor;
  const std::string shown = ClickAndCollect(form.compileConsoleButton, Runner(RunnerId::Console));
  EXPECT_EQ(errors, Lines{});
  ASSERT_EQ(std::system(("cd '" + root + "' && mcs /t:winexe Hello.cs > by-itself.txt 2>&1").c_str()), 256);
  EXPECT_EQ(shown, ReadBytes(root + "/by-itself.txt")) << "the console shows other than the compiler prints";

  const long foo = PositionOf(editor, 2, "Foo");
  EXPECT_EQ(UnderlineAt(editor, csedit::editor::kCompilerErrorIndicator, foo + 1),
            std::make_pair(foo, foo + 3));
  EXPECT_EQ(UnderlineAt(editor, csedit::editor::kCompilerWarningIndicator, foo + 1), std::make_pair(foo + 1, foo + 1));
  EXPECT_EQ(editor.CompilerMessageAt(foo + 2), kUnknownNameMessage);
  EXPECT_EQ(editor.CompilerMessageAt(foo + 3), "") << "past the word";

  // The mouse resting on the underline shows the line.
  const int x = static_cast<int>(Sci(editor, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, foo + 1));
  const int y = static_cast<int>(Sci(editor, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, foo + 1));
  emit editor.SCN_DWELLSTART(static_cast<int>(foo + 1), x, y);
  EXPECT_EQ(QToolTip::text().toStdString(), kUnknownNameMessage);
  emit editor.SCN_DWELLEND(static_cast<int>(foo + 1), x, y);

  // Another line edited: the underline stays, and moves with the text.
  editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(PositionOf(editor, 1, "{")), "\n");
  const long moved = PositionOf(editor, 3, "Foo");
  EXPECT_EQ(editor.CompilerMessageAt(moved), kUnknownNameMessage);
  // Its own line edited: it goes.
  editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(PositionOf(editor, 3, "}")), " ");
  EXPECT_TRUE(NothingUnderlined(editor));
}

// A warning is underlined in its own colour; a clean compile takes every
// underline away, even those on lines not edited.
TEST_F(BuildCommandsTest, AWarningIsUnderlinedAndACleanCompileTakesItAway) {
  csedit::MainWindow& form = StartEditing(kUnusedVariable);
  csedit::CodeEditor& editor = *form.editor;
  ClickAndCollect(form.compileConsoleButton, Runner(RunnerId::Console));
  EXPECT_TRUE(Runner(RunnerId::Console).Succeeded());
  const long unused = PositionOf(editor, 2, "unused");
  EXPECT_EQ(UnderlineAt(editor, csedit::editor::kCompilerWarningIndicator, unused),
            std::make_pair(unused, unused + 6));
  EXPECT_EQ(UnderlineAt(editor, csedit::editor::kCompilerErrorIndicator, unused), std::make_pair(unused, unused));
  EXPECT_EQ(editor.CompilerMessageAt(unused),
            "Hello.cs(3,30): warning CS0168: The variable `unused' is declared but never used");

  editor.LinesInsert(0, "#pragma warning disable 168");
  EXPECT_FALSE(NothingUnderlined(editor)) << "a line not edited lost its underline";
  ClickAndCollect(form.compileConsoleButton, Runner(RunnerId::Console));
  EXPECT_TRUE(NothingUnderlined(editor));
}

// A new text, or the file under another name, has no underlines of the
// compile before: re-encoding and opening load a new text, save-as names
// another file (a cancelled one keeps them).
TEST_F(BuildCommandsTest, ReencodingOpeningAndSavingAsTakeTheUnderlinesAway) {
  struct Case {
    const char* name;
    std::function<void(csedit::MainWindow&)> act;
    bool kept;
  } cases[] = {
      {"re-encode", [](csedit::MainWindow& f) { f.reencodeButton->click(); }, false},
      {"open", [this](csedit::MainWindow& f) {
         answers.push_back(root + "/Hello.cs");
         f.openButton->click();
       }, false},
      {"save-as cancelled", [this](csedit::MainWindow& f) {
         answers.push_back(std::nullopt);
         f.saveAsButton->click();
       }, true},
      {"save-as", [this](csedit::MainWindow& f) {
         answers.push_back(root + "/Other.cs");
         f.saveAsButton->click();
       }, false},
  };
  // In ASCII: re-encoding reads the text as Windows-1251.
  csedit::MainWindow& form = StartEditing({"class Hello", "{", "    static void Main() { Foo(); }", "}"});
  for (const Case& c : cases) {
    state->SetCurrentFileName(root + "/Hello.cs");
    ClickAndCollect(form.compileConsoleButton, Runner(RunnerId::Console));
    ASSERT_FALSE(NothingUnderlined(*form.editor)) << c.name;
    c.act(form);
    EXPECT_EQ(errors, Lines{}) << c.name;
    EXPECT_EQ(NothingUnderlined(*form.editor), !c.kept) << c.name;
    EXPECT_EQ(form.editor->CompilerMessageAt(PositionOf(*form.editor, 2, "Foo")),
              c.kept ? "Hello.cs(3,26): error CS0103: The name `Foo' does not exist in the current context" : "")
        << c.name;
  }
}

// One underline: its indicator and its stretch [start, end).
struct Underline {
  int indicator;
  long start, end;
  friend bool operator==(const Underline&, const Underline&) = default;
};

std::ostream& operator<<(std::ostream& out, const Underline& u) {
  return out << (u.indicator == csedit::editor::kCompilerErrorIndicator ? "error" : "warning") << " [" << u.start
             << ", " << u.end << ")";
}

// Every stretch underlined by either indicator, in order.
std::vector<Underline> Underlines(csedit::CodeEditor& editor) {
  std::vector<Underline> found;
  const long length = Sci(editor, QsciScintillaBase::SCI_GETLENGTH);
  for (int indicator : {csedit::editor::kCompilerErrorIndicator, csedit::editor::kCompilerWarningIndicator}) {
    for (long pos = 0; pos < length;) {
      const long end = Sci(editor, QsciScintillaBase::SCI_INDICATOREND, indicator, pos);
      if (Sci(editor, QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, pos) != 0) found.push_back({indicator, pos, end});
      if (end <= pos) break;
      pos = end;
    }
  }
  return found;
}

// An underline expected on a text of a line (0-based), with the compiler's
// line the mouse shows there.
struct ExpectedMark {
  int line;
  const char* text;
  const char* message;
};

// The underlines expected, as stretches of the editor's text.
std::vector<Underline> ErrorUnderlines(csedit::CodeEditor& editor, const std::vector<ExpectedMark>& marks) {
  std::vector<Underline> stretches;
  for (const ExpectedMark& mark : marks) {
    const long start = PositionOf(editor, mark.line, mark.text);
    stretches.push_back({csedit::editor::kCompilerErrorIndicator, start, start + static_cast<long>(std::strlen(mark.text))});
  }
  return stretches;
}

// The text the tool tip shows with the mouse resting at a position.
std::string ToolTipAt(csedit::CodeEditor& editor, long pos) {
  const int x = static_cast<int>(Sci(editor, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos));
  const int y = static_cast<int>(Sci(editor, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos));
  // A tool tip hides only after a while: one of the test's own stands for none.
  const QString none = QStringLiteral("(no tool tip)");
  QToolTip::showText(editor.viewport()->mapToGlobal(QPoint(x, y)), none, editor.viewport());
  emit editor.SCN_DWELLSTART(static_cast<int>(pos), x, y);
  const QString text = QToolTip::text();
  emit editor.SCN_DWELLEND(static_cast<int>(pos), x, y);
  return text == none ? std::string() : text.toStdString();
}

// Each underline lies where it is expected and shows its compiler's line.
void ExpectMarks(csedit::CodeEditor& editor, const std::vector<ExpectedMark>& marks, const std::string& name) {
  const std::vector<Underline> expected = ErrorUnderlines(editor, marks);
  EXPECT_EQ(Underlines(editor), expected) << name;
  for (std::size_t i = 0; i < marks.size() && i < expected.size(); ++i) {
    EXPECT_EQ(ToolTipAt(editor, expected[i].start), marks[i].message) << name << ": " << marks[i].text;
    EXPECT_EQ(ToolTipAt(editor, expected[i].end - 1), marks[i].message) << name << ": " << marks[i].text;
  }
}

class CompilerMarksTest : public BuildCommandsTest {
 protected:
  // The window shown, editing the lines, compiled with a click on the
  // console compile button.
  csedit::CodeEditor& EditAndCompile(const Lines& lines) {
    if (form == nullptr) {
      StartEditing({});
      form->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    form->editor->LinesClear();
    for (const auto& line : lines) form->editor->LinesAdd(line);
    Compile();
    return *form->editor;
  }

  void Compile() {
    OutputCapture capture(root + "/output.txt");
    testsupport::Waiting waiting("the console compile");
    QTest::mouseClick(form->compileConsoleButton, Qt::LeftButton);
    EXPECT_TRUE(testsupport::EndsWithin(Runner(RunnerId::Console), "mcs")) << "the compile did not end";
  }
};

// Columns in UTF-16 units (an emoji is two, a tab one) and tokens whole
// (a string literal from its quote); mcs's columns beside the token: the
// blank or tab before it, the last letter of the word, column 0 for a
// line's first token; a message about the end of the file at the last
// token before it.
TEST_F(CompilerMarksTest, TheTokenTheCompilerNamesIsUnderlinedWhole) {
  const struct {
    const char* name;
    Lines lines;
    std::vector<ExpectedMark> marks;
  } cases[] = {
      {"units and whole tokens",
       {"class Hello", "{", "    static void Main()", "    {",
        "        string s = \"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\"; int d = vv4;", "        int n = \"text\";",
        "\tint c = \tqq;", "    }", "}"},
       {{4, "vv4", "Hello.cs(5,36): error CS0103: The name `vv4' does not exist in the current context"},
        {5, "\"text\"", "Hello.cs(6,17): error CS0029: Cannot implicitly convert type `string' to `int'"},
        {6, "qq", "Hello.cs(7,11): error CS0103: The name `qq' does not exist in the current context"}}},
      {"columns beside the token",
       {"class Hello", "{", "\tpublic unchecked int x;", "\tstatic void Main() { int y = ; int x = 1\t}", "}"},
       {{2, "unchecked",
         "Hello.cs(3,17): error CS1519: Unexpected symbol `unchecked' in class, struct, or interface member "
         "declaration"},
        {3, ";", "Hello.cs(4,30): error CS1525: Unexpected symbol `;'"},
        {3, "}", "Hello.cs(4,42): error CS1525: Unexpected symbol `}', expecting `,' or `;'"}}},
      {"column 0", {"class X {", "\tstatic void Main ()", "\t{", "\t\tchar c = 'a", "\t}", "}"},
       {{3, "'a", "Hello.cs(4,12): error CS1012: Too many characters in character literal"},
        {5, "}", "Hello.cs(6,0): error CS1525: Unexpected symbol `}', expecting `,' or `;'"}}},
      {"the line after the last", {"namespace A.B"},
       {{0, "B", "Hello.cs(2,1): error CS1514: Unexpected symbol `end-of-file', expecting `.' or `{'"}}},
      {"a missing brace", {"class Hello", "{", "    static void Main()", "    {", "    }"},
       {{4, "}", "Hello.cs(5,246): error CS1525: Unexpected symbol `end-of-file'"}}},
      {"lines that start inside a string or a comment",
       {"class Hello", "{", "    static void Main()", "    {", "        string s = @\"a", "b\" + zz9; /* c",
        " d */ int e = zz8;", "    }", "}"},
       {{5, "zz9", "Hello.cs(6,6): error CS0103: The name `zz9' does not exist in the current context"},
        {6, "zz8", "Hello.cs(7,15): error CS0103: The name `zz8' does not exist in the current context"}}},
  };
  for (const auto& c : cases) {
    csedit::CodeEditor& editor = EditAndCompile(c.lines);
    ExpectMarks(editor, c.marks, c.name);
  }
}

// Errors on lines 5, 6 and 8 (zz1, zz2, zz3): an edit takes the underlines
// of the lines it changes only, through the real keys.
TEST_F(CompilerMarksTest, AnEditTakesTheUnderlinesOfTheLinesItChangesOnly) {
  const Lines lines = {"class Hello", "{", "    static void Main()", "    {", "        int a = zz1;",
                       "        int b = zz2;", "", "        int c = zz3;", "    }", "}"};
  const ExpectedMark zz1{-1, "zz1", "Hello.cs(5,17): error CS0103: The name `zz1' does not exist in the current context"};
  const ExpectedMark zz2{-1, "zz2", "Hello.cs(6,17): error CS0103: The name `zz2' does not exist in the current context"};
  const ExpectedMark zz3{-1, "zz3", "Hello.cs(8,17): error CS0103: The name `zz3' does not exist in the current context"};
  auto on = [](ExpectedMark mark, int line) {
    mark.line = line;
    return mark;
  };
  const struct {
    const char* name;
    std::function<void(csedit::CodeEditor&)> keys;
    std::vector<ExpectedMark> marks;
  } cases[] = {
      {"Ctrl+Y on a marked line",
       [](csedit::CodeEditor& e) {
         e.setCursorPosition(4, 10);
         QTest::keyClick(&e, Qt::Key_Y, Qt::ControlModifier);
       },
       {on(zz2, 4), on(zz3, 6)}},
      {"Ctrl+Y on the empty line",
       [](csedit::CodeEditor& e) {
         e.setCursorPosition(6, 0);
         QTest::keyClick(&e, Qt::Key_Y, Qt::ControlModifier);
       },
       {on(zz1, 4), on(zz2, 5), on(zz3, 6)}},
      {"Delete on an empty line selected to the next line's start",
       [](csedit::CodeEditor& e) {
         e.setSelection(6, 0, 7, 0);
         QTest::keyClick(&e, Qt::Key_Delete);
       },
       {on(zz1, 4), on(zz2, 5), on(zz3, 6)}},
      {"Enter at the end of a marked line",
       [](csedit::CodeEditor& e) {
         e.setCursorPosition(4, 20);
         QTest::keyClick(&e, Qt::Key_Return);
       },
       {on(zz1, 4), on(zz2, 6), on(zz3, 8)}},
      {"a key typed on a marked line",
       [](csedit::CodeEditor& e) {
         e.setCursorPosition(5, 20);
         QTest::keyClick(&e, Qt::Key_Space);
       },
       {on(zz1, 4), on(zz3, 7)}},
  };
  for (const auto& c : cases) {
    csedit::CodeEditor& editor = EditAndCompile(lines);
    ExpectMarks(editor, {on(zz1, 4), on(zz2, 5), on(zz3, 7)}, std::string(c.name) + ", before");
    c.keys(editor);
    ExpectMarks(editor, c.marks, c.name);
  }
}

TEST_F(BuildCommandsTest, CompileThenRunCompilesFirstAndRunsTheNewProgram) {
  csedit::MainWindow& form = StartEditing(kHello);
  ASSERT_FALSE(Exists("Hello.exe"));
  std::string output = ClickAndCollect(form.compileThenRunButton, Runner(RunnerId::Console));
  EXPECT_EQ(errors, Lines{});
  EXPECT_TRUE(Exists("Hello.exe"));
  EXPECT_EQ(Status(), "mono Hello.exe");
  EXPECT_NE(output.find("Hello World!\n"), std::string::npos) << output;
}

TEST_F(BuildCommandsTest, CompileThenRunDoesNotStartAnEarlierProgramWhenTheCompileFails) {
  csedit::MainWindow& form = StartEditing(kHello);
  form.compileConsoleButton->click();  // an earlier program that works
  ASSERT_TRUE(Exists("Hello.exe"));
  form.editor->LinesClear();
  for (const auto& line : kBroken) form.editor->LinesAdd(line);

  std::string output = ClickAndCollect(form.compileThenRunButton, Runner(RunnerId::Console));
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(ReadBytes(root + "/Hello.cs"), CrLf(kBroken));
  EXPECT_NE(output.find("error CS"), std::string::npos) << output;
  EXPECT_EQ(output.find("Hello World!"), std::string::npos) << "the earlier program ran:\n" << output;
  EXPECT_EQ(Status(), "mcs /t:winexe Hello.cs");
}

TEST_F(BuildCommandsTest, ARelativeNameFromTheCommandLineStillNamesTheFileAfterACompile) {
  std::filesystem::create_directory(root + "/sub");
  WriteBytes(root + "/sub/Rel.cs", CrLf(kHello));
  platform::ChangeDirectory(root);
  mode = csedit::Mode::Linux;
  csedit::MainWindow& form = Start({"sub/Rel.cs"});
  {
    testsupport::Waiting waiting("the compiler mcs");
    form.compileConsoleButton->click();
  }
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(Status(), "mcs /t:winexe Rel.cs");
  EXPECT_EQ(ReadBytes(root + "/sub/Rel.cs"), CrLf(kHello));
  EXPECT_TRUE(Exists("sub/Rel.exe"));
  form.editor->LinesAdd("// more");
  form.saveButton->click();  // a save afterwards writes the same file
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(ReadBytes(root + "/sub/Rel.cs"), CrLf(kHello) + "// more\r\n");
  EXPECT_EQ(form.Caption(), "sub/Rel.cs");
}

TEST_F(BuildCommandsTest, RunWindowProgramUsesTheRunnerWithoutConsole) {
  csedit::MainWindow& form = StartEditing(kHello);
  form.compileConsoleButton->click();
  std::string output = ClickAndCollect(form.runWindowButton, Runner(RunnerId::Window));
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(Status(), "mono Hello.exe");
  EXPECT_EQ(output, "Hello World!\n");  // from the program the window runner waited for
}

TEST_F(BuildCommandsTest, WindowCompileUsesGtkSharp) {
  csedit::MainWindow& form = StartEditing(kGtkHello);
  form.compileWindowButton->click();
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(Status(), "mcs -pkg:gtk-sharp-2.0  Hello.cs");
  EXPECT_TRUE(Exists("Hello.exe"));
}

TEST_F(BuildCommandsTest, ScriptButtonsWriteTheScriptAndItsRunPrintsHelloWorld) {
  csedit::MainWindow& form = StartEditing(kHello);
  form.statusBar->SetSimpleText("before");
  std::string output = ClickAndCollect(form.consoleScriptButton, Runner(RunnerId::Script));
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(ReadBytes(root + "/Hello.cs"), CrLf(kHello));
  std::string script = ReadBytes(root + "/compile_run.sh");
  EXPECT_EQ(script, csedit::ScriptBytes(csedit::ScriptLines(csedit::Mode::Linux, csedit::ProgramKind::Console, "Hello.cs"),
                                        csedit::LineBreak::Lf));
  EXPECT_EQ(std::filesystem::status(root + "/compile_run.sh").permissions(),
            std::filesystem::perms(0755));  // nobody else may change what the next click runs
  EXPECT_EQ(form.Caption(), "Hello.cs");
  EXPECT_EQ(Status(), "before");
  EXPECT_NE(output.find("Mono version"), std::string::npos) << output;
  EXPECT_NE(output.find("Hello World!\n"), std::string::npos) << output;
  EXPECT_TRUE(Exists("Hello.exe"));

  // The window script takes the same file's place.
  std::filesystem::remove(root + "/Hello.exe");
  output = ClickAndCollect(form.windowScriptButton, Runner(RunnerId::Script));
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(ReadBytes(root + "/compile_run.sh"),
            csedit::ScriptBytes(csedit::ScriptLines(csedit::Mode::Linux, csedit::ProgramKind::Window, "Hello.cs"),
                                csedit::LineBreak::Lf));
  EXPECT_NE(output.find("Hello World!\n"), std::string::npos) << output;
}

TEST_F(BuildCommandsTest, ABareNameCompilesInTheCurrentFolder) {
  csedit::MainWindow& form = StartEditing(kHello);
  state->SetCurrentFileName("Hello.cs");
  platform::ChangeDirectory(root);
  form.compileConsoleButton->click();
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(platform::CurrentDirectory(), root);
  EXPECT_EQ(ReadBytes(root + "/Hello.cs"), CrLf(kHello));
  EXPECT_TRUE(Exists("Hello.exe"));
}

TEST_F(BuildCommandsTest, AScriptStartsOnlyAfterTheEarlierOneEndedButIsWrittenAtOnce) {
  csedit::MainWindow& form = StartEditing(kHello);
  // The earlier script: runs until the file "go" appears (at most ten seconds).
  WriteBytes(root + "/earlier.sh",
             "#!/bin/sh\nn=0\nwhile [ ! -e go ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n");
  std::filesystem::permissions(root + "/earlier.sh", std::filesystem::perms(0755));
  Runner(RunnerId::Script).Start("./earlier.sh", platform::ConsoleWindow::New, root);

  std::string writtenDuringWait;
  bool earlierRunningThen = false;
  QTimer::singleShot(0, [&] {
    writtenDuringWait = ReadBytes(root + "/compile_run.sh");
    earlierRunningThen = Runner(RunnerId::Script).Running();
    WriteBytes(root + "/go", "");
  });
  std::string output = ClickAndCollect(form.consoleScriptButton, Runner(RunnerId::Script));
  EXPECT_EQ(errors, Lines{});
  EXPECT_TRUE(earlierRunningThen);
  EXPECT_EQ(writtenDuringWait, ReadBytes(root + "/compile_run.sh"));
  EXPECT_FALSE(writtenDuringWait.empty());
  EXPECT_NE(output.find("Hello World!\n"), std::string::npos) << output;
}

// A desktop session with a stand-in terminal emulator (a real one needs an X
// server): it records each start on a line of terminals.txt and runs the
// program after "-e" with what it prints in console.txt and the keys the
// test sends through the FIFO "keys" (opened for reading and writing, so
// that opening it never waits for the other side).
class ConsoleWindowTest : public BuildCommandsTest {
 protected:
  void SetUp() override {
    BuildCommandsTest::SetUp();
    ASSERT_EQ(::mkfifo((root + "/keys").c_str(), 0600), 0);
    WriteBytes(root + "/term", "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + root + "/terminals.txt'\nshift\n" +
                                   "exec \"$@\" <> '" + root + "/keys' > '" + root + "/console.txt' 2>&1\n");
    std::filesystem::permissions(root + "/term", std::filesystem::perms(0755));
    environment.Set("DISPLAY", ":99");
    environment.Set("TERMINAL", root + "/term");
  }

  std::string Console() const { return ReadBytes(root + "/console.txt"); }
  std::string Terminals() const { return Exists("terminals.txt") ? ReadBytes(root + "/terminals.txt") : ""; }

  // A key pressed in the console window; false when no program reads the keys.
  bool PressKey() const {
    int fd = ::open((root + "/keys").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool written = ::write(fd, "x", 1) == 1;
    ::close(fd);
    return written;
  }
};

struct ConsoleCase {
  const char* what;
  Lines lines;
  QToolButton* csedit::MainWindow::*button;
  bool keptOpen;
};

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.what; }

class CompileConsoleTest : public ConsoleWindowTest, public ::testing::WithParamInterface<ConsoleCase> {};

// The compiler's console stays open after a failure, with its messages and a
// prompt, until a key is pressed; after a success it closes by itself.
TEST_P(CompileConsoleTest, StaysOpenOnlyAfterAFailure) {
  const ConsoleCase& c = GetParam();
  csedit::MainWindow& form = StartEditing(c.lines);
  constexpr int kPromptLimitMs = 30000;
  bool promptShown = false;
  bool openAtPrompt = false;
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  poll.setInterval(20);
  // Runs inside the compile's wait, like a user looking at the console.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    bool prompt = Console().find("Нажмите любую клавишу...") != std::string::npos;
    if (!prompt && waited.elapsed() < kPromptLimitMs) return;
    poll.stop();
    promptShown = prompt;
    openAtPrompt = Runner(RunnerId::Console).Running();
    PressKey();
  });
  poll.start();
  {
    testsupport::Waiting waiting("the compile's console window to close");
    (form.*c.button)->click();
  }
  poll.stop();
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(Status(), "mcs /t:winexe Hello.cs");
  EXPECT_NE(Terminals().find("mcs /t:winexe Hello.cs"), std::string::npos) << Terminals();
  EXPECT_EQ(promptShown, c.keptOpen) << Console();
  EXPECT_EQ(openAtPrompt, c.keptOpen);
  EXPECT_EQ(Console().find("error CS") != std::string::npos, c.keptOpen) << Console();
  EXPECT_EQ(Exists("Hello.exe"), !c.keptOpen);
  if (c.keptOpen) {
    EXPECT_EQ(Terminals().find("mono"), std::string::npos) << "a program was started";
  }
}

INSTANTIATE_TEST_SUITE_P(Compiles, CompileConsoleTest,
                         ::testing::Values(ConsoleCase{"failed", kBroken, &csedit::MainWindow::compileConsoleButton, true},
                                           ConsoleCase{"failedThenRun", kBroken, &csedit::MainWindow::compileThenRunButton, true},
                                           ConsoleCase{"succeeded", kHello, &csedit::MainWindow::compileConsoleButton, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ConsoleWindowTest, TheScriptRunsInAConsoleButMakingItRunnableOpensNone) {
  csedit::MainWindow& form = StartEditing(kHello);
  {
    testsupport::Waiting waiting("the script's chmod");
    form.consoleScriptButton->click();
  }
  EXPECT_TRUE(testsupport::EndsWithin(Runner(RunnerId::Script), "the script compile_run.sh"));
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(std::filesystem::status(root + "/compile_run.sh").permissions(), std::filesystem::perms(0755));
  EXPECT_EQ(Terminals(), "-e ./compile_run.sh\n");
  EXPECT_NE(Console().find("Hello World!"), std::string::npos) << Console();
}

TEST_F(ConsoleWindowTest, ADesktopWithoutATerminalEmulatorIsReported) {
  // Only the programs themselves can be found: no terminal of any kind.
  std::filesystem::create_directory(root + "/bin");
  for (const char* program : {"mcs", "mono"}) {
    std::filesystem::create_symlink(ProgramOnPath(program), root + "/bin/" + program);
  }
  environment.Unset("TERMINAL");
  environment.Set("PATH", root + "/bin");
  csedit::MainWindow& form = StartEditing(kHello);
  form.runConsoleButton->click();
  EXPECT_EQ(errors, Lines{csedit::NoTerminalEmulatorMessage("mono Hello.exe")});
  EXPECT_EQ(Status(), "mono Hello.exe");
}

// A failure of a real process ends the command at its step: what the status
// bar shows and which error is reported. The order of the steps, and the
// failures before any process starts, are in the core's table
// (tests/unit/core_toolchain_build_commands_test.cpp).
struct FailureCase {
  const char* what;
  csedit::Mode mode;
  std::string fileName;  // relative to the test folder; empty: no file named
  bool hideCompiler;
  std::function<void(csedit::MainWindow&)> click;
  std::string status;
  Lines errors;
};

class BuildFailureTest : public BuildCommandsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BuildFailureTest, EndsAtTheFailingStep) {
  const FailureCase& c = GetParam();
  csedit::MainWindow& form = StartEditing(kHello, c.fileName, c.mode);
  if (c.hideCompiler) environment.Set("PATH", root);
  form.statusBar->SetSimpleText("before");
  std::string path = root + "/output.txt";
  {
    OutputCapture capture(path);  // mono's complaint about a missing ".exe"
    c.click(form);
  }
  EXPECT_TRUE(testsupport::EndsWithin(Runner(RunnerId::Console), "the program of the console runner"));
  EXPECT_EQ(errors, c.errors);
  EXPECT_EQ(Status(), c.status);
  EXPECT_FALSE(Exists("Hello.exe"));
}

const std::string kCsc = R"(C:\\Windows\\Microsoft.NET\\Framework64\\v4.0.30319\\csc.exe -target:exe *.cs)";

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildFailureTest,
    ::testing::Values(
        FailureCase{"run without a file name runs mono .exe", csedit::Mode::Linux, "", false,
                    [](csedit::MainWindow& f) { f.runConsoleButton->click(); }, "mono .exe", {}},
        FailureCase{"run without a file name in win mode", csedit::Mode::Win, "", false,
                    [](csedit::MainWindow& f) { f.runConsoleButton->click(); }, ".exe", {"Failed to execute .exe : 2"}},
        FailureCase{"no compiler", csedit::Mode::Linux, "Hello.cs", true,
                    [](csedit::MainWindow& f) { f.compileConsoleButton->click(); }, "mcs /t:winexe Hello.cs",
                    {"Failed to execute mcs /t:winexe Hello.cs : 2"}},
        FailureCase{"no csc.exe in win mode", csedit::Mode::Win, "Hello.cs", false,
                    [](csedit::MainWindow& f) { f.compileConsoleButton->click(); }, kCsc,
                    {"Failed to execute " + kCsc + " : 2"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// Counts paint events of the window's widgets while a process of the runner
// runs, and reports the first one.
class PaintWatcher : public QObject {
 public:
  PaintWatcher(QWidget& window, csedit::ProcessRunner& runner, std::function<void()> firstPaint)
      : window_(window), runner_(runner), firstPaint_(std::move(firstPaint)) {}
  int paintsWhileRunning = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_ &&
        runner_.Running()) {
      if (paintsWhileRunning++ == 0) firstPaint_();
    }
    return false;
  }

 private:
  QWidget& window_;
  csedit::ProcessRunner& runner_;
  std::function<void()> firstPaint_;
};

TEST_F(BuildCommandsTest, TheWindowPaintsWhileACompileWaitsAndAClickMeanwhileRunsAfterwards) {
  // A compiler that ends only once the window has painted (or after ten seconds).
  std::filesystem::create_directory(root + "/bin");
  WriteBytes(root + "/bin/mcs",
             "#!/bin/sh\nn=0\nwhile [ ! -e painted ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
             "touch compiled\n");
  std::filesystem::permissions(root + "/bin/mcs", std::filesystem::perms(0755));
  environment.Set("PATH", root + "/bin:" + std::getenv("PATH"));

  csedit::MainWindow& form = StartEditing(kHello);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QPushButton other("Other");
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

  PaintWatcher watcher(form, Runner(RunnerId::Console), [this] { WriteBytes(root + "/painted", ""); });
  QCoreApplication::instance()->installEventFilter(&watcher);
  bool compileReturned = false;
  int clicks = 0;
  bool clickedDuringCompile = false;
  QObject::connect(&other, &QPushButton::clicked, [&] {
    ++clicks;
    clickedDuringCompile = !compileReturned;
  });
  // Fires inside the compile's wait: a click on another button.
  QTimer::singleShot(0, [&] {
    QPoint centre = other.rect().center();
    QPoint global = other.mapToGlobal(centre);
    QCoreApplication::postEvent(&other, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&other, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  });

  QTest::mouseClick(form.compileConsoleButton, Qt::LeftButton);
  compileReturned = true;
  QCoreApplication::instance()->removeEventFilter(&watcher);

  EXPECT_EQ(errors, Lines{});
  EXPECT_TRUE(Exists("compiled"));
  EXPECT_GT(watcher.paintsWhileRunning, 0);
  EXPECT_EQ(clicks, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(clickedDuringCompile);
}

}  // namespace
