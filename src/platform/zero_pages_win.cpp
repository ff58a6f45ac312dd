// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NUL bytes from pages that are only read: committed read-only, never written.
#include "platform/zero_pages.h"

#include <windows.h>

#include <new>

namespace platform {

ZeroPages::ZeroPages(std::size_t size) : size_(size) {
  if (size == 0) return;
  void* pages = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READONLY);
  if (pages == nullptr) throw std::bad_alloc();
  data_ = static_cast<const char*>(pages);
}

ZeroPages::~ZeroPages() {
  if (data_ != nullptr) VirtualFree(const_cast<char*>(data_), 0, MEM_RELEASE);
}

}  // namespace platform
