#include "core/platform/color.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Color, ComponentsAndPacking) {
  const TColor32 c = Color32(0x12, 0x34, 0x56, 0x78);
  EXPECT_EQ(c, 0x78123456u);
  EXPECT_EQ(RedComponent(c), 0x12);
  EXPECT_EQ(GreenComponent(c), 0x34);
  EXPECT_EQ(BlueComponent(c), 0x56);
  EXPECT_EQ(AlphaComponent(c), 0x78);
}

TEST(Color, WindowsColourConversions) {
  // 0x00BBGGRR <-> 0xAARRGGBB: red and blue swap, alpha 255 one way, dropped the other.
  EXPECT_EQ(Color32(TColor{0x00563412}), 0xFF123456u);
  EXPECT_EQ(WinColor(0x7F123456u), 0x00563412);
  EXPECT_EQ(WinColor(Color32(TColor{0x00ABCDEF})), 0x00ABCDEF);
  EXPECT_EQ(RGB(1, 2, 3), 0x00030201);
}

TEST(Color, SystemColoursResolve) {
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(Color32(clWindow), 0xFFFFFFFFu);
  EXPECT_EQ(ColorToRGB(SystemColor(200)), clBlack);  // unknown index
  EXPECT_EQ(ColorToRGB(0x7F123456), 0x00123456);     // top byte cleared
}

}  // namespace
}  // namespace korvel
