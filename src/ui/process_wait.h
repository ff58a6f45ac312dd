// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for an outside program on the GUI thread: the window keeps painting,
// no command of the window starts, and the user's input is handled afterwards.
#include <functional>

namespace csedit {

// Runs a local event loop until 'running' says false. Without an application
// object it sleeps between looks instead. The process runners' waiter
// (ProgramServices::waitForProcess).
void WaitKeepingWindowPainted(const std::function<bool()>& running);

}  // namespace csedit
