// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a command line given as one text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/program/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto items = csedit::SplitCommandLine(text);
  std::size_t total = 0;
  for (const auto& item : items) {
    // A double quote can never be part of an item.
    if (item.find('"') != std::string::npos) std::abort();
    total += item.size();
  }
  if (total > size) std::abort();
  return 0;
}
