// The density scaling on POSIX desktops: the toolkit's own rule.
#include "platform/density_scaling.h"

namespace platform {

ScaleRounding DensityScaleRounding() { return ScaleRounding::ToolkitDefault; }

}  // namespace platform
