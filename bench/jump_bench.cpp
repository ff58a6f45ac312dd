// A far jump in a large document: Ctrl+End (then Ctrl+Home) sent as real key
// events once the freshly opened window is idle, timed from the key until the
// lines on screen are coloured and the process is idle again (its CPU time
// stays flat). "csedit": the editor of the real main window, which opens the
// file as the program does; "bound": the tuned bare QScintilla editor.
// Prints "end_ms T end_cpu_ms C home_ms T home_cpu_ms C".
//
//   jump_bench csedit|bound FILE
#include <time.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_util.h"
#include "bench_window.h"

namespace {

constexpr double kQuietSeconds = 0.25;     // no work for this long: idle
constexpr double kQuietCpuSeconds = 0.005;  // what counts as no work
constexpr double kGiveUpSeconds = 120;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// The end of the last line on screen.
long VisibleEnd(QsciScintilla& editor) {
  const long first = editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
  const long lines = editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
  const long last = editor.SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE, first + lines);
  return editor.SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, last);
}

struct Settled {
  double seconds = -1;  // from the start until the screen was styled and quiet
  double cpuSeconds = 0;
};

// Handles events until the text on screen is styled and the process has done
// no work for kQuietSeconds; the time reported is where that quiet began.
Settled WaitUntilSettled(QsciScintilla& editor, bench::Clock::time_point start, double cpuStart) {
  double quietSince = -1, cpuAtQuiet = 0;
  while (bench::SecondsSince(start) < kGiveUpSeconds) {
    QApplication::processEvents(QEventLoop::AllEvents);
    const double now = bench::SecondsSince(start);
    const double cpu = ProcessCpuSeconds();
    const bool styled = editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED) >= VisibleEnd(editor);
    if (!styled || (quietSince >= 0 && cpu - cpuAtQuiet > kQuietCpuSeconds)) {
      quietSince = -1;
    }
    if (styled && quietSince < 0) {
      quietSince = now;
      cpuAtQuiet = cpu;
    }
    if (quietSince >= 0 && now - quietSince >= kQuietSeconds) return {quietSince, cpuAtQuiet - cpuStart};
    QTest::qSleep(2);
  }
  return {};
}

Settled Jump(QsciScintilla& editor, Qt::Key key) {
  const double cpuStart = ProcessCpuSeconds();
  const bench::Clock::time_point start = bench::Clock::now();
  QTest::keyClick(&editor, key, Qt::ControlModifier);
  return WaitUntilSettled(editor, start, cpuStart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: jump_bench csedit|bound FILE\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string file = argv[2];
  QApplication application(argc, argv);

  bench::BenchWindow shown = bench::ShowBenchWindow(mode, file, "jump_bench");
  if (shown.editor == nullptr) return 1;
  QsciScintilla* editor = shown.editor;
  if (WaitUntilSettled(*editor, bench::Clock::now(), ProcessCpuSeconds()).seconds < 0) {
    std::fprintf(stderr, "jump_bench: the opened window did not settle\n");
    return 1;
  }
  const Settled end = Jump(*editor, Qt::Key_End);
  const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
  if (editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS) != length) {
    std::fprintf(stderr, "jump_bench: Ctrl+End did not reach the end\n");
    return 1;
  }
  const Settled home = Jump(*editor, Qt::Key_Home);
  if (end.seconds < 0 || home.seconds < 0) {
    std::fprintf(stderr, "jump_bench: the window did not settle within %.0f s\n", kGiveUpSeconds);
    return 1;
  }
  std::printf("end_ms %.3f end_cpu_ms %.3f home_ms %.3f home_cpu_ms %.3f\n", end.seconds * 1000,
              end.cpuSeconds * 1000, home.seconds * 1000, home.cpuSeconds * 1000);
  return 0;
}
