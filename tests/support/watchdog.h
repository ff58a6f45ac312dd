// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A limit on each test's time. A test still running after it is reported by
// name, with what it was waiting for, and the test program ends at once:
// a hang fails within a minute with a message, never at the runner's limit.
#include <string>

namespace testsupport {

// Names what the running test waits for while this object lives ("the
// compiler to end", "the file dialog to close"), for the watchdog's report.
class Waiting {
 public:
  explicit Waiting(std::string what);
  ~Waiting();
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

 private:
  std::string previous_;
};

}  // namespace testsupport
