// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading files into the real editor and writing them back, on real files.
#include <gtest/gtest.h>

#include <ostream>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "core/program/errors.h"
#include "core/files/editor_text.h"
#include "core/files/text_file.h"
#include "support/temp_dir.h"
#include "ui/code_editor.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;
using Lines = std::vector<std::string>;

// One case: `bytes` is put on disk, `lines` is what the editor must hold after loading it, and
// `saved` is what the file must hold after saving. `saved` often differs from `bytes`, because CR
// and LF breaks come back as CR LF and a missing final break is added: "a\nb" becomes
// "a\r\nb\r\n".
struct RoundTrip {
  const char* name;
  std::string bytes;
  Lines lines;
  std::string saved;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTrip. Without it a failure would describe the case by the raw bytes of the struct.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class TextFileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The save goes to the path that was loaded, so the last check reads the overwritten file and not
// the input.
TEST_P(TextFileRoundTrip, LoadsAndSavesBackByteForByte) {
  const RoundTrip& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("Hello.cs");
  WriteBytes(path, c.bytes);
  csedit::CodeEditor editor;
  csedit::LoadEditorLines(editor, path, unwatched);
  EXPECT_EQ(editor.AllLines(), c.lines);
  EXPECT_EQ(editor.LinesCount(), static_cast<int>(c.lines.size()));
  csedit::SaveEditorLines(editor, path, unwatched);
  EXPECT_EQ(ReadBytes(path), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextFileRoundTrip,
    ::testing::Values(
        RoundTrip{"crOnly", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
        RoundTrip{"lfNoFinalBreak", "a\nb", {"a", "b"}, "a\r\nb\r\n"},
        RoundTrip{"finalBreakAddsNoLine", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        RoundTrip{"lfCr", "a\n\rb\n", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        RoundTrip{"empty", "", {}, ""},
        RoundTrip{"onlyABreak", "\r\n", {""}, "\r\n"},
        RoundTrip{"utf8Bom", "\xEF\xBB\xBFusing System;\r\n}", {"\xEF\xBB\xBFusing System;", "}"},
                  "\xEF\xBB\xBFusing System;\r\n}\r\n"},
        RoundTrip{"trailingBlanksOfLoadedLinesKept", "class A  \n{\t\n", {"class A  ", "{\t"},
                  "class A  \r\n{\t\r\n"},
        RoundTrip{"cyrillicAndInvalidBytes", "// Привет\n\xC0\xFF\n", {"// Привет", "\xC0\xFF"},
                  "// Привет\r\n\xC0\xFF\r\n"},
        RoundTrip{"nulBytes", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)},
                  std::string("a\0b\r\n", 5)}),
    [](const auto& info) { return std::string(info.param.name); });

// About 12.7 million bytes. The input already uses CR LF and ends with a break, so the copy must
// equal it exactly.
TEST(LoadEditorLines, LargeFileInSeveralBlocks) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 400000; ++i) bytes += "    Console.WriteLine(" + std::to_string(i) + ");\r\n";
  WriteBytes(dir.file("big.cs"), bytes);
  csedit::CodeEditor editor;
  csedit::LoadEditorLines(editor, dir.file("big.cs"), unwatched);
  EXPECT_EQ(editor.LinesCount(), 400000);
  EXPECT_EQ(editor.Line(399999), "    Console.WriteLine(399999);");
  csedit::SaveEditorLines(editor, dir.file("copy.cs"), unwatched);
  EXPECT_EQ(ReadBytes(dir.file("copy.cs")), bytes);
}

// Names that cannot be read: the error names the file and the lines stay.
TEST(LoadEditorLines, RefusedNamesKeepTheLines) {
  TempDir dir;
  const std::string fifo = dir.file("pipe.cs");
  // Opening a pipe for reading normally waits for a writer, and there is none here: a load that
  // just opened the name would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.cs"));
  // /dev/zero opens without trouble but never reaches an end, so it has to be refused for what it
  // is, not for a failed open.
  const std::string names[] = {"", dir.file("missing.cs"), dir.file("folder.cs"), fifo, "/dev/zero"};
  for (const std::string& name : names) {
    csedit::CodeEditor editor;
    editor.LinesAdd("kept");
    try {
      csedit::LoadEditorLines(editor, name, unwatched);
      // ADD_FAILURE records the failure and goes on, so the remaining names are still tried.
      ADD_FAILURE() << "no error for " << name;
    } catch (const csedit::EFOpenError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to open file \"" + name + "\"");
    }
    EXPECT_EQ(editor.AllLines(), Lines{"kept"}) << name;
  }
}

