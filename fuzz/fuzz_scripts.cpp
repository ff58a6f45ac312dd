// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file name that the script writers accept never gives a script line that a
// shell or the command interpreter would split into a second command.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/toolchain/scripts.h"

namespace {

bool HasCommandSyntax(const std::string& line, bool batch) {
  const char* special = batch ? "&|<>^%!\"\r\n()" : ";&|<>`$\"'\\\r\n(){}*?[]~#!";
  return line.find_first_of(special) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string name(reinterpret_cast<const char*>(data), size);
  if (csedit::FirstUnsafeNameByte(name) != std::string_view::npos) return 0;
  for (csedit::Mode mode : {csedit::Mode::Linux, csedit::Mode::Win}) {
    const bool batch = mode == csedit::Mode::Win;
    for (auto kind : {csedit::ProgramKind::Console, csedit::ProgramKind::Window}) {
      const std::vector<std::string> lines = csedit::ScriptLines(mode, kind, name);
      const std::vector<std::string> fixed = csedit::ScriptLines(mode, kind, "Hello.cs");
      if (lines.size() != fixed.size()) std::abort();
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only lines that carry the name may differ, and those hold no syntax.
        if (lines[i] != fixed[i] && HasCommandSyntax(lines[i], batch)) std::abort();
      }
    }
  }
  return 0;
}
