/*
 * Drives a real ImgView through Qt mouse, wheel and paint events and checks what its listener
 * receives and what its viewport shows. Recorder stores each callback as a name and a point in two
 * vectors kept the same length, so a test can read event i and point i together. The fixture shows
 * a 100 x 100 image in a 600 x 500 view, and the tests check centring, the mapping from viewport
 * to image points at several scales, the wheel's zoom limits, scrolling, the end of a drag that
 * leaves the view, and that each drawn pixel is the one ViewportToImage names. One test also
 * checks the tool cursor pictures and hot spots.
 */
#include "ui/canvas/img_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "core/canvas/tool_cursor.h"
#include "ui/canvas/tool_cursors.h"

namespace korvel {
namespace {

struct Recorder : ImgViewListener {
  std::vector<std::string> events;
  std::vector<TPoint> points;
  void imgViewMouseDown(MouseButton b, Qt::KeyboardModifiers, TPoint p) override {
    events.push_back(b == MouseButton::Right ? "down-right" : "down");
    points.push_back(p);
  }
  void imgViewMouseMove(Qt::KeyboardModifiers, TPoint p) override {
    events.push_back("move");
    points.push_back(p);
  }
  void imgViewMouseUp(MouseButton, Qt::KeyboardModifiers, TPoint p) override {
    events.push_back("up");
    points.push_back(p);
  }
  // Enter and leave carry no point; keep the two lists aligned.
  void imgViewMouseEnter() override {
    events.push_back("enter");
    points.push_back({-99999, -99999});
  }
  void imgViewMouseLeave() override {
    events.push_back("leave");
    points.push_back({-99999, -99999});
  }
};

class ImgViewTest : public ::testing::Test {
 protected:
  ImgViewTest() : view(image) {
    image.SetSize(100, 100);
    image.Clear(0x00FF0000u);  // alpha 0: still drawn opaque
    // The view is built before the image has a size, so this call is what makes it take up 100 x
    // 100. The expected rectangle below depends on it.
    view.ImageChanged();
    view.resize(600, 500);
    view.show();
    view.SetListener(&recorder);
  }
  // image must be declared before view: members are built in declaration order, and view is built
  // from image.
  TBitmap32 image;
  ImgView view;
  Recorder recorder;
};

TEST_F(ImgViewTest, SmallImageIsCentredOverTheCheckerboardAndDrawnOpaque) {
  const QImage shot = view.viewport()->grab().toImage();
  const TRect r = view.ImageRect();
  // Centring in 600 x 500: left (600 - 100) / 2 = 250, top (500 - 100) / 2 = 200. Right and Bottom
  // are one past the last image pixel.
  EXPECT_EQ(r, (TRect{250, 200, 350, 300}));
  // x 0 and x 8 lie on checkerboard squares of different shades.
  EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0x808080u);
  EXPECT_EQ(shot.pixel(8, 0) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(shot.pixel(r.Left, r.Top) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot.pixel(r.Right - 1, r.Bottom - 1) & 0xFFFFFF, 0xFF0000u);
  // Right and Bottom are outside the image, so the pixel there is background.
  EXPECT_NE(shot.pixel(r.Right, r.Bottom) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ImgViewTest, RealMouseEventsArriveAsImagePointsAtScaleFour) {
  view.SetScale(4.0f);
  const TRect r = view.ImageRect();  // 400 x 400, centred in 600 x 500
  ASSERT_EQ(r.Width(), 400);
  QWidget* vp = view.viewport();
  // Offset (9, 13) at scale 4 gives 9 / 4 and 13 / 4, which arrive as image point (2, 3).
  QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 9, r.Top + 13));
  // Offsets -1 and -4 divided by 4 give -0.25 and -1, expected as (0, -1). Points outside the
  // image are passed on, not clamped to it.
  QTest::mouseMove(vp, QPoint(r.Left - 1, r.Top - 4));
  // Offset (400, 400) gives (100, 100), one past the last pixel. The button differs from the press
  // button, but Recorder does not keep it for up events.
  QTest::mouseRelease(vp, Qt::RightButton, Qt::NoModifier, QPoint(r.Right, r.Bottom));
  ASSERT_GE(recorder.points.size(), 3u);
  EXPECT_EQ(recorder.points[1], (TPoint{2, 3}));  // after the enter
  EXPECT_EQ(recorder.points.back(), (TPoint{100, 100}));
  // The move is searched for rather than indexed, because the test does not fix how many events
  // come before it.
  bool sawMove = false;
  for (std::size_t i = 0; i < recorder.events.size(); ++i)
    if (recorder.events[i] == "move" && recorder.points[i] == TPoint{0, -1}) sawMove = true;
  EXPECT_TRUE(sawMove) << testing::PrintToString(recorder.events);
}

TEST_F(ImgViewTest, WheelTowardTheUserZoomsInAwayZoomsOut) {
  auto wheel = [&](int dy, Qt::KeyboardModifiers shift = Qt::NoModifier) {
    // Qt hands a wheel turned with Alt held as a horizontal one.
    const QPoint delta = shift.testFlag(Qt::AltModifier) ? QPoint(dy, 0) : QPoint(0, dy);
    // The event is sent to the viewport at viewport point (10, 10) with a zero pixel delta, so
    // only the angle delta counts.
    QWheelEvent e(QPointF(10, 10), view.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), delta, Qt::NoButton,
                  shift, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &e);
  };
  // The shift state plays no part.
  wheel(-120, Qt::AltModifier);
  // One step toward the user takes 1.0 to 1.1, and one step away brings it back to 1.0.
  EXPECT_NEAR(view.Scale(), 1.1f, 1e-6f);
  wheel(120, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
  EXPECT_NEAR(view.Scale(), 1.0f, 1e-6f);
  view.btnActualSizeClick();
  for (int i = 0; i < 32; ++i) wheel(-120);
  // 1.1 to the 32nd power is about 21.1, so the wheel stops at exactly 20.
  EXPECT_EQ(view.Scale(), 20.0f);
  view.btnZoomInClick();
  // The zoom-in button goes past the 20 that the wheel stops at.
  EXPECT_GT(view.Scale(), 20.0f);
  view.btnActualSizeClick();
  for (int i = 0; i < 20; ++i) wheel(120);
  // 1 / 1.1 to the 17th power is about 0.198, already below 0.2, so twenty steps out end at the
  // 0.2 floor.
  EXPECT_EQ(view.Scale(), 0.2f);
  // A large zoomed image scrolls instead of centring.
  view.SetScale(10.0f);
  // At scale 10 the image is 1000 wide, more than the 600 viewport, so there is room to scroll.
  EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
  view.horizontalScrollBar()->setValue(30);
  // Scrolling 30 to the right moves the image's left edge to -30 in viewport coordinates.
  EXPECT_EQ(view.ImageRect().Left, -30);
}

TEST(ToolCursors, PicturesAreThirtyTwoSquareWithTheirHotSpots) {
  // Each listed tool gets a cursor number of at least 110, whose picture is 32 x 32 with the hot
  // spot that CursorHotSpot gives.
  for (int tool : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19}) {
    const int number = CursorNumberForTool(tool);
    ASSERT_GE(number, 110) << tool;
    const QCursor c = ToolCursor(number);
    EXPECT_EQ(c.pixmap().size(), QSize(32, 32)) << tool;
    EXPECT_EQ(c.hotSpot(), QPoint(CursorHotSpot(number).X, CursorHotSpot(number).Y)) << tool;
  }
  // These tools map to numbers for which ToolCursor gives the plain arrow shape.
  for (int tool : {0, 3, 14}) EXPECT_EQ(ToolCursor(CursorNumberForTool(tool)).shape(), Qt::ArrowCursor);
  EXPECT_EQ(ToolCursor(119).hotSpot(), QPoint(1, 17));
  EXPECT_EQ(ToolCursor(111).hotSpot(), QPoint(0, 31));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST(ImgViewLeave, ADragOutOfTheViewEndsWithALeaveAndNoLateEvents) {
  TBitmap32 image(50, 50);
  ImgView view(image);
  view.resize(200, 200);
  view.show();
  Recorder recorder;
  view.SetListener(&recorder);
  QWidget* vp = view.viewport();
  QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  QTest::mouseMove(vp, QPoint(110, 100));
  // The move to (-20, 100) shows up as the leave. After it, neither the later move nor the release
  // reaches the listener, even with the button still held.
  QTest::mouseMove(vp, QPoint(-20, 100));  // out, button still held
  QTest::mouseMove(vp, QPoint(-30, 100));
  QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(-30, 100));
  const std::vector<std::string> expected = {"enter", "down", "move", "leave"};
  EXPECT_EQ(recorder.events, expected);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Every image pixel differs from its neighbours, so a screen pixel tells
// which image pixel it shows.
TBitmap32 NumberedImage(int w, int h) {
  TBitmap32 image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, 0xFF000000u | (static_cast<TColor32>(x) << 8) | y);
  return image;
}

