// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working directory on Windows: entering folders with UTF-8 names, the
// errors by their Windows numbers with the messages the program shows, and
// full paths as Windows resolves them.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "core/program/errors.h"
#include "core/program/program_state.h"
#include "core/program/working_folder.h"
#include "platform/io_errors.h"
#include "platform/utf16_win.h"
#include "platform/working_directory.h"
#include "support/windows_files.h"
#include "support/working_folder.h"

namespace {

using testsupport::WindowsTempDir;

// Enters a test's folder and goes back to where the program was.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) { EXPECT_EQ(platform::ChangeDirectory(folder), 0) << folder; }

 private:
  testsupport::WorkingFolderGuard back_;
};

struct DirectoryError {
  const char* name;
  std::string path;  // under the test's folder; "<empty>" for the empty name
  int number;
  const char* message;
  int wineNumber = 0;  // where Wine's number differs, with the same message
};
std::ostream& operator<<(std::ostream& out, const DirectoryError& c) { return out << c.name; }

class WorkingDirectoryError : public ::testing::TestWithParam<DirectoryError> {};

TEST_P(WorkingDirectoryError, NumberAndMessage) {
  const DirectoryError& c = GetParam();
  WindowsTempDir dir;
  testsupport::WriteFileBytes(dir.file("Hello.cs"), "x\r\n");
  std::string path = c.path == "<empty>" ? std::string() : dir.folder() + "\\" + c.path;
  std::string before = platform::CurrentDirectory();

  int number = platform::ChangeDirectory(path);
  if (number != c.wineNumber || c.wineNumber == 0) {
    EXPECT_EQ(number, c.number);
  }
  EXPECT_EQ(platform::InOutErrorMessage(number), c.message);
  // A command that enters the folder of a file there ends with the message
  // (an empty folder part is not entered at all).
  if (!path.empty()) {
    csedit::ProgramState state(csedit::ProgramArguments(), csedit::Mode::Win);
    state.SetCurrentFileName(path + "\\Hello.cs");
    try {
      csedit::EnterFileFolder(state, csedit::FileFolder::DirectoryPart);
      ADD_FAILURE() << "no error";
    } catch (const csedit::EInOutError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_EQ(platform::CurrentDirectory(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WorkingDirectoryError,
    ::testing::Values(
        DirectoryError{"emptyName", "<empty>", ERROR_FILE_NOT_FOUND, "Invalid filename"},
        DirectoryError{"missingFolder", "Missing", ERROR_FILE_NOT_FOUND, "Invalid filename"},
        DirectoryError{"missingParent", "Missing\\Inner", ERROR_PATH_NOT_FOUND, "Invalid filename"},
        // Linux reports a file as "not a folder" (ENOTDIR, taken as 3);
        // Windows has a number of its own that the table does not name.
        DirectoryError{"aFile", "Hello.cs", ERROR_DIRECTORY, "Unknown Run-Time error : 267"},
        DirectoryError{"invalidCharacters", "a<b>", ERROR_INVALID_NAME, "Unknown Run-Time error : 123"},
        DirectoryError{"nameTooLong", std::string(300, 'a'), ERROR_FILENAME_EXCED_RANGE, "Invalid filename",
                       ERROR_FILE_NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorkingDirectory, EntersCyrillicFolderAndReportsItsName) {
  WindowsTempDir dir;
  std::string folder = dir.folder() + "\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0";  // Папка
  ASSERT_TRUE(::CreateDirectoryW(platform::ToUtf16(folder).c_str(), nullptr));
  InFolder inside(folder);
  EXPECT_EQ(platform::CurrentDirectory(), folder);
  // A folder name with a separator at its end is the same folder.
  InFolder again(folder + "\\");
  EXPECT_EQ(platform::CurrentDirectory(), folder);
}

struct FullPathCase {
  const char* name;
  const char* given;
  const char* expected;  // after the folder and a backslash
};
std::ostream& operator<<(std::ostream& out, const FullPathCase& c) { return out << c.name; }

class FullPath : public ::testing::TestWithParam<FullPathCase> {};

// Relative names are taken in the working directory; Windows also turns
// forward slashes into backslashes and folds "." and "..".
TEST_P(FullPath, ResolvesInTheWorkingDirectory) {
  const FullPathCase& c = GetParam();
  WindowsTempDir dir;
  InFolder inside(dir.folder());
  EXPECT_EQ(platform::FullPath(c.given), dir.folder() + "\\" + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FullPath,
    ::testing::Values(FullPathCase{"plainName", "Hello.cs", "Hello.cs"},
                      FullPathCase{"forwardSlashes", "src/Hello.cs", "src\\Hello.cs"},
                      FullPathCase{"dotsFolded", "src\\..\\.\\Hello.cs", "Hello.cs"},
                      FullPathCase{"cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.cs",
                                   "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.cs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FullPath, EmptyStaysEmptyAndFullStaysFull) {
  EXPECT_EQ(platform::FullPath(""), "");
  EXPECT_EQ(platform::FullPath("C:\\src\\Hello.cs"), "C:\\src\\Hello.cs");
}

TEST(ExecutablePath, IsTheTestProgram) {
  std::string path = platform::ExecutablePath();
  const std::string name = "\\windows_unit_tests.exe";
  ASSERT_GE(path.size(), name.size());
  EXPECT_EQ(path.substr(path.size() - name.size()), name) << path;
  EXPECT_EQ(path.substr(1, 2), ":\\") << path;
}

}  // namespace
