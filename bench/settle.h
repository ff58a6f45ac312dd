// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing a step of a benchmark from its event until the window is painted and
// idle: the lines on screen are styled and the process has done no work for a
// while. Also the longest the window's thread answered no ping meanwhile (how
// long the window could not paint), and the process's CPU time and peak
// memory.
#include <time.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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

// What a window manager's ping (_NET_WM_PING) sees, from inside: a thread of
// its own posts an event to the window's thread every kIntervalMs and waits
// for it to be handled; the longest wait is how long the window could not
// answer (nor paint). It counts the whole step, from its event until the
// process is idle, wherever the window's thread was held up: in the step's
// handler, between the turns it gives, in what it left for later (the first
// paint), as long as the waits in between serve events (WaitServingEvents).
class PingWatch {
 public:
  PingWatch() : receiver_(*this) {}
  ~PingWatch() { Stop(); }
  PingWatch(const PingWatch&) = delete;
  PingWatch& operator=(const PingWatch&) = delete;

  void Start() {
    Stop();
    std::lock_guard<std::mutex> lock(mutex_);
    longest_ = 0;
    running_ = true;
    pending_ = false;
    thread_ = std::thread([this] { Run(); });
  }
  // The longest time a ping waited, in seconds (one still waiting counts).
  double Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!running_) return longest_;
      running_ = false;
    }
    changed_.notify_all();
    thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    if (pending_) longest_ = std::max(longest_, bench::SecondsSince(sent_));
    pending_ = false;
    return longest_;
  }

 private:
  static constexpr int kIntervalMs = 10;

  class Receiver : public QObject {
   public:
    explicit Receiver(PingWatch& watch) : watch_(watch) {}
    bool event(QEvent* event) override {
      if (event->type() != PingType()) return QObject::event(event);
      watch_.Answered();
      return true;
    }

   private:
    PingWatch& watch_;
  };

  static QEvent::Type PingType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  void Answered() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!pending_) return;
      longest_ = std::max(longest_, bench::SecondsSince(sent_));
      pending_ = false;
    }
    changed_.notify_all();
  }

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (running_) {
      pending_ = true;
      sent_ = bench::Clock::now();
      QCoreApplication::postEvent(&receiver_, new QEvent(PingType()));
      changed_.wait(lock, [this] { return !running_ || !pending_; });
      changed_.wait_for(lock, std::chrono::milliseconds(kIntervalMs), [this] { return !running_; });
    }
  }

  Receiver receiver_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool running_ = false;
  bool pending_ = false;
  bench::Clock::time_point sent_;
  double longest_ = 0;
  std::thread thread_;
};

// Waits `ms` while the window's thread serves its events, as an idle window
// does: a ping is answered at once.
inline void WaitServingEvents(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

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
  double longestStallSeconds = 0;  // the longest the window's thread answered no ping
};

// Handles events until the text on screen is styled and the process has done
// no work for kQuietSeconds; the time reported is where that quiet began.
inline Settled WaitUntilSettled(QsciScintilla& editor, bench::Clock::time_point start, double cpuStart) {
  Settled settled;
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
    if (quietSince >= 0 && now - quietSince >= kQuietSeconds) {
      settled.seconds = quietSince;
      settled.cpuSeconds = cpuAtQuiet - cpuStart;
      return settled;
    }
    // Fine steps until the quiet may begin, coarse ones while it lasts: on
    // this kind of virtual machine every sleep and wake-up costs the process
    // CPU time, and 2 ms steps alone would eat the 5 ms that count as quiet
    // (the pings, 10 ms apart, cost about a fifth of them).
    WaitServingEvents(quietSince < 0 ? kFineStepMs : kCoarseStepMs);
  }
  return {};
}

// Times a step, and watches the window's thread with pings from its event
// until the process is idle.
inline Settled Timed(QsciScintilla& editor, const std::function<void()>& action) {
  static PingWatch watch;
  const double cpuStart = ProcessCpuSeconds();
  const bench::Clock::time_point start = bench::Clock::now();
  watch.Start();
  action();
  Settled settled = WaitUntilSettled(editor, start, cpuStart);
  settled.longestStallSeconds = watch.Stop();
  return settled;
}

}  // namespace bench
