// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows build takes from its system where Linux takes another rule:
// "\" and ":" separate paths as "/" does, and a script's lines end in CR LF
// in either platform mode.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/toolchain/scripts.h"
#include "platform/path_parts.h"

namespace {

struct NativePath {
  const char* name;
  const char* path;
  const char* namePart;
  const char* directoryPart;
};
std::ostream& operator<<(std::ostream& out, const NativePath& c) { return out << c.name; }

class NativePathParts : public ::testing::TestWithParam<NativePath> {};

TEST_P(NativePathParts, SplitByWindowsSeparators) {
  const NativePath& c = GetParam();
  EXPECT_EQ(platform::NamePart(c.path), c.namePart);
  EXPECT_EQ(platform::DirectoryPart(c.path), c.directoryPart);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NativePathParts,
    ::testing::Values(NativePath{"backslashes", "D:\\src\\Hello.cs", "Hello.cs", "D:\\src"},
                      NativePath{"driveRoot", "C:\\Hello.cs", "Hello.cs", "C:\\"},
                      NativePath{"driveRelative", "C:Hello.cs", "Hello.cs", "C:"},
                      NativePath{"forwardSlashes", "src/Hello.cs", "Hello.cs", "src"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NativeRules, AreThoseOfWindows) {
  EXPECT_EQ(platform::NativePathRules(), platform::PathRules::Windows);
  EXPECT_EQ(csedit::NativeLineBreak(), csedit::LineBreak::CrLf);
  // A "linux" script written on Windows follows the system's line breaks.
  EXPECT_EQ(csedit::ScriptLineBreak(csedit::Mode::Linux, csedit::NativeLineBreak()), csedit::LineBreak::CrLf);
}

}  // namespace
