// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Points to pixel height and back, halves rounded away from zero, and the
// fractional point size of a pixel height.
#include "core/editing/font_size.h"

#include <algorithm>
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

double PointSizeOfHeight(int height, int pixelsPerInch) {
  const double pixels = height < 0 ? -static_cast<double>(height) : 0.0;
  const int density = pixelsPerInch > 0 ? pixelsPerInch : kLogicalPixelsPerInch;
  return std::clamp(pixels * 72.0 / density, kSmallestPointSize, kLargestPointSize);
}

}  // namespace csedit
