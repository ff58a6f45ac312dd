// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file whose status cannot be read: the error reported is the one
// the system gave, not whatever the unread status would have said. fstat is
// replaced for this test program alone (linked with --wrap=fstat).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/file_io.h"

namespace {

int failWith = 0;  // the error the next fstat calls fail with; 0: the real call

}  // namespace

// The linker's --wrap=fstat names: the real call and the stand-in for it.
extern "C" int __real_fstat(int fd, struct stat* info);
extern "C" int __wrap_fstat(int fd, struct stat* info);

extern "C" int __wrap_fstat(int fd, struct stat* info) {
  if (failWith == 0) return __real_fstat(fd, info);
  // What a failing call leaves behind: nothing it promised. Filled with a
  // pattern that reads as a folder, so that a read of it shows.
  std::memset(info, 0xff, sizeof *info);
  errno = failWith;
  return -1;
}

TEST(InputFileStatus, AFailedStatusReadGivesItsOwnError) {
  std::string path = ::testing::TempDir() + "csedit-fstat.cs";
  std::ofstream(path) << "class A {}\n";
  for (int error : {EIO, EOVERFLOW}) {
    failWith = error;
    platform::InputFile file;
    errno = 0;
    EXPECT_FALSE(file.Open(path));
    EXPECT_EQ(errno, error) << std::strerror(error);
  }
  failWith = 0;
  platform::InputFile file;
  EXPECT_TRUE(file.Open(path));
}
