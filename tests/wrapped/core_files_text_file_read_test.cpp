// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file whose reading fails part of the way: the load is dropped whole, and
// the lines stay as they were. read is replaced for this test program alone
// (linked with --wrap=read): it gives a set number of bytes, then fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <string>

#include "core/files/text_file.h"
#include "core/program/errors.h"
#include "support/memory_lines.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

// Bytes the wrapped read still gives before it fails; negative: the real call.
long long bytesBeforeFailure = -1;

}  // namespace

// The linker's --wrap=read names: the real call and the stand-in for it.
extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);
extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count);

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
  if (bytesBeforeFailure < 0) return __real_read(fd, buffer, count);
  if (bytesBeforeFailure == 0) {
    errno = EIO;
    return -1;
  }
  const size_t allowed = count < static_cast<size_t>(bytesBeforeFailure) ? count : static_cast<size_t>(bytesBeforeFailure);
  const ssize_t got = __real_read(fd, buffer, allowed);
  if (got > 0) bytesBeforeFailure -= got;
  return got;
}

TEST(LoadEditorLines, AReadErrorPartOfTheWayLeavesTheLinesAsTheyWere) {
  const std::string path = ::testing::TempDir() + "csedit-read.cs";
  {
    std::ofstream file(path, std::ios::binary);
    // Several pieces of the reader: the error comes after some went on.
    for (int i = 0; i < 200000; ++i) file << "line " << i << "\r\n";
  }
  for (long long before : {0LL, 1LL, (1LL << 20) + 7}) {
    testsupport::MemoryLines lines("kept\nlines");
    bytesBeforeFailure = before;
    EXPECT_THROW(csedit::LoadEditorLines(lines, path, unwatched), csedit::EReadError) << before;
    bytesBeforeFailure = -1;
    EXPECT_TRUE(lines.joined() == "kept\nlines") << before;
    EXPECT_EQ(lines.abandoned(), 1) << before;
  }
  testsupport::MemoryLines lines("kept");
  csedit::LoadEditorLines(lines, path, unwatched);
  EXPECT_EQ(lines.joined().substr(0, 13), "line 0\nline 1");
}
