// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Open, save, save as and re-encoding through the real window's handlers.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "support/form_fixture.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;
using Lines = std::vector<std::string>;

using testsupport::kLayoutCaption;

class FileCommandsTest : public testsupport::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    root = std::filesystem::canonical(dir.path()).string();
    std::filesystem::create_directory(root + "/Src");
    WriteBytes(root + "/Src/Hello.cs", "class Hello {}\r\n");
    WriteBytes(root + "/Other.cs", "class Other {}\n");
    platform::ChangeDirectory(root);
  }
  std::string Cwd() const { return platform::CurrentDirectory(); }

  TempDir dir;
  std::string root;
};

TEST_F(FileCommandsTest, DialogsHaveTheirTitlesFilterAndExtension) {
  Start();
  EXPECT_EQ(port->dialogs.open.Title.toStdString(), "Open existing file");
  EXPECT_EQ(port->dialogs.save.Title.toStdString(), "Save file as");
  EXPECT_EQ(port->dialogs.open.Filter.toStdString(), "Файлы C# (*.cs)|*.cs");
  EXPECT_EQ(port->dialogs.save.Filter, port->dialogs.open.Filter);
  EXPECT_TRUE(port->dialogs.open.DefaultExt.isEmpty());
  EXPECT_EQ(port->dialogs.save.DefaultExt.toStdString(), ".cs");
}

TEST_F(FileCommandsTest, OpenConfirmedShowsTheFileAndEntersItsFolder) {
  csedit::MainWindow& form = Start();
  answers.push_back(root + "/Src/Hello.cs");
  form.openButton->click();
  EXPECT_EQ(dialogTitles, Lines{"Open existing file"});
  EXPECT_EQ(state->CurrentFileName(), root + "/Src/Hello.cs");
  EXPECT_EQ(form.Caption(), root + "/Src/Hello.cs");
  EXPECT_EQ(form.editor->AllLines(), Lines{"class Hello {}"});
  EXPECT_EQ(Cwd(), root + "/Src");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileCommandsTest, OpenCancelledWithoutANameEntersTheRoot) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("typed");
  answers.push_back(std::nullopt);
  form.openButton->click();
  EXPECT_EQ(state->CurrentFileName(), "");
  EXPECT_EQ(form.Caption(), kLayoutCaption);
  EXPECT_EQ(form.editor->AllLines(), Lines{"typed"});
  EXPECT_EQ(Cwd(), "/");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileCommandsTest, OpenCancelledWithANameEntersItsFolder) {
  csedit::MainWindow& form = Start({root + "/Src/Hello.cs"});
  answers.push_back(std::nullopt);
  form.openButton->click();
  EXPECT_EQ(form.Caption(), root + "/Src/Hello.cs");
  EXPECT_EQ(form.editor->AllLines(), Lines{"class Hello {}"});
  EXPECT_EQ(Cwd(), root + "/Src");
}

// A name given on the command line relative to the start folder keeps naming
// the same file after the commands have entered other folders; the title
// keeps it as it was typed.
struct RelativeNameCase {
  const char* what;
  std::string typed;
  std::string folder;  // the file's folder below the test folder
  std::string saved;
};

void PrintTo(const RelativeNameCase& c, std::ostream* os) { *os << c.what; }

class RelativeNameTest : public FileCommandsTest, public ::testing::WithParamInterface<RelativeNameCase> {};

TEST_P(RelativeNameTest, CancelledOpensEnterTheFilesFolderAndSaveWritesTheFile) {
  const RelativeNameCase& c = GetParam();
  csedit::MainWindow& form = Start({c.typed});
  form.editor->LinesAdd("// edited");
  answers = {std::nullopt, std::nullopt};
  form.openButton->click();
  EXPECT_EQ(Cwd(), root + c.folder);
  form.openButton->click();
  EXPECT_EQ(Cwd(), root + c.folder);
  form.saveButton->click();
  EXPECT_EQ(errors, Lines{});
  EXPECT_EQ(form.Caption(), c.typed);
  EXPECT_EQ(ReadBytes(root + "/" + c.typed), c.saved);
  EXPECT_FALSE(std::filesystem::exists("/" + c.typed));
}

