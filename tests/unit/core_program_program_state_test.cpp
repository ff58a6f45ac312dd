// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program state as main builds it: what it holds from the start, and the
// console option each of its runners is made with.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/program/program_state.h"

namespace csedit {
namespace {

TEST(ProgramState, HoldsTheModeTheArgumentsAndNoFileAtStart) {
  struct Case {
    Mode mode;
    const char* separator;
  } cases[] = {{Mode::Win, "\\"}, {Mode::Linux, "/"}};
  for (const Case& c : cases) {
    ProgramState state(ProgramArguments("/usr/local/bin/csedit", {"Hello.cs"}), ProgramServices(), c.mode);
    EXPECT_EQ(state.PlatformMode(), c.mode);
    EXPECT_EQ(state.PathSeparator(), c.separator);
    EXPECT_EQ(state.ProgramPath(), "/usr/local/bin/csedit");
    EXPECT_EQ(state.Arguments().Argument(1), "Hello.cs");
    // The file named at start becomes the current file only once it is opened.
    EXPECT_EQ(state.CurrentFileName(), "");
  }
}

// A stand-in runner that starts nothing.
class IdleRunner final : public ProcessRunner {
 public:
  void WaitOnExit() override {}
  bool Running() override { return false; }
  bool Succeeded() override { return false; }
  std::string Output() override { return {}; }

 private:
  void Start(ConsoleUse) override {}
};

// The compiler, the programs and the scripts get a console of their own; a
// window program under mono gets none.
TEST(ProgramState, MakesEachRunnerOnceWithItsConsoleOption) {
  std::map<RunnerId, ProcessOption> made;
  ProgramServices services;
  services.makeRunner = [&made](RunnerId id, ProcessOption option) -> std::unique_ptr<ProcessRunner> {
    EXPECT_EQ(made.count(id), 0u) << "made twice";
    made[id] = option;
    return std::make_unique<IdleRunner>();
  };
  ProgramState state(ProgramArguments(), std::move(services));
  EXPECT_EQ(made, (std::map<RunnerId, ProcessOption>{{RunnerId::Console, ProcessOption::NewConsole},
                                                      {RunnerId::Script, ProcessOption::NewConsole},
                                                      {RunnerId::Window, ProcessOption::NoConsole}}));
  EXPECT_NE(&state.Runner(RunnerId::Console), &state.Runner(RunnerId::Script));
  EXPECT_NE(&state.Runner(RunnerId::Script), &state.Runner(RunnerId::Window));
}

}  // namespace
}  // namespace csedit
