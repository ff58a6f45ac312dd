// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A large document end to end: opened, then far jumps each followed by one
// typed key (Ctrl+End, Ctrl+Home, PageDown, a click on the scroll bar near its
// far end, a bookmark jump), sent as real key and mouse events once the
// window is idle; with SAVE_AS also a click on the save button (the file
// saved under that name) and on "CP1251toUTF8" (that file read again).
// Each step is timed from the event until the lines on screen are coloured
// and the process is idle again (its CPU time stays flat), with the CPU time
// used and the longest the window's thread left a ping unanswered meanwhile
// (how long the window could not paint), as bench/settle.h watches it.
// "csedit": the real main window, which opens the file as the program does;
// "bound": the tuned bare QScintilla editor (open, Ctrl+End, Ctrl+Home only).
// Prints one line per step: "STEP_ms T STEP_cpu_ms C STEP_stall_ms S", then
// "peak_mb M" (VmHWM of the process).
//
//   jump_bench csedit|bound FILE [SAVE_AS]
#include <time.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "settle.h"
#include "core/program/program_state.h"
#include "ui/main_window.h"
#include "ui/toolkit_setup.h"

namespace {

using bench::kGiveUpSeconds;
using bench::PeakResidentMegabytes;
using bench::ProcessCpuSeconds;
using bench::Settled;
using bench::PingWatch;
using bench::Timed;
using bench::WaitUntilSettled;

// Where the scroll bar is clicked and the bookmark is put: far from the
// start, and far enough from the end that Ctrl+End has not coloured it.
constexpr double kScrollBarClickAt = 0.95;
constexpr double kBookmarkAt = 0.75;

void Key(QsciScintilla& editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(&editor, key, modifiers);
}

// A click on the vertical scroll bar's trough near its far end. Styles that
// page on a left click jump on a middle click; the click takes the jump.
void ClickScrollBarNearEnd(QsciScintilla& editor) {
  QScrollBar* bar = editor.verticalScrollBar();
  const bool leftJumps = bar->style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, nullptr, bar);
  const int arrow = bar->width();  // the arrow buttons are about square
  const int y = arrow + static_cast<int>((bar->height() - 2 * arrow) * kScrollBarClickAt);
  QTest::mouseClick(bar, leftJumps ? Qt::LeftButton : Qt::MiddleButton, Qt::NoModifier, QPoint(bar->width() / 2, y));
}

// Bookmark 1 at kBookmarkAt of the text, set with Ctrl+Shift+1 from a caret
// put there without scrolling, and the view sent home before anything paints.
void PutBookmarkFarAway(QsciScintilla& editor) {
  const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
  const long line = editor.SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<long>(length * kBookmarkAt));
  editor.SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line));
  Key(editor, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  Key(editor, Qt::Key_Home, Qt::ControlModifier);
}

enum class Needs { kAnyEditor, kMainWindow };

struct Step {
  const char* name;
  std::function<void()> action;
  Needs needs = Needs::kAnyEditor;
};

void Print(const char* name, const Settled& settled) {
  std::printf("%s_ms %.3f %s_cpu_ms %.3f %s_stall_ms %.3f\n", name, settled.seconds * 1000, name,
              settled.cpuSeconds * 1000, name, settled.longestStallSeconds * 1000);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: jump_bench csedit|bound FILE [SAVE_AS]\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string file = argv[2];
  const std::string saveAs = argc == 4 ? argv[3] : "";
  QApplication application(argc, argv);
  csedit::SetUpToolkit();  // as the program does, once

  PingWatch openWatch;
  const double openCpuStart = ProcessCpuSeconds();
  const bench::Clock::time_point openStart = bench::Clock::now();
  openWatch.Start();
  bench::BenchWindow shown = bench::ShowBenchWindow(mode, file, "jump_bench");
  if (shown.editor == nullptr) return 1;
  QsciScintilla& editor = *shown.editor;
  Settled open = WaitUntilSettled(editor, openStart, openCpuStart);
  open.longestStallSeconds = openWatch.Stop();
  if (open.seconds < 0) {
    std::fprintf(stderr, "jump_bench: the opened window did not settle\n");
    return 1;
  }
  Print("open", open);
  auto* form = dynamic_cast<csedit::MainWindow*>(shown.window.get());
  auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
  const std::vector<Step> steps = {
      {"end", [&] { Key(editor, Qt::Key_End, Qt::ControlModifier); }},
      {"end_type", [&] { Key(editor, Qt::Key_X); }},
      {"home", [&] { Key(editor, Qt::Key_Home, Qt::ControlModifier); }},
      {"home_type", [&] { Key(editor, Qt::Key_X); }},
      {"pagedown", [&] { Key(editor, Qt::Key_PageDown); }},
      {"pagedown_type", [&] { Key(editor, Qt::Key_X); }},
      {"scrollbar", [&] { ClickScrollBarNearEnd(editor); }},
      {"scrollbar_type", [&] { Key(editor, Qt::Key_X); }},
      {"bookmark", [&] { Key(editor, Qt::Key_1, Qt::ControlModifier); }, Needs::kMainWindow},
      {"bookmark_type", [&] { Key(editor, Qt::Key_X); }, Needs::kMainWindow},
      {"save", [&] { click(form->saveButton); }, Needs::kMainWindow},
      {"reread", [&] { click(form->reencodeButton); }, Needs::kMainWindow},
  };
  for (const Step& step : steps) {
    const std::string name = step.name;
    // The bound is the reference for the far jump itself: after Ctrl+End and
    // Ctrl+Home it has coloured all text, and typing into it was measured by
    // typing_bench.
    if (form == nullptr && (step.needs == Needs::kMainWindow || name.find("_type") != std::string::npos ||
                            name == "pagedown" || name == "scrollbar")) {
      continue;
    }
    if ((name == "save" || name == "reread") && saveAs.empty()) continue;
    if (name == "save") shown.state->SetCurrentFileName(saveAs);  // the data file stays as it is
    if (name == "bookmark") PutBookmarkFarAway(editor);
    const long caretBefore = editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const Settled settled = Timed(editor, step.action);
    if (settled.seconds < 0) {
      std::fprintf(stderr, "jump_bench: %s: the window did not settle within %.0f s\n", step.name, kGiveUpSeconds);
      return 1;
    }
    if (name == "end" &&
        editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS) != editor.SendScintilla(QsciScintilla::SCI_GETLENGTH)) {
      std::fprintf(stderr, "jump_bench: Ctrl+End did not reach the end\n");
      return 1;
    }
    if (name == "bookmark" && editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS) == caretBefore) {
      std::fprintf(stderr, "jump_bench: the bookmark jump did not move the caret\n");
      return 1;
    }
    if (name == "save" && !std::ifstream(saveAs)) {
      std::fprintf(stderr, "jump_bench: nothing was saved as %s\n", saveAs.c_str());
      return 1;
    }
    Print(step.name, settled);
    std::fflush(stdout);
  }
  std::printf("peak_mb %.0f\n", PeakResidentMegabytes());
  return 0;
}