TEST(SaveEditorLines, RefusedNamesWriteNothing) {
  TempDir dir;
  const std::string fifo = dir.file("pipe.cs");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.cs"));
  // /dev/null would take the bytes and report success although the text is lost, and opening the
  // pipe for writing would wait for a reader.
  const std::string names[] = {"",
                               dir.file("missing/Hello.cs"),
                               dir.file("folder.cs"),
                               fifo,
                               "/dev/null",
                               // A folder that refuses new files even to root.
                               "/proc/csedit-test.cs"};
  for (const std::string& name : names) {
    csedit::CodeEditor editor;
    editor.LinesAdd("text");
    try {
      csedit::SaveEditorLines(editor, name, unwatched);
      ADD_FAILURE() << "no error for " << name;
    } catch (const csedit::EFCreateError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to create file \"" + name + "\"");
    }
  }
  // The pipe must still be a pipe: a save that renamed a finished file over the name would have
  // replaced it with a regular file.
  struct stat info;
  ASSERT_EQ(stat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A write that fails in the first piece, and one that fails after pieces
// were written.
TEST(SaveEditorLines, WriteFailingPartWayKeepsTheOldFile) {
  struct Case {
    int lines;
    rlim_t limit;  // bytes the file may hold
  };
  // Each line takes 39 characters and a CR LF, 41 bytes. 2000 lines make 82,000 bytes against a
  // limit of 4,096, and 40,000 lines make 1,640,000 against 614,400, so both saves must hit the
  // limit.
  for (const Case& test : {Case{2000, 4096}, Case{40000, 600u << 10}}) {
    TempDir dir;
    const std::string path = dir.file("Hello.cs");
    const std::string old = "old content\r\n";
    WriteBytes(path, old);
    csedit::CodeEditor editor;
    for (int i = 0; i < test.lines; ++i) editor.LinesAdd("a line of some length to pass the limit");

    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limited = saved;
    // Lowering the soft limit alone lets an unprivileged process raise it again afterwards.
    limited.rlim_cur = test.limit;
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the save can report.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    // Stays empty if the save throws nothing, so the comparison below also catches a missing
    // error.
    std::string message;
    try {
      csedit::SaveEditorLines(editor, path, unwatched);
    } catch (const csedit::EWriteError& error) {
      message = error.what();
    }
    // The limit holds for the whole process, so it is put back before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "Stream write error") << test.lines << " lines";
    EXPECT_EQ(ReadBytes(path), old) << test.lines << " lines";
    // Nothing is left behind beside the file.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      (void)entry;
      ++entries;
    }
    // The one entry is Hello.cs; a leftover temporary file would make it two.
    EXPECT_EQ(entries, 1) << test.lines << " lines";
  }
}

TEST(SaveEditorLines, KeepsModeAndWritesThroughLinks) {
  TempDir dir;
  const std::string target = dir.file("real.cs");
  const std::string link = dir.file("link.cs");
  WriteBytes(target, "old\r\n");
  ASSERT_EQ(chmod(target.c_str(), 0600), 0);
  // The relative target is resolved from the link's own folder, so it names the file written
  // above.
  std::filesystem::create_symlink("real.cs", link);

  csedit::CodeEditor editor;
  editor.LinesAdd("new");
  csedit::SaveEditorLines(editor, link, unwatched);

  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  struct stat info;
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST(SaveEditorLines, WritableFileInAFolderThatRefusesNewFiles) {
  if (geteuid() == 0) GTEST_SKIP() << "root may create files in any folder";
  TempDir dir;
  const std::string path = dir.file("Hello.cs");
  WriteBytes(path, "old\r\n");
  // Mode 0500 lets the owner list and enter the folder but not create, rename or remove entries.
  // Hello.cs itself stays writable, so the save can succeed only by writing into the existing
  // file.
  ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
  csedit::CodeEditor editor;
  editor.LinesAdd("new");
  csedit::SaveEditorLines(editor, path, unwatched);
  // Entries can be removed from the folder again only once it is writable.
  chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(ReadBytes(path), "new\r\n");
}

}  // namespace

