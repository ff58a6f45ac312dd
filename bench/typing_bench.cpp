// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing at the end of a large document: single-character key presses sent
// as real key events, with the pending events (painting) handled after each.
// "csedit" types into the editor of the real main window, which opens the
// file as the program does; "bound" into the tuned bare QScintilla editor;
// "csedit-reader" as "csedit" with a screen reader active, which after each
// key asks for the caret and the character typed, as readers echo typing.
// Typing starts once the editor has styled the text up to the caret (at the
// end), so that background styling is not counted. Stops early after
// MAX_SECONDS. Prints "keys N seconds S median_key_ms M slowest_ms M".
//
//   typing_bench csedit|csedit-reader|bound FILE KEYS MAX_SECONDS
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "ui/toolkit_setup.h"

namespace {

// Letters, digits and blanks: text that no completion or template reacts to.
constexpr char kTyped[] = "int total = count 42 ";
constexpr char kReaderMode[] = "csedit-reader";

// A screen reader's questions after a typed key: where the caret is and
// what was typed before it. Returns false when the editor offers no text.
bool AskAsReader(QWidget* editor) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
  QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
  if (text == nullptr) return false;
  int start = 0;
  int end = 0;
  const int caret = text->cursorPosition();
  return !text->textAtOffset(caret - 1, QAccessible::CharBoundary, &start, &end).isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: typing_bench csedit|csedit-reader|bound FILE KEYS MAX_SECONDS\n");
    return 2;
  }
  const bool reader = std::string(argv[1]) == kReaderMode;
  const std::string mode = reader ? "csedit" : argv[1];
  const std::string file = argv[2];
  const int keys = std::atoi(argv[3]);
  const double maxSeconds = std::atof(argv[4]);
  QApplication application(argc, argv);
  csedit::SetUpToolkit();  // as the program does, once

  bench::BenchWindow shown = bench::ShowBenchWindow(mode, file, "typing_bench");
  if (shown.editor == nullptr) return 1;
  QsciScintilla* editor = shown.editor;
  editor->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
  // Wait while the styling advances (it may stop short of the end when the
  // editor styles only what is shown).
  long styled = -1;
  bench::Clock::time_point progress = bench::Clock::now();
  while (bench::SecondsSince(progress) < 2) {
    const long now = editor->SendScintilla(QsciScintilla::SCI_GETENDSTYLED);
    if (now >= editor->SendScintilla(QsciScintilla::SCI_GETLENGTH)) break;
    if (now != styled) progress = bench::Clock::now();
    styled = now;
    QTest::qWait(20);
  }
  QTest::qWait(300);  // and whatever else the first paint started
  double firstLookMs = 0;
  if (reader) {
    // The platform tells the program a reader is there; the reader's first
    // look at the text (which makes the index of offsets) is timed apart.
    QAccessible::setActive(true);
    const bench::Clock::time_point lookStart = bench::Clock::now();
    const bool answered = AskAsReader(editor);
    firstLookMs = bench::SecondsSince(lookStart) * 1000;
    if (!answered) {
      std::fprintf(stderr, "typing_bench: the editor offers a screen reader no text\n");
      return 1;
    }
  }

  const long lengthBefore = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
  std::vector<double> perKey;
  perKey.reserve(keys);
  bench::Clock::time_point start = bench::Clock::now();
  int sent = 0;
  for (int i = 0; i < keys && bench::SecondsSince(start) < maxSeconds; ++i, ++sent) {
    bench::Clock::time_point keyStart = bench::Clock::now();
    QTest::keyClick(editor, kTyped[i % (sizeof kTyped - 1)]);
    QApplication::processEvents();
    if (reader) AskAsReader(editor);
    perKey.push_back(bench::SecondsSince(keyStart) * 1000);
  }
  double total = bench::SecondsSince(start);

  const long typed = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH) - lengthBefore;
  if (typed != sent) {
    std::fprintf(stderr, "typing_bench: %ld characters arrived of %d\n", typed, sent);
    return 1;
  }
  std::sort(perKey.begin(), perKey.end());
  const double median = perKey.empty() ? 0 : perKey[perKey.size() / 2];
  const double slowest = perKey.empty() ? 0 : perKey.back();
  std::printf("keys %d seconds %.6f median_key_ms %.3f slowest_ms %.3f", sent, total, median, slowest);
  if (reader) std::printf(" first_look_ms %.3f", firstLookMs);
  std::printf("\n");
  return 0;
}
