// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing files with Windows calls.
#include <windows.h>

#include <string>

#include "platform/file_io.h"
#include "platform/utf16_win.h"

namespace platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t FromHandle(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }
constexpr std::intptr_t kNoHandle = -1;  // INVALID_HANDLE_VALUE as a number

// The text up to and including the last separator: the new content is
// written beside the file, in the same folder (and so on the same volume).
std::wstring FolderPrefix(const std::wstring& path) {
  auto last = path.find_last_of(L"\\/:");
  return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

bool WriteAll(HANDLE file, const char* data, std::size_t size) {
  while (size > 0) {
    DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!::WriteFile(file, data, chunk, &written, nullptr)) return false;
    data += written;
    size -= written;
  }
  return true;
}

// A new file beside the target that nobody else may open meanwhile.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& name) {
  std::wstring prefix = FolderPrefix(target) + L".csedit-save-" + std::to_wstring(::GetCurrentProcessId()) + L"-";
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    name = prefix + std::to_wstring(::GetTickCount() + attempt) + L".tmp";
    HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    if (::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  name.clear();
  return INVALID_HANDLE_VALUE;
}

}  // namespace

InputFile::~InputFile() { Close(); }

bool InputFile::Open(const std::string& path) {
  Close();
  if (path.empty()) {
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  // Others may read meanwhile but not write.
  HANDLE file = ::CreateFileW(ToUtf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)) {
    ::CloseHandle(file);
    ::SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  handle_ = FromHandle(file);
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  return true;
}

long long InputFile::Read(char* buffer, std::size_t capacity) {
  DWORD chunk = capacity > 0x40000000u ? 0x40000000u : static_cast<DWORD>(capacity);
  DWORD got = 0;
  if (!::ReadFile(AsHandle(handle_), buffer, chunk, &got, nullptr)) return -1;
  return got;
}

void InputFile::Close() {
  if (handle_ != kNoHandle) ::CloseHandle(AsHandle(handle_));
  handle_ = kNoHandle;
}

ReplacingOutputFile::~ReplacingOutputFile() { Abort(); }

bool ReplacingOutputFile::Create(const std::string& path) {
  Abort();
  if (path.empty()) {
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  std::wstring target = ToUtf16(path);
  DWORD attributes = ::GetFileAttributesW(target.c_str());
  bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) return false;  // e.g. a missing folder
  if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    ::SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  if (exists) {
    // The file must be ours to replace: not locked by another program.
    HANDLE probe = ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    if (probe == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(probe);
  }
  target_ = path;
  std::wstring temporary;
  HANDLE file = CreateTemporary(target, temporary);
  if (file != INVALID_HANDLE_VALUE) {
    handle_ = FromHandle(file);
    temporary_ = ToUtf8(temporary);
    return true;
  }
  // The folder refuses a new file: write in place when the file allows it.
  DWORD saved = ::GetLastError();
  if (!exists) {
    ::SetLastError(saved);
    return false;
  }
  file = ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = FromHandle(file);
  temporary_.clear();
  return true;
}

bool ReplacingOutputFile::Write(const char* data, std::size_t size) {
  if (handle_ == kNoHandle) return false;
  return WriteAll(AsHandle(handle_), data, size);
}

bool ReplacingOutputFile::Commit() {
  if (handle_ == kNoHandle) return false;
  bool ok = ::CloseHandle(AsHandle(handle_)) != 0;
  handle_ = kNoHandle;
  if (temporary_.empty()) return ok;
  std::wstring target = ToUtf16(target_);
  std::wstring temporary = ToUtf16(temporary_);
  temporary_.clear();
  if (ok) {
    // ReplaceFileW keeps the old file's attributes and security; a file that
    // is not there yet is simply moved into place.
    if (::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr)) {
      return true;
    }
    if (::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
  }
  DWORD error = ::GetLastError();
  ::DeleteFileW(temporary.c_str());
  ::SetLastError(error);
  return false;
}

void ReplacingOutputFile::Abort() {
  if (handle_ != kNoHandle) ::CloseHandle(AsHandle(handle_));
  handle_ = kNoHandle;
  if (!temporary_.empty()) ::DeleteFileW(ToUtf16(temporary_).c_str());
  temporary_.clear();
}

bool IsExistingFile(const std::string& path) {
  const DWORD saved = ::GetLastError();
  const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(ToUtf16(path).c_str());
  ::SetLastError(saved);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string LastErrorDescription() {
  DWORD error = ::GetLastError();
  wchar_t* text = nullptr;
  DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0 || text == nullptr) return "System error " + std::to_string(error);
  std::wstring message(text, length);
  ::LocalFree(text);
  // The system ends its messages with a line break.
  while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ')) {
    message.pop_back();
  }
  return ToUtf8(message);
}

}  // namespace platform
