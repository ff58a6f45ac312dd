// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a very long line: the window opened on a file whose only line
// is long, the caret put at the end or in the middle of that line, then
// single keys, each sent as a real key event and timed from the event until
// the window is painted and idle (the lines on screen styled and the process
// quiet, as bench/settle.h times a step).
// "csedit": the editor of the real main window, which opens the file as the
// program does; "bound": the tuned bare QScintilla editor.
// Prints "place_ms T" (the caret put there and shown), then for each key
// "key_ms T key_cpu_ms C key_stall_ms S".
//
//   long_line_bench csedit|bound FILE end|middle KEYS
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_util.h"
#include "bench_window.h"
#include "settle.h"
#include "ui/toolkit_setup.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: long_line_bench csedit|bound FILE end|middle KEYS\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string file = argv[2];
  const std::string where = argv[3];
  const int keys = std::atoi(argv[4]);
  if (where != "end" && where != "middle") {
    std::fprintf(stderr, "long_line_bench: the caret goes to the end or the middle\n");
    return 2;
  }
  QApplication application(argc, argv);
  csedit::SetUpToolkit();  // as the program does, once

  const double openCpuStart = bench::ProcessCpuSeconds();
  const bench::Clock::time_point openStart = bench::Clock::now();
  bench::BenchWindow shown = bench::ShowBenchWindow(mode, file, "long_line_bench");
  if (shown.editor == nullptr) return 1;
  QsciScintilla& editor = *shown.editor;
  if (bench::WaitUntilSettled(editor, openStart, openCpuStart).seconds < 0) {
    std::fprintf(stderr, "long_line_bench: the opened window did not settle\n");
    return 1;
  }
  // The bare editor keeps the file's final line break: an empty line after it.
  const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
  const long lineEnd = editor.SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, 0);
  if (editor.SendScintilla(QsciScintilla::SCI_GETLINECOUNT) > 2 || length - lineEnd > 2) {
    std::fprintf(stderr, "long_line_bench: %s is not one line\n", file.c_str());
    return 1;
  }
  const long caret = where == "end" ? lineEnd : lineEnd / 2;
  const bench::Settled placed =
      bench::Timed(editor, [&] { editor.SendScintilla(QsciScintilla::SCI_GOTOPOS, caret); });
  if (placed.seconds < 0) {
    std::fprintf(stderr, "long_line_bench: putting the caret did not settle\n");
    return 1;
  }
  std::printf("place_ms %.3f\n", placed.seconds * 1000);

  for (int i = 0; i < keys; ++i) {
    const bench::Settled key = bench::Timed(editor, [&] { QTest::keyClick(&editor, Qt::Key_X); });
    if (key.seconds < 0) {
      std::fprintf(stderr, "long_line_bench: key %d did not settle within %.0f s\n", i + 1, bench::kGiveUpSeconds);
      return 1;
    }
    std::printf("key_ms %.3f key_cpu_ms %.3f key_stall_ms %.3f\n", key.seconds * 1000, key.cpuSeconds * 1000,
                key.longestStallSeconds * 1000);
    std::fflush(stdout);
  }
  const long typed = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH) - length;
  const long caretNow = editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  if (typed != keys || caretNow != caret + keys) {
    std::fprintf(stderr, "long_line_bench: %ld characters arrived of %d, caret at %ld\n", typed, keys, caretNow);
    return 1;
  }
  return 0;
}