namespace {

TEST(TextFileNames, BlanksCyrillicAndShellCharactersAreJustNames) {
  TempDir dir;
  const std::string names[] = {"My Prog.cs", "Привет мир.cs", "a;b&c|d$e`f'g\"h.cs",
                               "$(touch pwned).cs", "-n.cs", "*?[x].cs"};
  for (const std::string& name : names) {
    const std::string path = dir.file(name);
    WriteBytes(path, "line one\nline two");
    csedit::CodeEditor editor;
    csedit::LoadEditorLines(editor, path, unwatched);
    EXPECT_EQ(editor.AllLines(), (Lines{"line one", "line two"})) << name;
    csedit::SaveEditorLines(editor, path, unwatched);
    EXPECT_EQ(ReadBytes(path), "line one\r\nline two\r\n") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
}

TEST(TextFileSizes, TenMegabyteSingleLine) {
  TempDir dir;
  std::string line(10u << 20, 'x');
  // A blank at every 997th byte gives the line places to break, but no line break: the 10,485,760
  // bytes stay one line, and saving adds the CR LF.
  for (std::size_t i = 0; i < line.size(); i += 997) line[i] = ' ';
  WriteBytes(dir.file("long.cs"), line);
  csedit::CodeEditor editor;
  csedit::LoadEditorLines(editor, dir.file("long.cs"), unwatched);
  ASSERT_EQ(editor.LinesCount(), 1);
  EXPECT_EQ(editor.Line(0).size(), line.size());
  csedit::SaveEditorLines(editor, dir.file("long.cs"), unwatched);
  EXPECT_EQ(ReadBytes(dir.file("long.cs")), line + "\r\n");
}

// A load whose room cannot be had (here a size Scintilla refuses at once, as
// it would a text larger than memory) reports it and leaves the editor as it
// was: the old text with its settings, ready for typing and the next load.
TEST(LoadEditorLines, ALoadWithoutRoomLeavesTheEditorAsItWas) {
  csedit::CodeEditor editor;
  editor.SetJoinedText("old text", true);
  const long tabWidth = editor.SendScintilla(QsciScintillaBase::SCI_GETTABWIDTH);
  // The error may come from any of the three steps. The transaction lives inside this block, so it
  // is already destroyed when the editor is checked below.
  EXPECT_ANY_THROW({
    csedit::LoadTransaction load(editor, std::numeric_limits<std::size_t>::max() / 2, unwatched);
    load.Append("new", 3);
    load.Commit(true);
  });
  EXPECT_EQ(editor.AllLines(), Lines{"old text"});
  EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETTABWIDTH), tabWidth);
  // The 5 is the byte length of "typed". SCI_ADDTEXT inserts at the caret, which is still at the
  // start, hence "typedold text".
  editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 5, "typed");
  EXPECT_EQ(editor.AllLines(), Lines{"typedold text"});
  // Lines count from 0, and the typing must be the one edit recorded: neither the first load nor
  // the failed one may leave a mark.
  EXPECT_EQ(editor.EditedLines(), std::vector<int>{0});

  TempDir dir;
  WriteBytes(dir.file("next.cs"), "next\r\n");
  csedit::LoadEditorLines(editor, dir.file("next.cs"), unwatched);
  EXPECT_EQ(editor.AllLines(), Lines{"next"});
}

}  // namespace
