// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file that cannot be loaded whole changes nothing: the text, the current
// file and the title stay as they were, the user is told, and no save or
// compile writes over the file that failed to load. The loads fail for real:
// for want of memory (the process's address space limited) or on a read
// error of the system.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>
#include <optional>

#include "support/form_fixture.h"
#include "support/memory_limit.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;
using Lines = std::vector<std::string>;

using testsupport::kLayoutCaption;

// The big file needs twice its size and more (its text and its colours); the
// limit leaves half its size.
constexpr std::size_t kBigFileBytes = 48u << 20;
constexpr std::size_t kHeadroom = kBigFileBytes / 2;

// A file the system opens and then fails to read.
const std::string kUnreadable = "/proc/self/mem";

enum class Failure { OutOfMemory, ReadError };

struct FailureCase {
  const char* name;
  Failure failure;
  std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

std::string CSharpText(std::size_t bytes) {
  const std::string line = "    Console.WriteLine(\"Привет\"); // строка\r\n";
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  return text;
}

class FailedLoadTest : public testsupport::FormTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  void SetUp() override {
    if (GetParam().failure == Failure::OutOfMemory && !testsupport::AddressSpaceLimit::Possible()) {
      GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    }
    FormTest::SetUp();
    root = std::filesystem::canonical(dir.path()).string();
    WriteBytes(root + "/Old.cs", "class Old {}\r\n");
    WriteBytes(root + "/Other.cs", "class Other {}\r\n");
    if (GetParam().failure == Failure::OutOfMemory) {
      big = CSharpText(kBigFileBytes);
      WriteBytes(root + "/Big.cs", big);
    }
    platform::ChangeDirectory(root);
  }

  std::string FailingFile() const { return GetParam().failure == Failure::OutOfMemory ? root + "/Big.cs" : kUnreadable; }

  // Runs `step` while the load fails.
  void WhileLoadsFail(const std::function<void()>& step) {
    std::optional<testsupport::AddressSpaceLimit> limit;
    if (GetParam().failure == Failure::OutOfMemory) limit.emplace(kHeadroom);
    step();
  }

  // The file that failed to load keeps every byte.
  void ExpectFailingFileUntouched() {
    if (GetParam().failure == Failure::OutOfMemory) {
      EXPECT_TRUE(ReadBytes(root + "/Big.cs") == big);
    }
  }

  TempDir dir;
  std::string root;
  std::string big;
};

TEST_P(FailedLoadTest, AtStartUpTheEditorStaysEmptyWithoutACurrentFile) {
  csedit::MainWindow* form = nullptr;
  WhileLoadsFail([&] { form = &Start({FailingFile()}); });
  EXPECT_EQ(errors, Lines{GetParam().message});
  EXPECT_EQ(state->CurrentFileName(), "");
  EXPECT_EQ(form->Caption(), kLayoutCaption);
  EXPECT_EQ(form->editor->AllLines(), Lines{});

  // A save asks for a name, as with no file; a compile, which saves first,
  // fails for want of one. Neither reaches the file.
  answers.push_back(std::nullopt);
  form->saveButton->click();
  EXPECT_EQ(dialogTitles, Lines{"Save file as"});
  form->compileConsoleButton->click();
  EXPECT_EQ(errors.back(), "Unable to create file \"\"");
  ExpectFailingFileUntouched();
}

TEST_P(FailedLoadTest, OpenKeepsTheTextTheCurrentFileAndTheTitle) {
  csedit::MainWindow& form = Start({root + "/Old.cs"});
  form.editor->LinesAdd("// typed");
  answers.push_back(FailingFile());
  WhileLoadsFail([&] { form.openButton->click(); });
  EXPECT_EQ(errors, Lines{GetParam().message});
  EXPECT_EQ(state->CurrentFileName(), root + "/Old.cs");
  EXPECT_EQ(form.Caption(), root + "/Old.cs");
  EXPECT_EQ(form.editor->AllLines(), (Lines{"class Old {}", "// typed"}));

  form.saveButton->click();
  EXPECT_EQ(ReadBytes(root + "/Old.cs"), "class Old {}\r\n// typed\r\n");
  ExpectFailingFileUntouched();

  // The next load works as ever.
  answers.push_back(root + "/Other.cs");
  form.openButton->click();
  EXPECT_EQ(form.editor->AllLines(), Lines{"class Other {}"});
  EXPECT_EQ(errors.size(), 1u);
}

TEST_P(FailedLoadTest, ReencodingKeepsTheText) {
  csedit::MainWindow& form = Start();
  form.editor->LinesAdd("typed");
  state->SetCurrentFileName(FailingFile());
  WhileLoadsFail([&] { form.reencodeButton->click(); });
  EXPECT_EQ(errors, Lines{GetParam().message});
  EXPECT_EQ(form.editor->AllLines(), Lines{"typed"});
  ExpectFailingFileUntouched();
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedLoadTest,
                         ::testing::Values(FailureCase{"outOfMemory", Failure::OutOfMemory, "Out of memory"},
                                           FailureCase{"readError", Failure::ReadError, "Stream read error"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
