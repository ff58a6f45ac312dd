// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's code page with Windows calls: the OEM code page.
#include <windows.h>

#include "platform/console_code_page.h"
#include "platform/utf16_win.h"

namespace platform {
namespace {

// The UTF-16 text in the code page's bytes, with whatever stand-ins Windows
// picks for what the code page lacks; empty when the call fails.
std::string Narrowed(const std::wstring& wide, UINT codePage) {
  int size = ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                   nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size, nullptr,
                        nullptr);
  return bytes;
}

std::wstring Widened(const std::string& bytes, UINT codePage) {
  int size = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                   nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                        size);
  return wide;
}

}  // namespace

unsigned ConsoleCodePage() { return ::GetOEMCP(); }

std::optional<std::string> ToConsoleCodePage(std::string_view utf8) {
  const UINT codePage = ConsoleCodePage();
  // Windows 10 can be set to take UTF-8 in its consoles.
  if (codePage == CP_UTF8) return std::string(utf8);
  if (utf8.empty()) return std::string();
  const std::wstring wide = ToUtf16(std::string(utf8));
  // Only bytes that read back as the same text are exact: a best-fit stand-in
  // or the default character reads back as another one. (This also holds for
  // the code pages that refuse WC_NO_BEST_FIT_CHARS.)
  std::string bytes = Narrowed(wide, codePage);
  if (bytes.empty() || Widened(bytes, codePage) != wide) return std::nullopt;
  return bytes;
}

std::string FromConsoleCodePage(std::string_view bytes) {
  const UINT codePage = ConsoleCodePage();
  if (codePage == CP_UTF8 || bytes.empty()) return std::string(bytes);
  // Every byte of an OEM code page is some character: nothing is refused.
  const int size = ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size);
  return ToUtf8(wide);
}

}  // namespace platform
