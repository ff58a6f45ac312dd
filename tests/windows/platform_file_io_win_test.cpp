// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows file reader and writer on real files: bytes kept exactly (no
// text-mode translation), UTF-8 names reaching the wide calls, and the
// refusals with the system's error numbers.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "platform/file_io.h"
#include "platform/utf16_win.h"
#include "support/windows_files.h"

namespace {

using testsupport::WindowsTempDir;

std::string ReadAll(const std::string& path) {
  platform::InputFile input;
  if (!input.Open(path)) return "<cannot open, error " + std::to_string(::GetLastError()) + ">";
  std::string bytes;
  char buffer[7];  // small, so that reading takes several calls
  for (long long got; (got = input.Read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
  return bytes;
}

bool Replace(const std::string& path, const std::string& bytes) {
  platform::ReplacingOutputFile output;
  return output.Create(path) && output.Write(bytes.data(), bytes.size()) && output.Commit();
}

struct RoundTrip {
  const char* name;
  const char* folder;  // "" for none
  const char* file;
  std::string bytes;
};
std::ostream& operator<<(std::ostream& out, const RoundTrip& c) { return out << c.name; }

class FileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// What is written is read back byte for byte, and the file on disk holds
// exactly those bytes: no CR added before LF, no CR LF turned into LF, no
// stop at Ctrl-Z, as a text-mode stream of the C runtime would do.
TEST_P(FileRoundTrip, BytesStayExact) {
  const RoundTrip& c = GetParam();
  WindowsTempDir dir;
  std::string folder = dir.folder();
  if (*c.folder != '\0') {
    folder += std::string("\\") + c.folder;
    ASSERT_TRUE(::CreateDirectoryW(platform::ToUtf16(folder).c_str(), nullptr));
  }
  std::string path = folder + "\\" + c.file;
  ASSERT_TRUE(Replace(path, c.bytes)) << "error " << ::GetLastError();
  EXPECT_EQ(testsupport::ReadFileBytes(path), c.bytes);
  EXPECT_EQ(ReadAll(path), c.bytes);
  // Replacing an existing file keeps its name and leaves nothing else behind.
  ASSERT_TRUE(Replace(path, c.bytes + "x\r\n"));
  EXPECT_EQ(ReadAll(path), c.bytes + "x\r\n");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(testsupport::WidePath(folder))) ++entries;
  EXPECT_EQ(entries, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FileRoundTrip,
    ::testing::Values(
        RoundTrip{"crLfKept", "", "Hello.cs", "a\r\nb\r\n"},
        RoundTrip{"lfNotWidened", "", "Hello.cs", "a\nb\n"},
        RoundTrip{"lonelyCrKept", "", "Hello.cs", "a\rb\r\r\n"},
        RoundTrip{"byteOrderMarkKept", "", "Hello.cs", "\xEF\xBB\xBFusing System;\r\n"},
        RoundTrip{"ctrlZIsNoEnd", "", "Hello.cs", "a\x1A\r\nb\r\n"},
        RoundTrip{"emptyFile", "", "Empty.cs", ""},
        RoundTrip{"cyrillicName", "", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.cs", "x\r\n"},
        RoundTrip{"cyrillicFolder", "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0", "Hello.cs", "x\r\n"},
        RoundTrip{"blanksInNames", "My Programs", "Hello World.cs", "x\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
  const char* name;
  const char* file;        // in the test's folder; "" for the empty name
  const char* existing;    // content of an existing file of that name, or nullptr
  DWORD attributes;        // given to the existing file
  bool heldOpen;           // another program holds it open, sharing nothing
  DWORD openError;         // error number of a refused open; 0: the open succeeds
  DWORD createError;       // error number of a refused create
};
std::ostream& operator<<(std::ostream& out, const Refusal& c) { return out << c.name; }

class FileRefusal : public ::testing::TestWithParam<Refusal> {};

// Refusals leave an existing file as it was and report the system's number.
TEST_P(FileRefusal, ReportsTheSystemsNumberAndChangesNothing) {
  const Refusal& c = GetParam();
  WindowsTempDir dir;
  std::string path = *c.file == '\0' ? std::string() : dir.file(c.file);
  if (c.existing != nullptr) {
    testsupport::WriteFileBytes(path, c.existing);
    ASSERT_TRUE(::SetFileAttributesW(platform::ToUtf16(path).c_str(), c.attributes));
  }
  {
    testsupport::ExclusiveHold hold(c.heldOpen ? path : dir.file("not-held"));
    ASSERT_EQ(hold.held(), c.heldOpen);

    platform::InputFile input;
    EXPECT_EQ(input.Open(path), c.openError == 0);
    if (c.openError != 0) {
      EXPECT_EQ(::GetLastError(), c.openError);
    }

    platform::ReplacingOutputFile output;
    EXPECT_FALSE(output.Create(path));
    EXPECT_EQ(::GetLastError(), c.createError);
    EXPECT_FALSE(output.Commit());
  }
  if (c.existing != nullptr) {
    EXPECT_EQ(testsupport::ReadFileBytes(path), c.existing);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FileRefusal,
    ::testing::Values(
        Refusal{"emptyName", "", nullptr, 0, false, ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
        Refusal{"missingFolder", "Missing\\Hello.cs", nullptr, 0, false, ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},
        // The read-only attribute holds for every user, administrators too.
        Refusal{"readOnlyFile", "Hello.cs", "old\r\n", FILE_ATTRIBUTE_READONLY, false, 0, ERROR_ACCESS_DENIED},
        // Another program's open file cannot be opened at all (no sharing).
        Refusal{"heldOpen", "Hello.cs", "old\r\n", FILE_ATTRIBUTE_NORMAL, true, ERROR_SHARING_VIOLATION,
                ERROR_SHARING_VIOLATION}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileRefusal, AFolderIsNoFile) {
  WindowsTempDir dir;
  platform::InputFile input;
  EXPECT_FALSE(input.Open(dir.folder()));
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  platform::ReplacingOutputFile output;
  EXPECT_FALSE(output.Create(dir.folder()));
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

// The system's own text for the last error, without its line break.
TEST(LastErrorDescription, IsTheSystemsText) {
  ::SetLastError(ERROR_FILE_NOT_FOUND);
  std::string text = platform::LastErrorDescription();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find("System error"), std::string::npos) << text;
  EXPECT_NE(text.back(), '\n');
  EXPECT_NE(text.back(), '\r');
}

}  // namespace
