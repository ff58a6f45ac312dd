// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The density scaling on POSIX desktops: the toolkit's own rule.
#include "platform/density_scaling.h"

namespace platform {

ScaleRounding DensityScaleRounding() { return ScaleRounding::ToolkitDefault; }

}  // namespace platform
