// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows build takes from its system where Linux takes another rule:
// "\" and ":" separate paths as "/" does, and a script's lines end in CR LF
// in either platform mode. And the system the tests run on is the users'
// Windows: a Russian one, of the version the Windows stage asks for.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <utility>

#include "core/toolchain/scripts.h"
#include "platform/console_code_page.h"
#include "platform/path_parts.h"
#include "platform/utf16_win.h"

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

// The tests with Russian names depend on it (tools/wine-env.sh).
TEST(UsersWindows, IsRussianConsolesUse866AndWindowsPrograms1251) {
  EXPECT_EQ(::GetOEMCP(), 866u);
  EXPECT_EQ(::GetACP(), 1251u);
  EXPECT_EQ(platform::ConsoleCodePage(), 866u);
}

// The version the system reports to itself (RtlGetVersion: what a manifest
// does not change), as major and minor number.
std::pair<unsigned long, unsigned long> ReportedVersion() {
  using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  auto get = reinterpret_cast<RtlGetVersion>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (get == nullptr || get(&version) != 0) return {0, 0};
  return {version.dwMajorVersion, version.dwMinorVersion};
}

// CSEDIT_WINE_WINDOWS names the version in Wine's words (tools/windows-test.sh).
TEST(UsersWindows, IsTheVersionAskedFor) {
  wchar_t asked[16];
  DWORD length = ::GetEnvironmentVariableW(L"CSEDIT_WINE_WINDOWS", asked, 16);
  if (length == 0 || length >= 16) GTEST_SKIP() << "no version asked for (CSEDIT_WINE_WINDOWS)";
  const std::string name = platform::ToUtf8(std::wstring(asked, length));
  const std::pair<unsigned long, unsigned long> expected = name == "win7" ? std::make_pair(6ul, 1ul) : std::make_pair(10ul, 0ul);
  EXPECT_EQ(ReportedVersion(), expected) << name;
}

}  // namespace
