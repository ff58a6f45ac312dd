// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// The point size, fractions kept, that draws characters `height` pixels high
// (negated): -15 at 96 ppi is 11.25 points. A height of 0 or more (reached
// with the font-minus button) draws at the smallest size and an absurd one is
// bounded, so that the font can always be laid out; a density of 0 or less
// counts as the logical one.
double PointSizeOfHeight(int height, int pixelsPerInch);
inline constexpr double kSmallestPointSize = 1.0;
inline constexpr double kLargestPointSize = 500.0;

}  // namespace csedit
