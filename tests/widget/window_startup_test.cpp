// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the window, its title and the file named on the command line.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "support/form_fixture.h"
#include "support/temp_dir.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteBytes;
using Lines = std::vector<std::string>;

using testsupport::kLayoutCaption;

// Gives each test a fresh folder as the working directory, so relative arguments resolve inside
// it. The tests start the window only after these files exist, then compare the name kept in the
// state with what the window shows.
class StartupTest : public testsupport::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    platform::ChangeDirectory(dir.path().string());
    std::filesystem::create_directory(dir.file("sub"));
    WriteBytes(dir.file("sub/Hello.cs"), "using System;\r\nclass Hello {}\r\n");
    WriteBytes(dir.file("Other.cs"), "other\r\n");
    // A directory whose name looks like a source file: only its being a directory sets it apart
    // from Other.cs.
    std::filesystem::create_directory(dir.file("folder.cs"));
  }
  TempDir dir;
};

struct StartCase {
  const char* name;
  std::vector<std::string> arguments;
  // Relative to the start folder; empty means that no name is expected. A missing file or a folder
  // still leaves its name here, though title and lines stay as without an argument.
  std::string currentFileName;
  std::string title;
  Lines lines;
};

// GoogleTest uses this to show a failing case by its name.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartupCases : public StartupTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartupCases, TitleNameAndLines) {
  const StartCase& c = GetParam();
  // For "sub/Hello.cs" the expected name is this folder, a slash and "sub/Hello.cs".
  const std::string startFolder = platform::CurrentDirectory();
  csedit::MainWindow& form = Start(c.arguments);
  // Resolved against the start folder, so that it keeps naming the same file.
  EXPECT_EQ(state->CurrentFileName(), c.currentFileName.empty() ? "" : startFolder + "/" + c.currentFileName);
  EXPECT_EQ(form.Caption(), c.title);
  EXPECT_EQ(form.editor->AllLines(), c.lines);
  // The message is built only on failure, so front() never meets an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, StartupCases,
    ::testing::Values(
        StartCase{"noArgument", {}, "", kLayoutCaption, {}},
        StartCase{"relativeFile", {"sub/Hello.cs"}, "sub/Hello.cs", "sub/Hello.cs",
                  {"using System;", "class Hello {}"}},
        StartCase{"missingFile", {"sub/Missing.cs"}, "sub/Missing.cs", kLayoutCaption, {}},
        StartCase{"folder", {"folder.cs"}, "folder.cs", kLayoutCaption, {}},
        StartCase{"secondArgumentIgnored", {"Other.cs", "sub/Hello.cs"}, "Other.cs", "Other.cs",
                  {"other"}},
        StartCase{"emptyArgument", {"", "Other.cs"}, "", kLayoutCaption, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The name kept from the argument is enough for the save: no dialog opens, and the single line
// gets its CR LF.
TEST_F(StartupTest, MissingFileIsCreatedByALaterSave) {
  csedit::MainWindow& form = Start({"New.cs"});
  form.editor->LinesAdd("class New {}");
  form.saveButton->click();
  EXPECT_EQ(testsupport::ReadBytes(dir.file("New.cs")), "class New {}\r\n");
  EXPECT_TRUE(dialogTitles.empty());
}

}  // namespace
