// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The density scaling on Windows: the exact factor of the system's setting.
#include "platform/density_scaling.h"

namespace platform {

ScaleRounding DensityScaleRounding() { return ScaleRounding::None; }

}  // namespace platform
