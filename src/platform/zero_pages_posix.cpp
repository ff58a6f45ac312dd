// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NUL bytes from pages that are only read: an anonymous mapping, never written.
#include "platform/zero_pages.h"

#include <sys/mman.h>

#include <new>

namespace platform {

ZeroPages::ZeroPages(std::size_t size) : size_(size) {
  if (size == 0) return;
  void* pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Where huge pages are on offer, reading maps the huge page of zeros: a
  // read costs one fault per 2 MB instead of one per 4 KB. A mere hint.
  madvise(pages, size, MADV_HUGEPAGE);
#endif
  data_ = static_cast<const char*>(pages);
}

ZeroPages::~ZeroPages() {
  if (data_ != nullptr) munmap(const_cast<char*>(data_), size_);
}

}  // namespace platform
