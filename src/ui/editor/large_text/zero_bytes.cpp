// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NUL bytes from pages that are only read: mapped, never written.
#include "ui/editor/large_text/zero_bytes.h"

#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace csedit::editor {

ZeroBytes::ZeroBytes(std::size_t size) : size_(size) {
  if (size == 0) return;
#ifdef _WIN32
  void* pages = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READONLY);
  if (pages == nullptr) throw std::bad_alloc();
#else
  void* pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Where huge pages are on offer, reading maps the huge page of zeros: a
  // read costs one fault per 2 MB instead of one per 4 KB. A mere hint.
  madvise(pages, size, MADV_HUGEPAGE);
#endif
#endif
  data_ = static_cast<const char*>(pages);
}

ZeroBytes::~ZeroBytes() {
  if (data_ == nullptr) return;
#ifdef _WIN32
  VirtualFree(const_cast<char*>(data_), 0, MEM_RELEASE);
#else
  munmap(const_cast<char*>(data_), size_);
#endif
}

}  // namespace csedit::editor
