// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long run of NUL bytes to read from, that costs no memory while it is read:
// the system's pages that were never written (on Linux all of them share one
// page of zeros; Windows gives each page when it is first read).
#include <cstddef>

namespace platform {

class ZeroPages {
 public:
  // Throws std::bad_alloc when the address space cannot be had.
  explicit ZeroPages(std::size_t size);
  ~ZeroPages();
  ZeroPages(const ZeroPages&) = delete;
  ZeroPages& operator=(const ZeroPages&) = delete;

  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace platform
