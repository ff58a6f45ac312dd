// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working directory and the executable's path with POSIX calls.
#include <cerrno>
#include <climits>
#include <unistd.h>
#include <vector>

#include "platform/io_errors.h"
#include "platform/working_directory.h"

namespace platform {

// The directory set here is the one FullPath later puts before relative names, through
// CurrentDirectory.
int ChangeDirectory(const std::string& path) {
  if (path.empty()) return WindowsErrorFromErrno(ENOENT);
  if (::chdir(path.c_str()) == 0) return 0;
  return WindowsErrorFromErrno(errno);
}

std::string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  // ERANGE means the path did not fit; any other failure gives an empty path, and FullPath then
  // returns its name unchanged.
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string FullPath(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  std::string directory = CurrentDirectory();
  if (directory.empty()) return name;
  // The root already ends in a slash: "/" and "a.cs" give "/a.cs", not "//a.cs".
  if (directory.back() != '/') directory += '/';
  return directory + name;
}

std::string ExecutablePath() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // readlink cuts a long name silently and adds no NUL, so a completely filled buffer counts as
    // too small.
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

std::optional<std::string> WholeCommandLine() { return std::nullopt; }

}  // namespace platform
