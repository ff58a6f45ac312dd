// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing the terminal emulator that gives a program a console window of its
// own on systems without system consoles (X11 and Wayland desktops).
#include <string>
#include <vector>

namespace platform {

// What the choice needs to know of the system.
class TerminalSystem {
 public:
  virtual ~TerminalSystem() = default;
  // An environment variable's value; empty when unset.
  virtual std::string Variable(const std::string& name) const = 0;
  // The program a name stands for, searched as execvp searches (a name with
  // a "/" is taken as it is); empty when there is no runnable file.
  virtual std::string FindProgram(const std::string& name) const = 0;
  // The file a path names once symbolic links are followed.
  virtual std::string ResolveLinks(const std::string& path) const = 0;
};

// True on a desktop session (X11 or Wayland), where a console program needs a
// terminal emulator to be seen at all.
bool HasGraphicalSession(const TerminalSystem& system);

// The arguments that run `program` (its name, then its arguments) in a new
// terminal window whose process lasts as long as the program, so that waiting
// for the terminal waits for the program. The program's words are passed as
// separate arguments, never through a shell. Empty when there is no graphical
// session (neither DISPLAY nor WAYLAND_DISPLAY) or no terminal was found.
//
// The terminal is $TERMINAL, else x-terminal-emulator, else the first of a
// short list of common emulators. Known emulators get the options that keep
// them in the foreground (gnome-terminal --wait, konsole --nofork, ...);
// others get "-e", the usual option for a command with its arguments.
std::vector<std::string> TerminalArguments(const TerminalSystem& system,
                                           const std::vector<std::string>& program);

}  // namespace platform
