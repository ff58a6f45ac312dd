// The density scaling on Windows: the exact factor of the system's setting.
#include "platform/density_scaling.h"

namespace platform {

ScaleRounding DensityScaleRounding() { return ScaleRounding::None; }

}  // namespace platform
