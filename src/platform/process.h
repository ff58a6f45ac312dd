#pragma once
// Starting an outside program from one command line and waiting for it.
#include <cstdint>
#include <string>

namespace platform {

enum class ConsoleWindow {
  New,   // the program gets a console (terminal) window of its own
  None,  // no console window at all
};

// Holds the process it started last. Starting again lets the earlier process
// run on by itself (it is still reaped once it ends).
class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts the UTF-8 command line. The program is the text up to the first
  // blank; nothing is quoted. On Windows the whole line goes to CreateProcessW;
  // elsewhere it is split at blanks and started without a shell. Returns 0 once
  // the process exists, or the system's error number (nothing is held then).
  int Start(const std::string& commandLine, ConsoleWindow console);

  // True while the process started last still runs. False when none was started.
  bool Running();

  // Waits up to `milliseconds` (no limit when negative) for the end of the
  // process started last. True when it has ended (or there is none).
  bool WaitFor(int milliseconds);

 private:
  void Release();

  // A process handle on Windows, a process id elsewhere; 0 when none is held.
  std::intptr_t handle_ = 0;
};

}  // namespace platform
