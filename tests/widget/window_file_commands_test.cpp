// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Open, save, save as and re-encoding through the real window: each button
// does its command on the window's editor and files, and shows the toolkit's
// own file dialogs. The commands' steps case by case (the dialog asked, the
// folder entered, the caption) are core_files_file_commands_test's.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QToolButton>
#include <filesystem>
#include <ostream>

#include "support/form_fixture.h"
#include "support/shown_dialog.h"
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

  TempDir dir;
  std::string root;
};

// The dialogs the buttons show when they ask for a file, as the toolkit
// shows them over the window, each cancelled: nothing is loaded or written.
struct ShownDialog {
  const char* button;
  QToolButton* csedit::MainWindow::*member;
  const char* title;
  QFileDialog::AcceptMode mode;
  const char* defaultSuffix;
};

TEST_F(FileCommandsTest, ButtonsShowTheToolkitsDialogsWithTitleFilterAndSuffix) {
  realFileDialogs = true;
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("typed");
  const ShownDialog dialogs[] = {
      {"open", &csedit::MainWindow::openButton, "Open existing file", QFileDialog::AcceptOpen, ""},
      {"save", &csedit::MainWindow::saveButton, "Save file as", QFileDialog::AcceptSave, "cs"},
      {"save as", &csedit::MainWindow::saveAsButton, "Save file as", QFileDialog::AcceptSave, "cs"},
  };
  for (const ShownDialog& expected : dialogs) {
    SCOPED_TRACE(expected.button);
    bool shown = false;
    testsupport::WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      shown = true;
      EXPECT_EQ(dialog->windowTitle().toStdString(), expected.title);
      EXPECT_EQ(dialog->nameFilters(), QStringList{QString::fromUtf8("Файлы C# (*.cs)")});
      EXPECT_EQ(dialog->acceptMode(), expected.mode);
      EXPECT_EQ(dialog->defaultSuffix().toStdString(), expected.defaultSuffix);
      EXPECT_EQ(dialog->parentWidget(), &form);
      EXPECT_TRUE(dialog->isModal());
      dialog->reject();
    });
    (form.*expected.member)->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(state->CurrentFileName(), "");
    EXPECT_EQ(form.Caption(), kLayoutCaption);
    EXPECT_EQ(form.editor->AllLines(), Lines{"typed"});
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(dialogTitles.empty());
  EXPECT_FALSE(std::filesystem::exists(root + "/.cs"));
}

TEST_F(FileCommandsTest, OpenLoadsTheChosenFileIntoTheEditorAndShowsItsName) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("typed");
  answers.push_back(root + "/Src/Hello.cs");
  form.openButton->click();
  EXPECT_EQ(dialogTitles, Lines{"Open existing file"});
  EXPECT_EQ(state->CurrentFileName(), root + "/Src/Hello.cs");
  EXPECT_EQ(form.Caption(), root + "/Src/Hello.cs");
  EXPECT_EQ(form.editor->AllLines(), Lines{"class Hello {}"});
  EXPECT_TRUE(errors.empty());
}

// A name with no file behind it becomes the current file, the text stays,
// and a following save creates the file with it. No extension is added on
// open.
TEST_F(FileCommandsTest, OpenOfATypedNameThatDoesNotExistKeepsTheTextForASave) {
  csedit::MainWindow& form = Start({"Other.cs"});
  answers.push_back("New");
  form.openButton->click();
  const std::string full = root + "/New";
  EXPECT_EQ(state->CurrentFileName(), full);
  EXPECT_EQ(form.editor->AllLines(), Lines{"class Other {}"});
  form.saveButton->click();
  EXPECT_EQ(ReadBytes(full), "class Other {}\r\n");
}

// The name given at start relative to the start folder keeps naming the same
// file after another folder has been entered.
TEST_F(FileCommandsTest, SaveWritesTheEditorsLinesToTheCurrentFile) {
  csedit::MainWindow& form = Start({"Src/Hello.cs"});
  platform::ChangeDirectory(root + "/Src");
  form.editor->LinesAdd("// edited");
  form.saveButton->click();
  EXPECT_TRUE(dialogTitles.empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(ReadBytes(root + "/Src/Hello.cs"), "class Hello {}\r\n// edited\r\n");
  EXPECT_FALSE(std::filesystem::exists(root + "/Src/Src"));
}

TEST_F(FileCommandsTest, SaveWithoutANameAsksAndAddsTheExtension) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("class Hello {}");
  answers.push_back("Hello");
  form.saveButton->click();
  EXPECT_EQ(dialogTitles, Lines{"Save file as"});
  EXPECT_EQ(state->CurrentFileName(), root + "/Hello.cs");
  EXPECT_EQ(ReadBytes(root + "/Hello.cs"), "class Hello {}\r\n");
}

TEST_F(FileCommandsTest, SaveAsAsksAndReplacesAnExistingFileWithoutAQuestion) {
  csedit::MainWindow& form = Start({"Other.cs"});
  answers.push_back(root + "/Src/Hello.cs");
  form.saveAsButton->click();
  EXPECT_EQ(dialogTitles, Lines{"Save file as"});
  EXPECT_EQ(state->CurrentFileName(), root + "/Src/Hello.cs");
  EXPECT_EQ(ReadBytes(root + "/Src/Hello.cs"), "class Other {}\r\n");
  EXPECT_EQ(ReadBytes(root + "/Other.cs"), "class Other {}\n");
  EXPECT_TRUE(errors.empty());
}

// The name chosen stays the current file although it could not be written:
// a later save tries it again, asking nothing.
TEST_F(FileCommandsTest, SaveAsIntoAFolderThatRefusesWriting) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("text");
  // Even root cannot create files here.
  answers.push_back("/proc/Hello.cs");
  form.saveAsButton->click();
  EXPECT_EQ(errors, Lines{"Unable to create file \"/proc/Hello.cs\""});
  EXPECT_EQ(state->CurrentFileName(), "/proc/Hello.cs");
  form.saveButton->click();
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(dialogTitles.size(), 1u);
}

struct ReencodeCase {
  const char* name;
  // The raw bytes on disk; the expected lines beside them are UTF-8 without line ends.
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
  EXPECT_TRUE(errors.empty());
  // A save then writes the converted text as UTF-8.
  form.saveButton->click();
  std::string bytes = ReadBytes(root + "/Text.cs");
  std::string expected;
  for (const auto& line : c.lines) expected += line + "\r\n";
  EXPECT_EQ(bytes, expected);
}

// In the first case byte CF becomes "П" and C0 becomes "А". Text that is already UTF-8 is not
// detected: each Cyrillic letter has two bytes and turns into two characters. Byte 98 has no
// character in Windows-1251 and is kept as U+0098, which is C2 98 in UTF-8. ASCII is the same in
// both encodings.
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
  // The empty name is passed on to the load, which fails and quotes it in the message.
  EXPECT_EQ(errors, Lines{"Unable to open file \"\""});
  EXPECT_EQ(form.editor->AllLines(), Lines{"typed"});
}

}  // namespace