TEST(ImgViewDrawing, TheShownPixelIsTheOneThePointerAddresses) {
  const TBitmap32 image = NumberedImage(100, 90);
  ImgView view(image);
  view.resize(600, 500);
  view.show();
  // The scales include fractions and one below 1, where drawing skips or repeats image pixels
  // unevenly.
  for (float scale : {1.1f, 2.5f, 3.0f, 0.7f}) {
    view.SetScale(scale);
    const QImage shot = view.viewport()->grab().toImage();
    const TRect r = view.ImageRect();
    int wrong = 0;
    // Every viewport pixel inside ImageRect is compared, alpha masked off, with the image pixel
    // that ViewportToImage names, and mismatches are counted.
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const TPoint p = view.ViewportToImage({x, y});
        if ((shot.pixel(x, y) & 0xFFFFFF) != (image.Pixel(p.X, p.Y) & 0xFFFFFF)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "scale " << scale;
  }
}

TEST(ImgViewDrawing, AFractionalPointerPositionAddressesThePixelItLiesIn) {
  TBitmap32 image(100, 100);
  ImgView view(image);
  view.resize(600, 500);
  view.show();
  Recorder recorder;
  view.SetListener(&recorder);
  const TRect r = view.ImageRect();
  const QPointF local(r.Left + 9.75, r.Top + 13.75);
  // The event is built directly because QTest's mouse helpers take only whole QPoint positions.
  QMouseEvent press(QEvent::MouseButtonPress, local, view.viewport()->mapToGlobal(local), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &press);
  ASSERT_FALSE(recorder.points.empty());
  // At scale 1 the offset (9.75, 13.75) gives (9, 13): the fraction is dropped, not rounded up to
  // (10, 14).
  EXPECT_EQ(recorder.points.back(), (TPoint{9, 13}));
}

}  // namespace
}  // namespace korvel
