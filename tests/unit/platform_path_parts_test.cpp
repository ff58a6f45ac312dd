// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Name part, directory part and the working-directory error messages.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/io_errors.h"
#include "platform/path_parts.h"

namespace {

using platform::PathRules;

// One row of the table: a path, the rules to read it by, and the two parts expected from it. The
// parts need not join back to the path, because the separator between them is dropped in the
// ordinary case: D:\src\Hello.cs gives D:\src and Hello.cs.
struct PathCase {
  const char* path;
  PathRules rules;
  const char* name;
  const char* directory;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// PathCase. Without it a parameter would be shown as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.path; }

class PathPartsTest : public ::testing::TestWithParam<PathCase> {};

// Both parts are taken from the same path under the same rules. EXPECT lets the second check run
// after the first has failed, so one run shows whether one half or both are wrong.
TEST_P(PathPartsTest, NameAndDirectory) {
  const PathCase& c = GetParam();
  EXPECT_EQ(platform::NamePart(c.path, c.rules), c.name) << c.path;
  EXPECT_EQ(platform::DirectoryPart(c.path, c.rules), c.directory) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PathPartsTest,
    ::testing::Values(
        PathCase{"D:\\src\\Hello.cs", PathRules::Windows, "Hello.cs", "D:\\src"},
        PathCase{"C:\\Hello.cs", PathRules::Windows, "Hello.cs", "C:\\"},
        PathCase{"C:Hello.cs", PathRules::Windows, "Hello.cs", "C:"},
        PathCase{"Hello.cs", PathRules::Windows, "Hello.cs", ""},
        PathCase{"\\Hello.cs", PathRules::Windows, "Hello.cs", "\\"},
        PathCase{"Src\\Hello.cs", PathRules::Windows, "Hello.cs", "Src"},
        PathCase{"a\\\\b.cs", PathRules::Windows, "b.cs", "a\\\\"},
        PathCase{"a/b\\c.cs", PathRules::Windows, "c.cs", "a/b"},
        PathCase{"D:\\src\\", PathRules::Windows, "", "D:\\src"},
        PathCase{"", PathRules::Windows, "", ""},
        // On Linux only "/" separates: these are plain names there.
        PathCase{"/home/u/Hello.cs", PathRules::Posix, "Hello.cs", "/home/u"},
        PathCase{"/Hello.cs", PathRules::Posix, "Hello.cs", "/"},
        PathCase{"sub/Hello.cs", PathRules::Posix, "Hello.cs", "sub"},
        PathCase{"a:b.cs", PathRules::Posix, "a:b.cs", ""},
        PathCase{"x\\y.cs", PathRules::Posix, "x\\y.cs", ""},
        PathCase{"a//b.cs", PathRules::Posix, "b.cs", "a//"},
        PathCase{"Проекты/Привет.cs", PathRules::Posix, "Привет.cs", "Проекты"}));

// A row pairs an error number with the whole message, compared exactly.
struct ErrorCase {
  int number;
  const char* message;
};

// Shows the number as the parameter's value in test output; it must share the namespace of
// ErrorCase.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.number; }

class InOutErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(InOutErrorTest, MessageForNumber) {
  EXPECT_EQ(platform::InOutErrorMessage(GetParam().number), GetParam().message);
}

// Several numbers share one message. Those without a text of their own give the fallback: 19 and
// 31 are expected raised by 131 (19 + 131 = 150), while 7 and 1234 keep their value, padded with
// zeros to at least three digits.
INSTANTIATE_TEST_SUITE_P(
    Table, InOutErrorTest,
    ::testing::Values(ErrorCase{2, "Invalid filename"}, ErrorCase{3, "Invalid filename"},
                      ErrorCase{206, "Invalid filename"}, ErrorCase{4, "Too many open files"},
                      ErrorCase{5, "Access denied"}, ErrorCase{32, "Access denied"},
                      ErrorCase{145, "Access denied"}, ErrorCase{183, "Access denied"},
                      ErrorCase{6, "Invalid file handle"}, ErrorCase{15, "Invalid drive specified"},
                      ErrorCase{101, "Disk Full"}, ErrorCase{112, "Disk Full"},
                      ErrorCase{100, "Read past end of file"}, ErrorCase{102, "File not assigned"},
                      ErrorCase{103, "File not open"}, ErrorCase{104, "File not open for input"},
                      ErrorCase{105, "File not open for output"}, ErrorCase{106, "Invalid input"},
                      ErrorCase{19, "Unknown Run-Time error : 150"},
                      ErrorCase{31, "Unknown Run-Time error : 162"},
                      ErrorCase{7, "Unknown Run-Time error : 007"},
                      ErrorCase{1234, "Unknown Run-Time error : 1234"}));

// Chains the two functions, so the final text is fixed but not the Windows number in between. A
// changed mapping still passes if its number has the same message.
TEST(ErrnoMapping, PosixErrorsGiveTheSameMessages) {
  struct {
    int errnoValue;
    const char* message;
  } cases[] = {{ENOENT, "Invalid filename"}, {ENOTDIR, "Invalid filename"},
               {ENAMETOOLONG, "Invalid filename"}, {EACCES, "Access denied"},
               {EPERM, "Access denied"}, {EMFILE, "Too many open files"}, {ENOSPC, "Disk Full"}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::InOutErrorMessage(platform::WindowsErrorFromErrno(c.errnoValue)), c.message)
        << c.errnoValue;
  }
}

}  // namespace
