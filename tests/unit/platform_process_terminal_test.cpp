// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which terminal window a console program is given on a Linux desktop.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/process_terminal.h"

namespace platform {
namespace {

using Words = std::vector<std::string>;

// A system described by its environment, its programs and its links.
class FakeSystem : public TerminalSystem {
 public:
  // The three maps start empty, which stands for a system with no variables, no programs and no
  // links. A test fills in what its case needs.
  std::map<std::string, std::string> variables;
  std::map<std::string, std::string> programs;  // name -> full path
  std::map<std::string, std::string> links;     // path -> final target

  // An unset variable and one set to nothing look the same here: both give an empty string.
  std::string Variable(const std::string& name) const override { return Find(variables, name); }
  // A bare name is looked up as a key. A name with a slash is compared with the full paths instead
  // and returned as it came, so /opt/myterm is found through the entry for myterm. An empty result
  // means not installed.
  std::string FindProgram(const std::string& name) const override {
    if (name.find('/') == std::string::npos) return Find(programs, name);
    for (const auto& entry : programs) {
      if (entry.second == name) return name;
    }
    return {};
  }
  // A path without an entry is its own target. The map holds final targets, so one lookup is
  // enough and chains are not followed.
  std::string ResolveLinks(const std::string& path) const override {
    std::string target = Find(links, path);
    return target.empty() ? path : target;
  }

 private:
  // Uses find because operator[] would insert the missing key and cannot be called on a const map.
  static std::string Find(const std::map<std::string, std::string>& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
  }
};

// The command to run in the terminal. It has several words, so a result that joined, dropped or
// reordered them would not match.
const Words kProgram = {"mono", "My", "Prog.exe"};

// Takes the prefix by value and appends the command to that copy: {"/usr/bin/xterm", "-e"} becomes
// /usr/bin/xterm, -e, mono, My, Prog.exe.
Words With(Words prefix) {
  prefix.insert(prefix.end(), kProgram.begin(), kProgram.end());
  return prefix;
}

// The rows follow the order of choice: a graphical session must exist, then $TERMINAL is tried,
// then x-terminal-emulator, then the list of known emulators. Each later step is reached in a row
// where the earlier ones find nothing.
TEST(TerminalArguments, ChoosesByEnvironmentAndInstalledEmulators) {
  // DISPLAY announces an X server. The second map has only the Wayland variable, and there xterm,
  // an X11 program, must not be chosen even when it is installed.
  const std::map<std::string, std::string> x11 = {{"DISPLAY", ":0"}};
  const std::map<std::string, std::string> waylandOnly = {{"WAYLAND_DISPLAY", "wayland-0"}};
  struct Case {
    const char* what;
    std::map<std::string, std::string> variables;
    std::map<std::string, std::string> programs;
    std::map<std::string, std::string> links;
    // The full argument list, emulator first. Empty means that no terminal can be given. Options
    // differ because gnome-terminal and konsole can otherwise return before the program in them
    // ends; a link to an unknown emulator keeps the link's own path with -e.
    Words expected;
  } cases[] = {
      {"no graphical session", {{"TERMINAL", "xterm"}}, {{"xterm", "/usr/bin/xterm"}}, {}, {}},
      {"$TERMINAL, a known emulator",
       {{"DISPLAY", ":0"}, {"TERMINAL", "kitty"}},
       {{"kitty", "/usr/bin/kitty"}, {"xterm", "/usr/bin/xterm"}},
       {},
       With({"/usr/bin/kitty"})},
      {"$TERMINAL, an unknown emulator gets -e",
       {{"DISPLAY", ":0"}, {"TERMINAL", "/opt/myterm"}},
       {{"myterm", "/opt/myterm"}},
       {},
       With({"/opt/myterm", "-e"})},
      {"$TERMINAL not installed: x-terminal-emulator, a link to gnome-terminal's wrapper",
       {{"DISPLAY", ":0"}, {"TERMINAL", "missing-term"}},
       {{"x-terminal-emulator", "/usr/bin/x-terminal-emulator"}, {"gnome-terminal", "/usr/bin/gnome-terminal"}},
       {{"/usr/bin/x-terminal-emulator", "/usr/bin/gnome-terminal.wrapper"}},
       With({"/usr/bin/gnome-terminal", "--wait", "--"})},
      {"x-terminal-emulator, a link to lxterm",
       x11,
       {{"x-terminal-emulator", "/usr/bin/x-terminal-emulator"}, {"lxterm", "/usr/bin/lxterm"}},
       {{"/usr/bin/x-terminal-emulator", "/usr/bin/lxterm"}},
       With({"/usr/bin/lxterm", "-e"})},
      {"x-terminal-emulator, a link to an unknown emulator",
       x11,
       {{"x-terminal-emulator", "/usr/bin/x-terminal-emulator"}},
       {{"/usr/bin/x-terminal-emulator", "/usr/bin/fancy-term"}},
       With({"/usr/bin/x-terminal-emulator", "-e"})},
      {"the list, xterm first",
       x11,
       {{"konsole", "/usr/bin/konsole"}, {"xterm", "/usr/bin/xterm"}},
       {},
       With({"/usr/bin/xterm", "-e"})},
      {"the list, konsole stays in the foreground",
       x11,
       {{"konsole", "/usr/bin/konsole"}},
       {},
       With({"/usr/bin/konsole", "--nofork", "-e"})},
      {"the list, xfce4-terminal without its server",
       x11,
       {{"xfce4-terminal", "/usr/bin/xfce4-terminal"}},
       {},
       With({"/usr/bin/xfce4-terminal", "--disable-server", "-x"})},
      {"Wayland without X11 skips xterm",
       waylandOnly,
       {{"xterm", "/usr/bin/xterm"}, {"foot", "/usr/bin/foot"}},
       {},
       With({"/usr/bin/foot"})},
      {"Wayland without X11 and only xterm", waylandOnly, {{"xterm", "/usr/bin/xterm"}}, {}, {}},
      {"no emulator installed", x11, {}, {}, {}},
  };
  for (const auto& c : cases) {
    // A new system for each row keeps variables and programs of one case out of the next.
    FakeSystem system;
    system.variables = c.variables;
    system.programs = c.programs;
    system.links = c.links;
    EXPECT_EQ(TerminalArguments(system, kProgram), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace platform