INSTANTIATE_TEST_SUITE_P(
    Names, RelativeNameTest,
    ::testing::Values(RelativeNameCase{"inAFolder", "Src/Hello.cs", "/Src", "class Hello {}\r\n// edited\r\n"},
                      RelativeNameCase{"bareName", "Other.cs", "", "class Other {}\r\n// edited\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FileCommandsTest, OpenOfATypedNameThatDoesNotExist) {
  csedit::MainWindow& form = Start({"Other.cs"});
  answers.push_back("New");  // no extension is added on open
  form.openButton->click();
  const std::string full = root + "/New";
  EXPECT_EQ(errors, Lines{"Unable to open file \"" + full + "\""});
  EXPECT_EQ(state->CurrentFileName(), full);
  EXPECT_EQ(form.Caption(), full);
  EXPECT_EQ(form.editor->AllLines(), Lines{"class Other {}"});
  EXPECT_EQ(Cwd(), root);  // the command ended before the folder step

  form.saveButton->click();  // a following save creates the file with the old text
  EXPECT_EQ(ReadBytes(full), "class Other {}\r\n");
}

TEST_F(FileCommandsTest, SaveWithANameAsksNothingAndKeepsTitleAndFolder) {
  csedit::MainWindow& form = Start({"Other.cs"});
  platform::ChangeDirectory(root + "/Src");
  form.editor->LinesAdd("// added");
  state->SetCurrentFileName(root + "/Other.cs");
  form.saveButton->click();
  EXPECT_TRUE(dialogTitles.empty());
  EXPECT_EQ(ReadBytes(root + "/Other.cs"), "class Other {}\r\n// added\r\n");
  EXPECT_EQ(form.Caption(), "Other.cs");
  EXPECT_EQ(Cwd(), root + "/Src");
}

TEST_F(FileCommandsTest, SaveWithoutANameAsksAndAddsTheExtension) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("class Hello {}");
  answers.push_back("Hello");
  form.saveButton->click();
  EXPECT_EQ(dialogTitles, Lines{"Save file as"});
  EXPECT_EQ(state->CurrentFileName(), root + "/Hello.cs");
  EXPECT_EQ(ReadBytes(root + "/Hello.cs"), "class Hello {}\r\n");
  EXPECT_EQ(form.Caption(), kLayoutCaption);
}

TEST_F(FileCommandsTest, SaveWithoutANameCancelledWritesNothing) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("text");
  answers.push_back(std::nullopt);
  form.saveButton->click();
  EXPECT_EQ(state->CurrentFileName(), "");
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(std::filesystem::exists(root + "/.cs"));
}

TEST_F(FileCommandsTest, SaveAsCancelledChangesNothing) {
  csedit::MainWindow& form = Start({"Other.cs"});
  answers.push_back(std::nullopt);
  form.saveAsButton->click();
  EXPECT_EQ(state->CurrentFileName(), root + "/Other.cs");  // as resolved at start
  EXPECT_EQ(ReadBytes(root + "/Other.cs"), "class Other {}\n");
}

TEST_F(FileCommandsTest, SaveAsReplacesAnExistingFileWithoutAQuestion) {
  csedit::MainWindow& form = Start({"Other.cs"});
  answers.push_back(root + "/Src/Hello.cs");
  form.saveAsButton->click();
  EXPECT_EQ(state->CurrentFileName(), root + "/Src/Hello.cs");
  EXPECT_EQ(ReadBytes(root + "/Src/Hello.cs"), "class Other {}\r\n");
  EXPECT_EQ(form.Caption(), "Other.cs");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileCommandsTest, SaveAsIntoAFolderThatRefusesWriting) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("text");
  // Even root cannot create files here.
  answers.push_back("/proc/Hello.cs");
  form.saveAsButton->click();
  EXPECT_EQ(errors, Lines{"Unable to create file \"/proc/Hello.cs\""});
  EXPECT_EQ(state->CurrentFileName(), "/proc/Hello.cs");
  form.saveButton->click();  // a later save tries the same name without a dialog
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(dialogTitles.size(), 1u);
}

struct ReencodeCase {
  const char* name;
  std::string fileBytes;
  Lines lines;
};

void PrintTo(const ReencodeCase& c, std::ostream* os) { *os << c.name; }

class ReencodeTest : public FileCommandsTest, public ::testing::WithParamInterface<ReencodeCase> {};

TEST_P(ReencodeTest, ShowsTheFileAsWindows1251AndWritesNothing) {
  const ReencodeCase& c = GetParam();
  WriteBytes(root + "/Text.cs", c.fileBytes);
  csedit::MainWindow& form = Start({"Text.cs"});
  for (int press = 0; press < 2; ++press) {
    form.reencodeButton->click();
    EXPECT_EQ(form.editor->AllLines(), c.lines) << "press " << press;
  }
  EXPECT_EQ(ReadBytes(root + "/Text.cs"), c.fileBytes);
  EXPECT_EQ(form.Caption(), "Text.cs");
  EXPECT_TRUE(errors.empty());
  // A save then writes the converted text as UTF-8.
  form.saveButton->click();
  Lines written;
  std::string bytes = ReadBytes(root + "/Text.cs");
  std::string expected;
  for (const auto& line : c.lines) expected += line + "\r\n";
  EXPECT_EQ(bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReencodeTest,
    ::testing::Values(
        ReencodeCase{"cyrillic", "// \xCF\xF0\xE8\xE2\xE5\xF2\r\n\xC0\xE1\n",
                     {"// Привет", "Аб"}},
        ReencodeCase{"alreadyUtf8", "// Привет\n", {"// Р\u045fСЂРёРІРµС\u201a"}},
        ReencodeCase{"byte98", "a\x98z\r", {"a\xC2\x98z"}},
        ReencodeCase{"asciiUnchanged", "class A {}\r\n", {"class A {}"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A re-encoding that cannot read the file leaves the text as it was.
TEST_F(FileCommandsTest, ReencodeWithoutANameKeepsTheText) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("typed");
  form.reencodeButton->click();
  EXPECT_EQ(errors, Lines{"Unable to open file \"\""});
  EXPECT_EQ(form.editor->AllLines(), Lines{"typed"});
}

}  // namespace
