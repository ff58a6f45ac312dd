// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the compile, run and script commands need of the main window.
#include <string>

namespace csedit {

class ProcessRunner;

// The window's three process runners.
enum class RunnerId {
  Main,    // consoleRunner: the compiler and the programs, in a console of their own
  Script,  // scriptRunner: the build-and-run scripts
  Window,  // windowRunner: a window program under mono, with no console
};

class BuildHost {
 public:
  virtual ~BuildHost() = default;
  // Writes the editor's lines to CurrentFileName (raises on failure).
  virtual void SaveCurrentFile() = 0;
  // The status bar's text.
  virtual void SetStatusText(const std::string& text) = 0;
  // The window's caption.
  virtual void SetCaption(const std::string& text) = 0;
  virtual ProcessRunner& Runner(RunnerId id) = 0;
};

}  // namespace csedit
