// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times a GUI program from its start until its window is mapped on an X
// display and until it is idle: its CPU time (all threads, also those that
// ended) grows by less than kQuietCpuSeconds within kQuietSeconds.
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace bench {

constexpr double kQuietSeconds = 0.5;
// A blinking caret or a timer costs a little CPU now and then; 1% of the
// quiet window is taken as nothing.
constexpr double kQuietCpuSeconds = 0.005;

struct LaunchTimes {
  bool ok = false;
  std::string error;
  double mappedSeconds = 0;  // from exec until the window was mapped
  double idleSeconds = 0;    // from exec until the quiet window began (not counting it)
  double cpuSeconds = 0;     // CPU time used until then
  double peakResidentBytes = 0;  // VmHWM just before the program was ended
};

class LaunchTimer {
 public:
  // display: e.g. ":77". Retries for a few seconds while the server starts.
  explicit LaunchTimer(const std::string& display);
  ~LaunchTimer();
  bool Connected() const { return x_ != nullptr; }

  // Starts the program (full path and arguments) with its output appended to
  // logPath, measures it and ends it.
  LaunchTimes Measure(const std::vector<std::string>& arguments, const std::string& logPath,
                      double timeoutSeconds = 180);

 private:
  long WindowPid(Window window);

  std::string display_;
  Display* x_ = nullptr;
  Atom netWmPid_ = 0;
};

}  // namespace bench
