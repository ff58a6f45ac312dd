#pragma once
// A font's size in points and its character height in pixels (negated) are two
// views of one value; both conversions round halves away from zero.
namespace csedit {

// The editor works in logical pixels: 96 per inch. Qt's high-DPI scaling maps
// them to the screen's physical density, so the sizes stay those of a 96 ppi
// screen everywhere.
inline constexpr int kLogicalPixelsPerInch = 96;

// -round(height * 72 / ppi): -15 at 96 ppi is 11 points.
int PointsFromHeight(int height, int pixelsPerInch);
// -round(points * ppi / 72): 12 points at 96 ppi is -16.
int HeightFromPoints(int points, int pixelsPerInch);

}  // namespace csedit
