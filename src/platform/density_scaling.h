// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window follows the screen's pixel density, where the systems differ.

namespace platform {

// The rounding of the factor (dots per inch / 96) that the window is drawn at.
enum class ScaleRounding {
  ToolkitDefault,  // the toolkit's own rule
  None,            // the exact factor: 1.25 at 120, 1.5 at 144 dots per inch
};

// Windows: None. Its usual settings are 125 % and 150 %, and the window is laid
// out for 96 dots per inch to be scaled exactly once by the density (a whole
// number would draw 150 % at 200 %, too large for a laptop's screen).
// Elsewhere the toolkit's own rule is kept.
ScaleRounding DensityScaleRounding();

}  // namespace platform
