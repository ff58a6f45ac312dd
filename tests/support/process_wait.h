// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounded waits for the programs a test starts.
#include <QTest>
#include <string>

#include "core/toolchain/process_runner.h"
#include "support/watchdog.h"

namespace testsupport {

// Long enough for a compile on a busy two-core machine.
inline constexpr int kProcessLimitMs = 45000;

// Waits, with the event loop running, until the runner's last process has
// ended; false when it had not ended within the limit.
inline bool EndsWithin(csedit::ProcessRunner& runner, const std::string& what, int limitMs = kProcessLimitMs) {
  Waiting waiting(what + " to end");
  return QTest::qWaitFor([&runner] { return !runner.Running(); }, limitMs);
}

}  // namespace testsupport
