// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file form of a list of lines, as the tests expect it: every line
// followed by CR LF.
#include <string>
#include <vector>

namespace testsupport {

inline std::string FileBytesFromLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out.append(line).append("\r\n");
  return out;
}

}  // namespace testsupport
