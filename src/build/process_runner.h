#pragma once
// A process runner: holds a command line, starts it, and waits for the
// process it started last.
#include <memory>
#include <string>

namespace csedit {

enum class ProcessOption {
  NewConsole,  // the program gets a console window of its own
  NoConsole,   // no console window at all
};

class TProcessUTF8 {
 public:
  explicit TProcessUTF8(ProcessOption option);
  ~TProcessUTF8();
  TProcessUTF8(const TProcessUTF8&) = delete;
  TProcessUTF8& operator=(const TProcessUTF8&) = delete;

  ProcessOption Options() const { return option_; }
  std::string CommandLine;

  // Starts CommandLine and returns once the process exists. The program is
  // the first word; on Linux the line is split at blanks and started without
  // a shell, in a terminal window of its own for NewConsole when the desktop
  // has one. Raises EProcess "Failed to execute %s : %d" when it cannot be
  // started.
  void Execute();
  // Waits until the last process started has ended; returns at once when
  // there is none or it has ended. The window keeps painting meanwhile, but
  // no user input is handled until the wait is over.
  void WaitOnExit();
  bool Running();

 private:
  ProcessOption option_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// "Failed to execute %s : %d" with the whole command line and the system's
// error number.
std::string FailedToExecuteMessage(const std::string& commandLine, int errorNumber);

}  // namespace csedit
