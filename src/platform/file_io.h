// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reading and safe replacing of files, in UTF-8 paths.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A regular file opened for reading. Names that are not regular files
// (folders, FIFOs, devices) are refused, so reading never hangs.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool Open(const std::string& path);
  // Size known at opening (a hint: the file may still change).
  std::uint64_t Size() const { return size_; }
  // Returns bytes read, 0 at the end, -1 on an error.
  long long Read(char* buffer, std::size_t capacity);
  void Close();

 private:
  std::intptr_t handle_ = -1;
  std::uint64_t size_ = 0;
};

// Replaces a file only once all of its new content is written: the content
// goes into a new file beside it, which then takes the old one's place (the
// old file's permissions are kept; a symbolic link is written through to its
// target). Where the folder refuses a new file but the file itself may be
// written, it is written in place.
class ReplacingOutputFile {
 public:
  ReplacingOutputFile() = default;
  ~ReplacingOutputFile();
  ReplacingOutputFile(const ReplacingOutputFile&) = delete;
  ReplacingOutputFile& operator=(const ReplacingOutputFile&) = delete;

  // False when the file cannot be created or replaced (nothing has changed):
  // an empty name, a missing folder, refused access, a name that exists but is
  // not a regular file.
  bool Create(const std::string& path);
  bool Write(const char* data, std::size_t size);
  // Puts the new content in place. False when that failed (the old file stays).
  bool Commit();
  // Drops the new content; the old file stays as it was.
  void Abort();

 private:
  std::intptr_t handle_ = -1;
  std::string target_;     // the file being replaced
  std::string temporary_;  // the new content, empty when writing in place
};

// Whether something other than a folder exists under the name, following
// links; false when that cannot be told (the folder cannot be searched).
bool IsExistingFile(const std::string& path);

// The system's description of the last error of the calling thread.
std::string LastErrorDescription();

}  // namespace platform
