// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing a step of a benchmark from its event until the window is painted and
// idle: the lines on screen are styled and the process has done no work for a
// while. Also how long the event loop was held up meanwhile (how long the
// window could not paint), and the process's CPU time and peak memory.
#include <time.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "bench_util.h"

namespace bench {

constexpr double kQuietSeconds = 0.25;      // no work for this long: idle
constexpr double kQuietCpuSeconds = 0.005;  // what counts as no work
constexpr double kGiveUpSeconds = 300;
constexpr int kFineStepMs = 2;
constexpr int kCoarseStepMs = 25;

inline double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

inline double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024 / 1e6;
  }
  return 0;
}

// During a handler that gives the event loop turns of its own (long file
// work), the longest gap between the ticks of a short timer, less its
// interval: how long the window could not paint. Stopped once the event is
// handled, so that its own ticks do not count against the idle test.
class StallWatch {
 public:
  StallWatch() {
    timer_.setInterval(kTickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, bench::SecondsSince(lastTick_));
      lastTick_ = bench::Clock::now();
    });
  }
  void Start() {
    longest_ = 0;
    lastTick_ = bench::Clock::now();
    timer_.start();
  }
  double Stop() {
    timer_.stop();
    return std::max(0.0, std::max(longest_, bench::SecondsSince(lastTick_)) - kTickMs / 1000.0);
  }

 private:
  static constexpr int kTickMs = 2;
  QTimer timer_;
  bench::Clock::time_point lastTick_;
  double longest_ = 0;
};

// The end of the last line on screen.
inline long VisibleEnd(QsciScintilla& editor) {
  const long first = editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
  const long lines = editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
  const long last = editor.SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE, first + lines);
  return editor.SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, last);
}

struct Settled {
  double seconds = -1;  // from the start until the screen was styled and quiet
  double cpuSeconds = 0;
  double longestStallSeconds = 0;  // the longest the event loop was held up
};

// Handles the pending events; returns how long that took.
inline double HandleEvents() {
  const bench::Clock::time_point before = bench::Clock::now();
  QApplication::processEvents(QEventLoop::AllEvents);
  return bench::SecondsSince(before);
}

// Handles events until the text on screen is styled and the process has done
// no work for kQuietSeconds; the time reported is where that quiet began.
inline Settled WaitUntilSettled(QsciScintilla& editor, bench::Clock::time_point start, double cpuStart) {
  Settled settled;
  double quietSince = -1, cpuAtQuiet = 0;
  while (bench::SecondsSince(start) < kGiveUpSeconds) {
    settled.longestStallSeconds = std::max(settled.longestStallSeconds, HandleEvents());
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
    if (quietSince >= 0 && now - quietSince >= kQuietSeconds) {
      settled.seconds = quietSince;
      settled.cpuSeconds = cpuAtQuiet - cpuStart;
      return settled;
    }
    // Fine steps until the quiet may begin, coarse ones while it lasts: on
    // this kind of virtual machine every sleep and wake-up costs the process
    // CPU time, and 2 ms steps alone would eat the 5 ms that count as quiet.
    QTest::qSleep(quietSince < 0 ? kFineStepMs : kCoarseStepMs);
  }
  return {};
}

inline Settled Timed(QsciScintilla& editor, const std::function<void()>& action) {
  static StallWatch watch;
  const double cpuStart = ProcessCpuSeconds();
  const bench::Clock::time_point start = bench::Clock::now();
  watch.Start();
  action();
  const double duringAction = watch.Stop();
  Settled settled = WaitUntilSettled(editor, start, cpuStart);
  settled.longestStallSeconds = std::max(settled.longestStallSeconds, duringAction);
  return settled;
}

}  // namespace bench
