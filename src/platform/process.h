// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting an outside program from one command line and waiting for it.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The console window a program gets: the one kind every start names.
enum class ConsoleWindow {
  New,  // the program gets a console (terminal) window of its own
  // The same, but when the program fails (a status other than 0) its window
  // stays open with what it printed until the user presses a key or closes it.
  NewKeptOpenOnFailure,
  None,  // no console window at all
};

// Start's result when a console window was asked for on a desktop session
// where no terminal emulator can be found to show it.
inline constexpr int kNoTerminalEmulator = -1;

// Holds the process it started last. Starting again lets the earlier process
// run on by itself (it is still reaped once it ends).
class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts the UTF-8 command line in `folder` (a full path; the process's
  // own working folder when empty). The program is the text up to the first
  // blank; nothing is quoted. On Windows the whole line goes to CreateProcessW;
  // elsewhere it is split at blanks and started without a shell. Returns 0 once
  // the process exists, or the system's error number (nothing is held then),
  // or kNoTerminalEmulator.
  // On Windows a window kept open on failure comes from the command
  // interpreter, so the line must hold nothing that it treats specially
  // (& | < > ^ % ( ) "); a line that does is started without it, as New.
  int Start(const std::string& commandLine, ConsoleWindow console, const std::string& folder);

  // True while the process started last still runs. False when none was started.
  bool Running();

  // Waits up to `milliseconds` (no limit when negative) for the end of the
  // process started last. True when it has ended (or there is none).
  bool WaitFor(int milliseconds);

  // The exit status of the process started last, once it has ended; nothing
  // while it runs, when none was started, or when its status cannot be known
  // (a terminal window closed before the program had ended).
  std::optional<int> ExitStatus();

  // What the process started last printed (standard output and error
  // together, as UTF-8) once it has ended, when it was started with
  // NewKeptOpenOnFailure: it is kept in a private temporary file of the
  // editor's while it is shown as usual. Empty otherwise.
  std::string Output();

 private:
  void Release();

  // A process handle on Windows, a process id elsewhere; 0 when none is held.
  std::intptr_t handle_ = 0;
  std::optional<int> exitStatus_;
  // Where a program inside a terminal window leaves its status (the
  // terminal's own status says nothing about it); empty when not used.
  std::string statusFile_;
  // Where the output of a program kept open on failure is gathered while it
  // runs, and what it was once it has ended.
  std::string outputFile_;
  std::string output_;
};

}  // namespace platform
