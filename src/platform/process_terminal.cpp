// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a terminal emulator and its arguments.
#include "platform/process_terminal.h"

#include <initializer_list>
#include <string_view>

namespace platform {
namespace {

struct KnownTerminal {
  const char* name;
  // Options before the program; they keep the emulator's process alive until
  // the program has ended, and the last one takes the program's words.
  std::initializer_list<const char*> options;
  bool needsX11;
};

// In the order in which they are looked for when neither $TERMINAL nor
// x-terminal-emulator names one. The xterm family is known but only searched
// for as xterm.
const KnownTerminal kKnownTerminals[] = {
    {"xterm", {"-e"}, true},
    {"gnome-terminal", {"--wait", "--"}, false},
    {"konsole", {"--nofork", "-e"}, false},
    {"xfce4-terminal", {"--disable-server", "-x"}, false},
    {"mate-terminal", {"--disable-factory", "-x"}, false},
    {"alacritty", {"-e"}, false},
    {"kitty", {}, false},
    {"foot", {}, false},
    {"urxvt", {"-e"}, true},
    {"uxterm", {"-e"}, true},
    {"lxterm", {"-e"}, true},
};
constexpr int kSearchedTerminals = 9;

const KnownTerminal* FindKnown(std::string_view name) {
  for (const auto& terminal : kKnownTerminals) {
    if (name == terminal.name) return &terminal;
  }
  return nullptr;
}

// The file name without folder and without a ".wrapper" ending (Debian's
// alternatives often point at such wrapper scripts).
std::string_view BaseName(std::string_view path) {
  auto slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  constexpr std::string_view kWrapper = ".wrapper";
  if (name.size() > kWrapper.size() && name.substr(name.size() - kWrapper.size()) == kWrapper) {
    name.remove_suffix(kWrapper.size());
  }
  return name;
}

std::vector<std::string> WithOptions(const std::string& path, const KnownTerminal* known) {
  std::vector<std::string> arguments{path};
  if (known == nullptr) {
    arguments.emplace_back("-e");
  } else {
    arguments.insert(arguments.end(), known->options.begin(), known->options.end());
  }
  return arguments;
}

// The arguments for a terminal named by the user or the system's choice: a
// link to a known emulator (or to its wrapper) runs that emulator with its own
// options; anything else gets "-e".
std::vector<std::string> NamedTerminal(const TerminalSystem& system, const std::string& path) {
  std::string resolved = system.ResolveLinks(path);
  if (const KnownTerminal* known = FindKnown(BaseName(resolved))) {
    std::string real = system.FindProgram(known->name);
    return WithOptions(real.empty() ? resolved : real, known);
  }
  return WithOptions(path, FindKnown(BaseName(path)));
}

std::vector<std::string> TerminalCommand(const TerminalSystem& system) {
  if (!HasGraphicalSession(system)) return {};
  bool x11 = !system.Variable("DISPLAY").empty();

  std::string chosen = system.Variable("TERMINAL");
  if (!chosen.empty()) {
    std::string path = system.FindProgram(chosen);
    if (!path.empty()) return NamedTerminal(system, path);
  }
  std::string alternative = system.FindProgram("x-terminal-emulator");
  if (!alternative.empty()) return NamedTerminal(system, alternative);

  for (int i = 0; i < kSearchedTerminals; ++i) {
    const KnownTerminal& terminal = kKnownTerminals[i];
    if (terminal.needsX11 && !x11) continue;
    std::string path = system.FindProgram(terminal.name);
    if (!path.empty()) return WithOptions(path, &terminal);
  }
  return {};
}

}  // namespace

bool HasGraphicalSession(const TerminalSystem& system) {
  return !system.Variable("DISPLAY").empty() || !system.Variable("WAYLAND_DISPLAY").empty();
}

std::vector<std::string> TerminalArguments(const TerminalSystem& system,
                                           const std::vector<std::string>& program) {
  std::vector<std::string> arguments = TerminalCommand(system);
  if (arguments.empty()) return {};
  arguments.insert(arguments.end(), program.begin(), program.end());
  return arguments;
}

}  // namespace platform
