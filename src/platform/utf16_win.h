// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 and UTF-16 conversion at the Windows calls.
#include <windows.h>

#include <string>

namespace platform {

// Each conversion calls the system twice: first without a buffer to learn the length, then again
// to fill a string of that size.
inline std::wstring ToUtf16(const std::string& text) {
  // A size of zero makes the Windows call fail, so empty text is answered here.
  if (text.empty()) return {};
  int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(length, L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
  return result;
}

inline std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  // The explicit size keeps the terminating NUL out of the count: "é", one UTF-16 unit, gives 2.
  int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                     nullptr, nullptr);
  std::string result(length, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length,
                        nullptr, nullptr);
  return result;
}

}  // namespace platform
