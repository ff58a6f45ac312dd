// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the toolkit is told once, in main, once the application object
// exists and before any window: the editor answers screen readers through an
// interface of its own, and the file dialogs keep no state of theirs.

namespace csedit {

void SetUpToolkit();

}  // namespace csedit
