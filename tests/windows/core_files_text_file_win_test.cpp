// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the editor's lines on real Windows files: the lines a
// file gives, the bytes a save writes, and the errors with their messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/files/editor_text.h"
#include "core/files/text_file.h"
#include "core/program/errors.h"
#include "platform/utf16_win.h"
#include "support/memory_lines.h"
#include "support/windows_files.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

using testsupport::WindowsTempDir;

using Lines = testsupport::MemoryLines;

const std::string kCyrillicName = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.cs";  // Привет.cs

struct LoadSave {
  const char* name;
  std::string file;    // bytes on disk
  std::string lines;   // the lines it loads, joined by LF
  std::string saved;   // the bytes saving them writes
};

class TextFileOnDisk : public ::testing::TestWithParam<LoadSave> {};

TEST_P(TextFileOnDisk, LoadsAndSavesBack) {
  const LoadSave& c = GetParam();
  WindowsTempDir dir;
  std::string path = dir.file(kCyrillicName);
  testsupport::WriteFileBytes(path, c.file);
  Lines editor;
  csedit::LoadEditorLines(editor, path, unwatched);
  EXPECT_EQ(editor.joined(), c.lines);
  csedit::SaveEditorLines(editor, path, unwatched);
  EXPECT_TRUE(editor.saved());
  EXPECT_EQ(testsupport::ReadFileBytes(path), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TextFileOnDisk,
    ::testing::Values(LoadSave{"crLf", "a\r\nb\r\n", "a\nb", "a\r\nb\r\n"},
                      LoadSave{"lfOnly", "a\nb", "a\nb", "a\r\nb\r\n"},
                      LoadSave{"byteOrderMark", "\xEF\xBB\xBFx\r\n", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx\r\n"},
                      LoadSave{"ctrlZ", "a\x1A" "b\r\n", "a\x1A" "b", "a\x1A" "b\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFileErrors, MissingFolder) {
  WindowsTempDir dir;
  std::string path = dir.file("Missing\\Hello.cs");
  Lines editor("kept");
  try {
    csedit::LoadEditorLines(editor, path, unwatched);
    ADD_FAILURE() << "no error";
  } catch (const csedit::EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + path + "\"");
  }
  EXPECT_EQ(editor.joined(), "kept");
  try {
    csedit::SaveEditorLines(editor, path, unwatched);
    ADD_FAILURE() << "no error";
  } catch (const csedit::EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + path + "\"");
  }
  EXPECT_FALSE(editor.saved());
}

// A read-only file and a file another program holds open keep their bytes.
TEST(TextFileErrors, ReadOnlyOrHeldFileStaysAsItWas) {
  WindowsTempDir dir;
  std::string readOnly = dir.file(kCyrillicName);
  testsupport::WriteFileBytes(readOnly, "old\r\n");
  ASSERT_TRUE(::SetFileAttributesW(platform::ToUtf16(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
  std::string held = dir.file("Held.cs");
  testsupport::WriteFileBytes(held, "old\r\n");
  testsupport::ExclusiveHold hold(held);
  ASSERT_TRUE(hold.held());

  for (const std::string& path : {readOnly, held}) {
    Lines editor("new");
    EXPECT_THROW(csedit::SaveEditorLines(editor, path, unwatched), csedit::EFCreateError) << path;
    EXPECT_FALSE(editor.saved());
  }
  EXPECT_EQ(testsupport::ReadFileBytes(readOnly), "old\r\n");
  Lines reader;
  EXPECT_THROW(csedit::LoadEditorLines(reader, held, unwatched), csedit::EFOpenError);
}

}  // namespace
