// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open, save, save-as and re-encoding commands below the window: each
// command's steps in order (the dialog asked, the load or save that went
// through, the caption, the compiler marks taken away, the folder entered,
// the errors shown), with a window that records what it would show and
// answers its dialogs as a person would, and real files in a folder of the
// test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/files/file_commands.h"
#include "core/program/error_report.h"
#include "core/program/program_state.h"
#include "support/command_steps.h"

namespace csedit {
namespace {

using testsupport::RecordingWindow;
using testsupport::StepLog;
using testsupport::Steps;

using Command = void (*)(ProgramState&, CommandWindow&);

struct Row {
  const char* name;
  Command command;
  std::string current;                // the current file, relative to <root>; empty: none
  std::optional<std::string> answer;  // the dialog's answer, relative to <root>; nullopt: cancelled
  bool fileIsAFolder;                 // <root>/src/Hello.cs is a folder: saving it fails
  Steps steps;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class FileCommandSteps : public ::testing::TestWithParam<Row> {
 protected:
  testsupport::CommandFolder folder_;
  const std::string& root_ = folder_.root();
};

TEST_P(FileCommandSteps, InOrder) {
  const Row& row = GetParam();
  std::filesystem::create_directory(root_ + "/src");
  if (row.fileIsAFolder) {
    std::filesystem::create_directory(root_ + "/src/Hello.cs");
  } else {
    testsupport::WriteBytes(root_ + "/src/Hello.cs", "class Hello {}\n");
  }
  StepLog log(root_, Mode::Linux);
  ProgramState state(ProgramArguments(), Mode::Linux);
  if (!row.current.empty()) state.SetCurrentFileName(root_ + "/" + row.current);
  RecordingWindow window("typed", log);
  window.answers.push_back(row.answer ? std::optional<std::string>(root_ + "/" + *row.answer) : std::nullopt);

  RunGuarded(window, [&] { row.command(state, window); });

  EXPECT_EQ(log.Finished(), row.steps);
}

const Row kRows[] = {
    // Open: the folder of the current file is entered, confirmed or not.
    {"openConfirmed", OpenCommand, "", "src/Hello.cs", false,
     {"dialog open", "load", "caption <root>/src/Hello.cs", "enter <root>/src"}},
    {"openCancelled", OpenCommand, "src/Hello.cs", std::nullopt, false, {"dialog open", "enter <root>/src"}},
    {"openCancelledWithoutAFile", OpenCommand, "", std::nullopt, false, {"dialog open", "enter /"}},
    {"openOfANameWithNoFile", OpenCommand, "", "src/New.cs", false,
     {"dialog open", "caption <root>/src/New.cs", "error Unable to open file \"<root>/src/New.cs\""}},
    {"openOfAFolder", OpenCommand, "src/Hello.cs", "src", false,
     {"dialog open", "caption <root>/src", "error Unable to open file \"<root>/src\""}},

    // Save and save as: no folder is entered and the caption stays; a save
    // under another name takes the compiler's marks of the old one away.
    {"saveWithAName", SaveCommand, "src/Hello.cs", std::nullopt, false, {"save"}},
    {"saveWithoutAName", SaveCommand, "", "src/Hello.cs", false, {"dialog save", "save", "marks none"}},
    {"saveWithoutANameCancelled", SaveCommand, "", std::nullopt, false, {"dialog save"}},
    {"saveAs", SaveAsCommand, "src/Hello.cs", "src/Other.cs", false, {"dialog save", "save", "marks none"}},
    {"saveAsUnderTheSameName", SaveAsCommand, "src/Hello.cs", "src/Hello.cs", false, {"dialog save", "save"}},
    {"saveAsCancelled", SaveAsCommand, "src/Hello.cs", std::nullopt, false, {"dialog save"}},
    {"saveThatFails", SaveCommand, "src/Hello.cs", std::nullopt, true,
     {"error Unable to create file \"<root>/src/Hello.cs\""}},

    // Re-encoding reads the current file again, asking nothing.
    {"reencode", ReencodeCommand, "src/Hello.cs", std::nullopt, false, {"load"}},
    {"reencodeWithoutAFile", ReencodeCommand, "src/Gone.cs", std::nullopt, false,
     {"error Unable to open file \"<root>/src/Gone.cs\""}},
};

INSTANTIATE_TEST_SUITE_P(Commands, FileCommandSteps, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace csedit
