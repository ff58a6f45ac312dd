// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any compiler output, however broken, gives messages whose places are sane:
// a line and column that are never negative, a column only with a line, and
// a text that is one line of the output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/toolchain/compiler_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view output(reinterpret_cast<const char*>(data), size);
  for (const csedit::CompilerMessage& message : csedit::ParseCompilerOutput(output)) {
    if (message.line < 0 || message.column < 0) std::abort();
    if (message.column > 0 && message.line == 0) std::abort();
    if (message.text.find('\n') != std::string_view::npos) std::abort();
    if (message.text.size() > output.size()) std::abort();
  }
  return 0;
}
