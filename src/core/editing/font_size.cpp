// Points to pixel height and back, halves rounded away from zero.
#include "core/editing/font_size.h"

#include <cstdlib>

namespace csedit {
namespace {

// numerator / denominator to the nearest whole number, halves away from zero
// (denominator > 0).
long long RoundedQuotient(long long numerator, long long denominator) {
  long long magnitude = (std::llabs(numerator) * 2 + denominator) / (2 * denominator);
  return numerator < 0 ? -magnitude : magnitude;
}

}  // namespace

int PointsFromHeight(int height, int pixelsPerInch) {
  return static_cast<int>(-RoundedQuotient(static_cast<long long>(height) * 72, pixelsPerInch));
}

int HeightFromPoints(int points, int pixelsPerInch) {
  return static_cast<int>(-RoundedQuotient(static_cast<long long>(points) * pixelsPerInch, 72));
}

}  // namespace csedit
