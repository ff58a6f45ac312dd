// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real files and folders for the Windows tests, named in UTF-8 as the program
// names them and reached through the wide (UTF-16) Windows calls.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/utf16_win.h"

namespace testsupport {

inline std::filesystem::path WidePath(const std::string& utf8) { return std::filesystem::path(platform::ToUtf16(utf8)); }
inline std::string Utf8Path(const std::filesystem::path& path) { return platform::ToUtf8(path.wstring()); }

// A new folder under the system's temporary folder, removed with everything
// in it (read-only files included) afterwards.
class WindowsTempDir {
 public:
  WindowsTempDir() {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (unsigned attempt = 0;; ++attempt) {
      path_ = base / (L"csedit-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
      if (::CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
  }
  ~WindowsTempDir() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
      ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(path_, ignored);
  }
  WindowsTempDir(const WindowsTempDir&) = delete;
  WindowsTempDir& operator=(const WindowsTempDir&) = delete;

  // The UTF-8 name of a file in the folder, with Windows separators.
  std::string file(const std::string& name) const { return Utf8Path(path_) + "\\" + name; }
  std::string folder() const { return Utf8Path(path_); }

 private:
  std::filesystem::path path_;
};

inline void WriteFileBytes(const std::string& utf8Path, const std::string& bytes) {
  std::ofstream out(WidePath(utf8Path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFileBytes(const std::string& utf8Path) {
  std::ifstream in(WidePath(utf8Path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool FileExists(const std::string& utf8Path) {
  return ::GetFileAttributesW(platform::ToUtf16(utf8Path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Holds a file open the way another program would that shares it with nobody.
class ExclusiveHold {
 public:
  explicit ExclusiveHold(const std::string& utf8Path)
      : handle_(::CreateFileW(platform::ToUtf16(utf8Path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~ExclusiveHold() {
    if (held()) ::CloseHandle(handle_);
  }
  ExclusiveHold(const ExclusiveHold&) = delete;
  ExclusiveHold& operator=(const ExclusiveHold&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

}  // namespace testsupport
