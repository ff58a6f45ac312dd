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
  csedit::TForm1& form = Start();
  EXPECT_EQ(form.OpenDialog1->Title.toStdString(), "Open existing file");
  EXPECT_EQ(form.SaveDialog1->Title.toStdString(), "Save file as");
  EXPECT_EQ(form.OpenDialog1->Filter.toStdString(), "Файлы C# (*.cs)|*.cs");
  EXPECT_EQ(form.SaveDialog1->Filter, form.OpenDialog1->Filter);
  EXPECT_TRUE(form.OpenDialog1->DefaultExt.isEmpty());
  EXPECT_EQ(form.SaveDialog1->DefaultExt.toStdString(), ".cs");
}

TEST_F(FileCommandsTest, OpenConfirmedShowsTheFileAndEntersItsFolder) {
  csedit::TForm1& form = Start();
  answers.push_back(root + "/Src/Hello.cs");
  form.SpeedButton6->click();
  EXPECT_EQ(dialogTitles, Lines{"Open existing file"});
  EXPECT_EQ(csedit::CurrentFileName, root + "/Src/Hello.cs");
  EXPECT_EQ(form.Caption(), root + "/Src/Hello.cs");
  EXPECT_EQ(form.SynEdit1->AllLines(), Lines{"class Hello {}"});
  EXPECT_EQ(Cwd(), root + "/Src");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileCommandsTest, OpenCancelledWithoutANameEntersTheRoot) {
  csedit::TForm1& form = Start();
  form.SynEdit1->LinesAdd("typed");
  answers.push_back(std::nullopt);
  form.SpeedButton6->click();
  EXPECT_EQ(csedit::CurrentFileName, "");
  EXPECT_EQ(form.Caption(), kLayoutCaption);
  EXPECT_EQ(form.SynEdit1->AllLines(), Lines{"typed"});
  EXPECT_EQ(Cwd(), "/");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileCommandsTest, OpenCancelledWithANameEntersItsFolder) {
  csedit::TForm1& form = Start({root + "/Src/Hello.cs"});
  answers.push_back(std::nullopt);
  form.SpeedButton6->click();
  EXPECT_EQ(form.Caption(), root + "/Src/Hello.cs");
  EXPECT_EQ(form.SynEdit1->AllLines(), Lines{"class Hello {}"});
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
  csedit::TForm1& form = Start({c.typed});
  form.SynEdit1->LinesAdd("// edited");
  answers = {std::nullopt, std::nullopt};
  form.SpeedButton6->click();
  EXPECT_EQ(Cwd(), root + c.folder);
  form.SpeedButton6->click();
  EXPECT_EQ(Cwd(), root + c.folder);
  form.SpeedButton4->click();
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
  csedit::TForm1& form = Start({"Other.cs"});
  answers.push_back("New");  // no extension is added on open
  form.SpeedButton6->click();
  const std::string full = root + "/New";
  EXPECT_EQ(errors, Lines{"Unable to open file \"" + full + "\""});
  EXPECT_EQ(csedit::CurrentFileName, full);
  EXPECT_EQ(form.Caption(), full);
  EXPECT_EQ(form.SynEdit1->AllLines(), Lines{"class Other {}"});
  EXPECT_EQ(Cwd(), root);  // the command ended before the folder step

  form.SpeedButton4->click();  // a following save creates the file with the old text
  EXPECT_EQ(ReadBytes(full), "class Other {}\r\n");
}

TEST_F(FileCommandsTest, SaveWithANameAsksNothingAndKeepsTitleAndFolder) {
  csedit::TForm1& form = Start({"Other.cs"});
  platform::ChangeDirectory(root + "/Src");
  form.SynEdit1->LinesAdd("// added");
  csedit::CurrentFileName = root + "/Other.cs";
  form.SpeedButton4->click();
  EXPECT_TRUE(dialogTitles.empty());
  EXPECT_EQ(ReadBytes(root + "/Other.cs"), "class Other {}\r\n// added\r\n");
  EXPECT_EQ(form.Caption(), "Other.cs");
  EXPECT_EQ(Cwd(), root + "/Src");
}

TEST_F(FileCommandsTest, SaveWithoutANameAsksAndAddsTheExtension) {
  csedit::TForm1& form = Start();
  form.SynEdit1->LinesAdd("class Hello {}");
  answers.push_back("Hello");
  form.SpeedButton4->click();
  EXPECT_EQ(dialogTitles, Lines{"Save file as"});
  EXPECT_EQ(csedit::CurrentFileName, root + "/Hello.cs");
  EXPECT_EQ(ReadBytes(root + "/Hello.cs"), "class Hello {}\r\n");
  EXPECT_EQ(form.Caption(), kLayoutCaption);
}

TEST_F(FileCommandsTest, SaveWithoutANameCancelledWritesNothing) {
  csedit::TForm1& form = Start();
  form.SynEdit1->LinesAdd("text");
  answers.push_back(std::nullopt);
  form.SpeedButton4->click();
  EXPECT_EQ(csedit::CurrentFileName, "");
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(std::filesystem::exists(root + "/.cs"));
}

TEST_F(FileCommandsTest, SaveAsCancelledChangesNothing) {
  csedit::TForm1& form = Start({"Other.cs"});
  answers.push_back(std::nullopt);
  form.SpeedButton3->click();
  EXPECT_EQ(csedit::CurrentFileName, root + "/Other.cs");  // as resolved at start
  EXPECT_EQ(ReadBytes(root + "/Other.cs"), "class Other {}\n");
}

TEST_F(FileCommandsTest, SaveAsReplacesAnExistingFileWithoutAQuestion) {
  csedit::TForm1& form = Start({"Other.cs"});
  answers.push_back(root + "/Src/Hello.cs");
  form.SpeedButton3->click();
  EXPECT_EQ(csedit::CurrentFileName, root + "/Src/Hello.cs");
  EXPECT_EQ(ReadBytes(root + "/Src/Hello.cs"), "class Other {}\r\n");
  EXPECT_EQ(form.Caption(), "Other.cs");
  EXPECT_TRUE(errors.empty());
}

TEST_F(FileCommandsTest, SaveAsIntoAFolderThatRefusesWriting) {
  csedit::TForm1& form = Start();
  form.SynEdit1->LinesAdd("text");
  // Even root cannot create files here.
  answers.push_back("/proc/Hello.cs");
  form.SpeedButton3->click();
  EXPECT_EQ(errors, Lines{"Unable to create file \"/proc/Hello.cs\""});
  EXPECT_EQ(csedit::CurrentFileName, "/proc/Hello.cs");
  form.SpeedButton4->click();  // a later save tries the same name without a dialog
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
  csedit::TForm1& form = Start({"Text.cs"});
  for (int press = 0; press < 2; ++press) {
    form.Button1->click();
    EXPECT_EQ(form.SynEdit1->AllLines(), c.lines) << "press " << press;
  }
  EXPECT_EQ(ReadBytes(root + "/Text.cs"), c.fileBytes);
  EXPECT_EQ(form.Caption(), "Text.cs");
  EXPECT_TRUE(errors.empty());
  // A save then writes the converted text as UTF-8.
  form.SpeedButton4->click();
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
  csedit::TForm1& form = Start();
  form.SynEdit1->LinesAdd("typed");
  form.Button1->click();
  EXPECT_EQ(errors, Lines{"Unable to open file \"\""});
  EXPECT_EQ(form.SynEdit1->AllLines(), Lines{"typed"});
}

}  // namespace
