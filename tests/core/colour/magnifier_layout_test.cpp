#include "core/colour/magnifier_layout.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

const TRect kScreen{0, 0, 1920, 1080};

TEST(MagnifierLayout, TwentyByEighteenAroundThePointer) {
  const MagnifierLayout m = LayoutMagnifier({500, 400}, kScreen, 129, 123);
  EXPECT_EQ(m.Source, (TRect{490, 391, 510, 409}));
  // The pointer's pixel is the 11th of 20 and the 10th of 18.
  EXPECT_EQ(m.Cross, (TPoint{(21 * 129) / 40, (19 * 123) / 36}));
}

TEST(MagnifierLayout, NearTheEdgesTheSourceStaysOnScreenAndTheCrossMoves) {
  const MagnifierLayout topLeft = LayoutMagnifier({2, 1}, kScreen, 129, 123);
  EXPECT_EQ(topLeft.Source, (TRect{0, 0, 20, 18}));
  EXPECT_EQ(topLeft.Cross, (TPoint{(5 * 129) / 40, (3 * 123) / 36}));
  const MagnifierLayout bottomRight = LayoutMagnifier({1919, 1079}, kScreen, 129, 123);
  EXPECT_EQ(bottomRight.Source, (TRect{1900, 1062, 1920, 1080}));
  EXPECT_EQ(bottomRight.Cross, (TPoint{(39 * 129) / 40, (35 * 123) / 36}));
  // A screen smaller than the source keeps its top-left corner.
  EXPECT_EQ(LayoutMagnifier({5, 5}, TRect{0, 0, 10, 10}, 129, 123).Source, (TRect{0, 0, 20, 18}));
}

TEST(MagnifierLayout, SizeFollowsTheControlAndZoomLevel) {
  EXPECT_EQ(LayoutMagnifier({500, 500}, kScreen, 200, 100).Source, (TRect{484, 492, 516, 508}));
  EXPECT_EQ(LayoutMagnifier({500, 500}, kScreen, 129, 123, 50).Source, (TRect{468, 470, 532, 530}));
  // A tiny control still looks at one pixel.
  EXPECT_EQ(LayoutMagnifier({500, 500}, kScreen, 3, 3).Source, (TRect{500, 500, 501, 501}));
}

}  // namespace
}  // namespace korvel
