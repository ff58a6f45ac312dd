// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 to UTF-8, byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/files/cp1251.h"

namespace {

// Runs the command through the shell that popen starts and gathers its standard output until the
// end. The exit status is dropped, so a command that cannot start and one that prints nothing both
// give an empty string.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

TEST(Cp1251ToUtf8, KnownCharacters) {
  struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"plain ASCII\r\n", "plain ASCII\r\n"},
      {"\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
      {"\xA8\xB8", "Ёё"},
      {"\x88", "\xE2\x82\xAC"},          // euro sign: three bytes
      {"\xB9", "\xE2\x84\x96"},          // numero sign
      {"\x98", "\xC2\x98"},              // unassigned: U+0098
      {"\xD0\x9F", "\xD0\xA0\xD1\x9F"},  // UTF-8 П converted again
      {"\xEF\xBB\xBF", "\xD0\xBF\xC2\xBB\xD1\x97"},
  };
  for (const auto& c : cases) EXPECT_EQ(csedit::Cp1251ToUtf8(c.in), c.out);
}

TEST(Cp1251ToUtf8, AgreesWithIconvOnEveryByteBut0x98) {
  // The shell prints where iconv is when it finds it and nothing otherwise, so empty output means
  // there is nothing to compare with.
  if (Shell("command -v iconv").empty()) GTEST_SKIP() << "iconv is not installed";
  char path[] = "/tmp/csedit-cp1251-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::string all;
  for (int b = 0; b < 256; ++b) {
    // iconv has no character for 0x98 and would fail on it, so the table above checks that byte
    // instead. The other 255, NUL among them, go in.
    if (b != 0x98) all.push_back(static_cast<char>(b));
  }
  ASSERT_EQ(write(fd, all.data(), all.size()), static_cast<ssize_t>(all.size()));
  close(fd);
  std::string expected = Shell(std::string("iconv -f CP1251 -t UTF-8 ") + path);
  unlink(path);
  EXPECT_EQ(csedit::Cp1251ToUtf8(all), expected);
}

}  // namespace
