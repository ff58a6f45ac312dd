// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error dialog's text and title, and handlers that raise.
#include <gtest/gtest.h>

#include "core/program/error_report.h"
#include "core/program/errors.h"

namespace {

// The full stop is added only when the message does not already end with one, so an empty message
// becomes a lone stop before the advice.
TEST(ErrorDialogText, AppendsFullStopAndAdvice) {
  const std::string advice =
      "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
  EXPECT_EQ(csedit::ErrorDialogText("Unable to open file \"a.cs\""),
            "Unable to open file \"a.cs\"." + advice);
  EXPECT_EQ(csedit::ErrorDialogText("Already ends."), "Already ends." + advice);
  EXPECT_EQ(csedit::ErrorDialogText(""), "." + advice);
}

// Both kinds of slash end a folder, and the extension is looked for only after the last one: the
// dot in my.tools must not cut the name.
TEST(ErrorDialogTitle, ExecutableNameWithoutFolderAndExtension) {
  EXPECT_EQ(csedit::ErrorDialogTitle("/usr/bin/csedit"), "csedit");
  EXPECT_EQ(csedit::ErrorDialogTitle("C:\\Tools\\project1.exe"), "project1");
  EXPECT_EQ(csedit::ErrorDialogTitle("/opt/my.tools/csedit"), "csedit");
}

TEST(RunGuarded, ShowsTheMessageAndStopsTheHandler) {
  std::vector<std::string> shown;
  bool after = false;
  csedit::RunGuarded([&](const std::string& m) { shown.push_back(m); },
                     [&] {
                       // The throw leaves the handler at once, so the next line must not run.
                       // RunGuarded catches it and passes on the bare message, without the
                       // dialog's advice.
                       throw csedit::EFOpenError(csedit::UnableToOpenMessage("x.cs"));
                       after = true;
                     });
  EXPECT_FALSE(after);
  EXPECT_EQ(shown, std::vector<std::string>{"Unable to open file \"x.cs\""});
}

}  // namespace
