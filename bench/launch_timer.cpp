// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Timing a program from its start until its window is mapped and it is idle.
#include "launch_timer.h"

#include <X11/Xatom.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "bench_util.h"

namespace bench {
namespace {

// One reading of the child taken by Measure. Neither value ever falls from one sample to the next,
// so the search for the quiet window only has to move forward.
struct Sample {
  double seconds;
  double cpu;
};

// Reads the kernel's figure in kB and returns bytes: 2048 becomes 2097152. The result is 0 when
// the status file cannot be read or has no such line.
double PeakResidentBytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      std::istringstream fields(line.substr(6));
      double kilobytes = 0;
      fields >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

// Runs in the forked child and never returns. execv does not search PATH, so the first argument
// must be a path. If it fails, _exit skips the exit handlers and stdio buffers copied from the
// parent.
[[noreturn]] void ExecChild(const std::vector<std::string>& arguments, const std::string& display,
                            const std::string& logPath) {
  ::setenv("DISPLAY", display.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (log >= 0) {
    ::dup2(log, 1);
    ::dup2(log, 2);
    ::close(log);
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// The wait after the kill reaps the child, so no zombie is left. The pid must not have been reaped
// before.
void EndChild(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status;
  ::waitpid(pid, &status, 0);
}

}  // namespace

LaunchTimer::LaunchTimer(const std::string& display) : display_(display) {
  // 100 tries with 100 ms pauses give the server about 10 s; after that x_ stays null.
  for (int attempt = 0; attempt < 100 && !x_; ++attempt) {
    x_ = XOpenDisplay(display.c_str());
    if (!x_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!x_) return;
  ::fcntl(ConnectionNumber(x_), F_SETFD, FD_CLOEXEC);
  netWmPid_ = XInternAtom(x_, "_NET_WM_PID", False);
  // Map notices of every top-level window.
  XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
  XSync(x_, False);
}

LaunchTimer::~LaunchTimer() {
  if (x_) XCloseDisplay(x_);
}

long LaunchTimer::WindowPid(Window window) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(x_, window, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data && count == 1 && format == 32) {
    // Xlib hands out format 32 data as an array of long, even where long has 64 bits.
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

// Needs Connected() to be true. Once the fork has succeeded, every return leaves the child ended
// and reaped.
LaunchTimes LaunchTimer::Measure(const std::vector<std::string>& arguments, const std::string& logPath,
                                 double timeoutSeconds) {
  LaunchTimes result;
  const Window root = DefaultRootWindow(x_);
  XSync(x_, True);  // drop notices of earlier windows

  // Taken before the fork, so the times include the fork and the exec.
  const Clock::time_point start = Clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) {
    result.error = "fork failed";
    return result;
  }
  if (pid == 0) ExecChild(arguments, display_, logPath);

  clockid_t cpuClock;
  if (::clock_getcpuclockid(pid, &cpuClock) != 0) {
    EndChild(pid);
    result.error = "no CPU clock for the child";
    return result;
  }

  std::vector<Sample> samples;
  samples.reserve(200000);
  bool mapped = false;
  std::size_t firstMappedSample = 0;
  std::size_t candidate = 0;  // earliest sample that may start the quiet window
  pollfd xEvents{ConnectionNumber(x_), POLLIN, 0};
  for (;;) {
    ::poll(&xEvents, 1, 1);
    // Empties Xlib's own queue, because poll sees only the socket and not events already read from
    // it.
    while (XPending(x_) > 0) {
      XEvent event;
      XNextEvent(x_, &event);
      if (!mapped && event.type == MapNotify && event.xmap.event == root &&
          !event.xmap.override_redirect && WindowPid(event.xmap.window) == pid) {
        mapped = true;
        result.mappedSeconds = SecondsSince(start);
        // The index of the sample this same round is about to add.
        firstMappedSample = samples.size();
      }
    }
    int status;
    // This call has already reaped the child, so EndChild must not follow. A failed execv also
    // ends up here.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      result.error = "the program ended by itself";
      return result;
    }
    timespec cpu;
    if (::clock_gettime(cpuClock, &cpu) != 0) {
      EndChild(pid);
      result.error = "cannot read the program's CPU time";
      return result;
    }
    const Sample now{SecondsSince(start), cpu.tv_sec + cpu.tv_nsec * 1e-9};
    samples.push_back(now);
    if (mapped) {
      // The quiet window may only begin once the window is up; a start whose
      // window already held too much CPU is not quiet.
      if (candidate < firstMappedSample) candidate = firstMappedSample;
      // With CPU 1.000 at the candidate and 1.006 now, 0.006 is too much, so the candidate moves
      // on, say to a sample at 1.002. If that one was taken at 2.0 s and stays quiet until 2.5 s,
      // idleSeconds is 2.0.
      while (candidate + 1 < samples.size() && now.cpu - samples[candidate].cpu >= kQuietCpuSeconds) {
        ++candidate;
      }
      if (now.seconds - samples[candidate].seconds >= kQuietSeconds) {
        result.idleSeconds = samples[candidate].seconds;
        result.cpuSeconds = samples[candidate].cpu;
        break;
      }
    }
    if (now.seconds > timeoutSeconds) {
      EndChild(pid);
      result.error = mapped ? "not idle in time" : "no window in time";
      return result;
    }
  }
  // Must come before EndChild, as a killed process no longer reports its memory.
  result.peakResidentBytes = PeakResidentBytes(pid);
  EndChild(pid);
  result.ok = true;
  return result;
}

}  // namespace bench
