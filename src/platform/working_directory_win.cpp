// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working directory and the executable's path with Windows calls.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/utf16_win.h"
#include "platform/working_directory.h"

namespace platform {

int ChangeDirectory(const std::string& path) {
  if (path.empty()) return ERROR_FILE_NOT_FOUND;
  if (::SetCurrentDirectoryW(ToUtf16(path).c_str())) return 0;
  return static_cast<int>(::GetLastError());
}

std::string CurrentDirectory() {
  DWORD size = ::GetCurrentDirectoryW(0, nullptr);
  std::wstring buffer(size, L'\0');
  DWORD length = ::GetCurrentDirectoryW(size, buffer.data());
  buffer.resize(length);
  return ToUtf8(buffer);
}

std::string FullPath(const std::string& name) {
  if (name.empty()) return name;
  // Also resolves names relative to a drive ("C:Hello.cs") and to the root of
  // the current drive ("\Hello.cs") the way every other Windows call would.
  std::wstring wide = ToUtf16(name);
  DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return name;
  std::wstring buffer(size, L'\0');
  DWORD length = ::GetFullPathNameW(wide.c_str(), size, buffer.data(), nullptr);
  if (length == 0 || length >= size) return name;
  buffer.resize(length);
  return ToUtf8(buffer);
}

std::string ExecutablePath() {
  // Long paths do not fit MAX_PATH: grow the buffer until the name fits.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      return ToUtf8(buffer);
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::optional<std::string> WholeCommandLine() { return ToUtf8(::GetCommandLineW()); }

}  // namespace platform
