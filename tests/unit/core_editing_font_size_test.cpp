// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Font size in points and height in pixels, with halves rounded away from zero.
#include <gtest/gtest.h>

#include "core/editing/font_size.h"

namespace {

using csedit::HeightFromPoints;
using csedit::PointsFromHeight;

// Checks the conversions between a font height in pixels and a size in points at a given density.
// The expected numbers follow points = -height * 72 / ppi, so a negative height goes with a
// positive size. The two integer conversions round, and the step tests chain them to show that
// rounding does not drift. PointSizeOfHeight is checked apart, as it keeps fractions and holds the
// size within bounds.
struct HeightCase {
  int height;
  int ppi;
  int points;
};

TEST(FontSize, PointsFromHeight) {
  // At 96 ppi, 15 pixels are 11.25 points and give 11, while 14 pixels are 10.5 and also give 11,
  // so different heights can share one size.
  const HeightCase cases[] = {
      {-15, 96, 11}, {-16, 96, 12}, {-17, 96, 13}, {-19, 96, 14}, {-14, 96, 11},
      {-2, 96, 2},   // 1.5 rounds up
      {2, 96, -2},   // -1.5 rounds away from zero
      {0, 96, 0},    {1, 96, -1},   {-20, 120, 12}, {-25, 144, 13},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointsFromHeight(c.height, c.ppi), c.points) << c.height << " at " << c.ppi;
  }
}

TEST(FontSize, HeightFromPoints) {
  // Here height is the expected result and points the input: 11 points at 96 ppi are 14.67 pixels,
  // which gives -15.
  const HeightCase cases[] = {
      {-15, 96, 11}, {-16, 96, 12}, {-17, 96, 13}, {-19, 96, 14}, {-8, 96, 6},
      {-11, 96, 8},  // 10.67
      {-3, 108, 2},  // 3.0
      {-1, 54, 1},   // 0.75
      {0, 96, 0},    {1, 96, -1},    {3, 96, -2}, {-15, 120, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HeightFromPoints(c.points, c.ppi), c.height) << c.points << " at " << c.ppi;
  }
}

TEST(FontSize, HalvesAwayFromZeroBothWays) {
  // 3 points at 48 ppi is exactly 2 pixels; 1 point at 36 is a half.
  EXPECT_EQ(HeightFromPoints(3, 48), -2);
  // Half a pixel rounds to a whole one away from zero, so a size of 1 point does not end up with
  // height 0.
  EXPECT_EQ(HeightFromPoints(1, 36), -1);
  EXPECT_EQ(HeightFromPoints(-1, 36), 1);
  EXPECT_EQ(PointsFromHeight(-1, 48), 2);  // 1.5
  EXPECT_EQ(PointsFromHeight(1, 48), -2);
}

TEST(FontSize, StepsOfOnePointFromElevenAndBack) {
  int height = -15;
  // Height -18 is skipped: 14 points are 18.67 pixels, which round to 19.
  const int upHeights[] = {-16, -17, -19};
  for (int expected : upHeights) {
    height = HeightFromPoints(PointsFromHeight(height, 96) + 1, 96);
    EXPECT_EQ(height, expected);
  }
  for (int i = 0; i < 3; ++i) height = HeightFromPoints(PointsFromHeight(height, 96) - 1, 96);
  EXPECT_EQ(height, -15);
  EXPECT_EQ(PointsFromHeight(height, 96), 11);
}

TEST(FontSize, NoBoundBelowZeroAndBack) {
  int height = -15;
  // Twenty steps down from 11 points pass through 0 to -9, which is height 12. Coming back to -15
  // shows that no size on the way is clamped or gets stuck.
  for (int i = 0; i < 20; ++i) height = HeightFromPoints(PointsFromHeight(height, 96) - 1, 96);
  EXPECT_EQ(PointsFromHeight(height, 96), -9);
  for (int i = 0; i < 20; ++i) height = HeightFromPoints(PointsFromHeight(height, 96) + 1, 96);
  EXPECT_EQ(height, -15);
}

}  // namespace

namespace {

struct PointSizeCase {
  int height;
  int ppi;
  double points;
};

TEST(FontSize, PointSizeOfHeightKeepsFractionsWithinBounds) {
  // The fraction stays: 15 pixels at 96 ppi are 11.25 points. A density of 0 gives the same result
  // as 96. Height -1 would be 0.75 and is raised to 1, as are zero and positive heights; -100000
  // would be 75000 and is cut to 500.
  const PointSizeCase cases[] = {
      {-15, 96, 11.25}, {-16, 96, 12.0}, {-20, 120, 12.0}, {-15, 0, 11.25},  // no density: the logical one
      {0, 96, 1.0},     {5, 96, 1.0},    {-1, 96, 1.0},    // at least the smallest size
      {-100000, 96, 500.0},                               // at most the largest
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(csedit::PointSizeOfHeight(c.height, c.ppi), c.points) << c.height << " at " << c.ppi;
  }
}

}  // namespace
