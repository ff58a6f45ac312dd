// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory that a test process cannot have, for real: the process's address
// space is limited to what it holds now and a little more, so that a load of
// a larger file fails where a user's would on a machine without the memory.
#include <sys/resource.h>

#include <cstddef>
#include <fstream>
#include <string>

namespace testsupport {

class AddressSpaceLimit {
 public:
  // AddressSanitizer reserves terabytes of address space for itself: a limit
  // would stop it, not the load.
  static bool Possible() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
  }

  explicit AddressSpaceLimit(std::size_t headroom) {
    ::getrlimit(RLIMIT_AS, &before_);
    rlimit limited = before_;
    limited.rlim_cur = static_cast<rlim_t>(AddressSpaceNow() + headroom);
    if (before_.rlim_max != RLIM_INFINITY && limited.rlim_cur > before_.rlim_max) limited.rlim_cur = before_.rlim_max;
    ::setrlimit(RLIMIT_AS, &limited);
  }
  ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &before_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  // The address space the process holds (VmSize), in bytes.
  static std::size_t AddressSpaceNow() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
      if (key == "VmSize:") {
        std::size_t kilobytes = 0;
        status >> kilobytes;
        return kilobytes * 1024;
      }
      std::getline(status, key);
    }
    return 0;
  }

  rlimit before_{};
};

}  // namespace testsupport
