// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Underlining a large compiler output: the real main window on a file of
// LINES lines, then MESSAGES errors (one a line from the top, as a broken
// file gives them) handed to it as a compile does, each step timed from the
// call until the window is painted and idle (bench/settle.h). Then a jump to
// the end, and keys typed on a marked line (each clears only its own line).
// Prints "show_ms T show_cpu_ms C show_stall_ms S", the same for "jump",
// "key" (a line a key) and "clear" (an empty list, as a clean compile gives).
//
//   marks_bench LINES MESSAGES KEYS
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "core/toolchain/compiler_messages.h"
#include "settle.h"
#include "ui/toolkit_setup.h"

namespace {

void Print(const char* name, const bench::Settled& settled) {
  std::printf("%s_ms %.3f %s_cpu_ms %.3f %s_stall_ms %.3f\n", name, settled.seconds * 1000, name,
              settled.cpuSeconds * 1000, name, settled.longestStallSeconds * 1000);
  std::fflush(stdout);
}

std::vector<csedit::CompilerMessage> Messages(int count) {
  std::vector<csedit::CompilerMessage> messages;
  for (int line = 1; line <= count; ++line) {
    csedit::CompilerMessage message;
    message.file = "Big.cs";
    message.line = line;
    message.column = 5;
    message.text = "Big.cs(" + std::to_string(line) + ",5): error CS0117: `System.Console' does not contain a "
                   "definition for `WriteLin'";
    messages.push_back(message);
  }
  return messages;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: marks_bench LINES MESSAGES KEYS\n");
    return 2;
  }
  const int lines = std::atoi(argv[1]);
  const int count = std::atoi(argv[2]);
  const int keys = std::atoi(argv[3]);
  QApplication application(argc, argv);
  csedit::SetUpToolkit();  // as the program does, once
  QTemporaryDir folder;
  const std::string file = folder.path().toStdString() + "/Big.cs";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < lines; ++i) out << "    Console.WriteLin(\"line " << i << "\");\r\n";
  }
  bench::BenchWindow shown = bench::ShowBenchWindow("csedit", file, "marks_bench");
  if (shown.editor == nullptr) return 1;
  QsciScintilla& editor = *shown.editor;
  if (bench::Timed(editor, [] {}).seconds < 0) return 1;

  const std::vector<csedit::CompilerMessage> messages = Messages(count);
  const bench::Settled show = bench::Timed(editor, [&] { shown.port->ShowCompilerMessages(messages); });
  if (show.seconds < 0) return 1;
  Print("show", show);
  const bench::Settled jump = bench::Timed(editor, [&] { QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier); });
  Print("jump", jump);
  // A marked line near the end, then keys typed on it.
  const long line = std::min(count, lines) - 1;
  editor.SendScintilla(QsciScintilla::SCI_GOTOPOS, editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line));
  for (int i = 0; i < keys; ++i) {
    Print("key", bench::Timed(editor, [&] { QTest::keyClick(&editor, Qt::Key_X); }));
  }
  Print("clear", bench::Timed(editor, [&] { shown.port->ShowCompilerMessages({}); }));
  return 0;
}
