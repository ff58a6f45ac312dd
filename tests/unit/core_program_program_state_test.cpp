// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program state as main builds it: what it holds from the start.
#include <gtest/gtest.h>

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
    ProgramState state(ProgramArguments("/usr/local/bin/csedit", {"Hello.cs"}), c.mode);
    EXPECT_EQ(state.PlatformMode(), c.mode);
    EXPECT_EQ(state.PathSeparator(), c.separator);
    EXPECT_EQ(state.ProgramPath(), "/usr/local/bin/csedit");
    EXPECT_EQ(state.Arguments().Argument(1), "Hello.cs");
    // The file named at start becomes the current file only once it is opened.
    EXPECT_EQ(state.CurrentFileName(), "");
  }
}

}  // namespace
}  // namespace csedit
