// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error dialog's text and title, and handlers that raise.
#include <gtest/gtest.h>

#include "core/program/error_report.h"
#include "core/program/errors.h"
#include "support/recording_window.h"

namespace {

TEST(ErrorDialogText, AppendsFullStopAndAdvice) {
  const std::string advice =
      "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
  EXPECT_EQ(csedit::ErrorDialogText("Unable to open file \"a.cs\""),
            "Unable to open file \"a.cs\"." + advice);
  // A message that already ends in a full stop gets no second one, while the empty message below
  // still gets its own, so the text starts with ".".
  EXPECT_EQ(csedit::ErrorDialogText("Already ends."), "Already ends." + advice);
  EXPECT_EQ(csedit::ErrorDialogText(""), "." + advice);
}

TEST(ErrorDialogTitle, ExecutableNameWithoutFolderAndExtension) {
  EXPECT_EQ(csedit::ErrorDialogTitle("/usr/bin/csedit"), "csedit");
  // Backslashes count as folder separators too, whatever system the test runs on.
  EXPECT_EQ(csedit::ErrorDialogTitle("C:\\Tools\\project1.exe"), "project1");
  // The dot in "my.tools" belongs to a folder, so cutting at the last dot of the whole path would
  // give "my".
  EXPECT_EQ(csedit::ErrorDialogTitle("/opt/my.tools/csedit"), "csedit");
}

TEST(RunGuarded, ShowsTheMessageAndStopsTheHandler) {
  testsupport::StepLog log("/no-such-root", csedit::Mode::Linux);
  testsupport::RecordingWindow window("", log);
  bool after = false;
  csedit::RunGuarded(window, [&] {
    throw csedit::EFOpenError(csedit::UnableToOpenMessage("x.cs"));
    after = true;
  });
  // This exception carries no message of the program's own, so RunGuarded has to supply "Out of
  // memory".
  csedit::RunGuarded(window, [] { throw std::bad_alloc(); });
  EXPECT_FALSE(after);
  // The steps hold the bare messages, without the full stop and advice that ErrorDialogText
  // appends.
  EXPECT_EQ(log.Finished(), (testsupport::Steps{"error Unable to open file \"x.cs\"", "error Out of memory"}));
}

}  // namespace
