// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing files with POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/file_io.h"

namespace platform {
namespace {

// Reads regular files whole or in pieces, and replaces a file by writing a temporary one beside it
// and renaming that over the target. For a save, Create resolves links and picks the temporary
// file or, failing that, the target itself; Write adds content, and Commit or Abort ends the save.
// An empty temporary name marks writing in place, and a handle of -1 marks nothing open. Failures
// leave their reason in errno, which LastErrorDescription puts into words, so it has to be asked
// before other calls change errno.
int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

// Follows symbolic links to the file that a save must replace.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  // The limit ends a circle of links, which would otherwise be followed forever.
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size() - 1);
    if (length < 0) return current;
    std::string target(buffer.data(), static_cast<std::size_t>(length));
    if (!target.empty() && target[0] == '/') {
      current = target;
    } else {
      auto slash = current.rfind('/');
      // A relative target counts from the link's own folder: /home/a/link pointing to b.cs becomes
      // /home/a/b.cs.
      current = slash == std::string::npos ? target : current.substr(0, slash + 1) + target;
    }
  }
  return current;
}

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // A write may take only part of the data, so the loop moves on by what was taken; an
    // interrupted one is repeated.
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

InputFile::~InputFile() { Close(); }

bool InputFile::Open(const std::string& path) {
  Close();
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;  // info holds nothing then
  } else if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  }
  if (error != 0) {
    ::close(fd);
    // Set after the close, which may change errno itself.
    errno = error;
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handle_ = fd;
  size_ = static_cast<std::uint64_t>(info.st_size);
  return true;
}

long long InputFile::Read(char* buffer, std::size_t capacity) {
  for (;;) {
    ssize_t got = ::read(Fd(handle_), buffer, capacity);
    if (got < 0 && errno == EINTR) continue;
    return got;
  }
}

void InputFile::Close() {
  if (handle_ >= 0) ::close(Fd(handle_));
  // Makes a second Close, such as the destructor's, do nothing; 0 is a valid descriptor and cannot
  // mean closed.
  handle_ = -1;
}

ReplacingOutputFile::~ReplacingOutputFile() { Abort(); }

bool ReplacingOutputFile::Create(const std::string& path) {
  Abort();
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  target_ = ResolveLinks(path);
  struct stat info;
  bool exists = ::stat(target_.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  // Asked of the file itself, because a rename needs only the folder's permission and would
  // replace a read-only file.
  if (exists && ::access(target_.c_str(), W_OK) != 0) return false;  // read-only file

  // In the target's own folder, since rename cannot move a file to another file system.
  std::string pattern = FolderOf(target_) + "/.csedit-save-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd >= 0) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // The new file gets the old one's permissions, or those of a new file.
    mode_t mode = 0666;
    if (exists) {
      // Keeps the permission bits and drops the file type that st_mode also holds.
      mode = info.st_mode & 07777;
    } else {
      // The mask can only be read by setting it, so it is put back at once. With a mask of 022,
      // 0666 becomes 0644.
      mode_t mask = ::umask(0);
      ::umask(mask);
      mode &= ~mask;
    }
    if (::fchmod(fd, mode) != 0) { /* keep mkstemp's 0600 */ }
    if (exists) {
      if (::fchown(fd, info.st_uid, info.st_gid) != 0) { /* not the owner: keep ours */ }
    }
    handle_ = fd;
    temporary_ = name.data();
    return true;
  }
  // The folder refuses a new file: write in place when the file allows it.
  int saved = errno;
  if (!exists) {
    errno = saved;
    return false;
  }
  fd = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  handle_ = fd;
  temporary_.clear();
  return true;
}

bool ReplacingOutputFile::Write(const char* data, std::size_t size) {
  if (handle_ < 0) return false;
  // A failure is not remembered: the caller must then call Abort, as Commit would put the partial
  // content in place.
  return WriteAll(Fd(handle_), data, size);
}

bool ReplacingOutputFile::Commit() {
  if (handle_ < 0) return false;
  int fd = Fd(handle_);
  // Closed before the rename, because close can still report a failed write and the old file must
  // then stay.
  bool ok = ::close(fd) == 0;
  handle_ = -1;
  if (temporary_.empty()) return ok;
  if (ok && ::rename(temporary_.c_str(), target_.c_str()) == 0) {
    temporary_.clear();
    return true;
  }
  ::unlink(temporary_.c_str());
  temporary_.clear();
  return false;
}

void ReplacingOutputFile::Abort() {
  if (handle_ >= 0) ::close(Fd(handle_));
  handle_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool IsExistingFile(const std::string& path) {
  // Restores errno at the end, so this check does not hide an earlier error that is still to be
  // described.
  const int saved = errno;
  struct stat info;
  const bool file = !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
  errno = saved;
  return file;
}

std::string LastErrorDescription() { return std::strerror(errno); }

}  // namespace platform
