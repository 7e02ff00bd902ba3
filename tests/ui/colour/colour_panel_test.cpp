#include "ui/colour/colour_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/fake_prompt.h"
#include "ui/colour/clickable.h"
#include "ui/colour/magnifier.h"
#include "ui/colour/palette_view.h"

namespace korvel {
namespace {

// A stand-in for the canvas: 10 x 10 squares, red where (x / 10 + y / 10) is
// even, blue elsewhere.
class Checks : public QWidget {
 public:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int y = 0; y < height(); y += 10)
      for (int x = 0; x < width(); x += 10) p.fillRect(x, y, 10, 10, (x / 10 + y / 10) % 2 ? Qt::blue : Qt::red);
  }
};

class ColourPanelTest : public ::testing::Test {
 protected:
  ColourPanelTest() : panel(colors, prompt) {
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    canvas = new Checks;
    canvas->setFixedSize(300, 300);
    layout->addWidget(canvas);
    layout->addWidget(&panel);
    panel.SetCanvasView(canvas);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QPoint Bottomright() const { return {panel.imgGamma->width() - 1, panel.imgGamma->height() - 1}; }

  CurrentColors colors;
  test::FakePrompt prompt;
  QWidget window;
  ColourPanel panel;
  Checks* canvas = nullptr;
};

TEST_F(ColourPanelTest, StartsWithGammaPlaceholdersAndBlankMagnifier) {
  ASSERT_EQ(panel.cboPal->count(), 8);
  EXPECT_EQ(panel.cboPal->itemText(0), "Gamma");
  EXPECT_EQ(panel.cboPal->itemText(7), "OP Chart");
  EXPECT_EQ(panel.cboPal->currentIndex(), 0);
  EXPECT_EQ(panel.width(), 129);
  EXPECT_EQ(panel.imgGamma->size(), QSize(129, 156));
  EXPECT_EQ(panel.JvZoom1->size(), QSize(129, 123));
  EXPECT_EQ(panel.lblRed->text(), "R: ---");
  EXPECT_EQ(panel.lblGreen->text(), "G: ---");
  EXPECT_EQ(panel.lblBlue->text(), "B: ---");
  EXPECT_EQ(panel.lblHTML->text(), "HTML: ----");
  EXPECT_EQ(panel.Label2->text(), "X");
  EXPECT_FALSE(panel.JvZoom1->Active());
  // Gamma, stretched: black on the left, white on the right.
  const QImage shot = panel.imgGamma->grab().toImage();
  EXPECT_EQ(shot.pixel(0, 60) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(shot.pixel(128, 60) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ColourPanelTest, ClickAndReleaseOutsidePick) {
  QSignalSpy changed(&panel, &ColourPanel::ColorsChanged);
  // "Gamma": white, opaque, at the bottom right; black down the left.
  QTest::mouseClick(panel.imgGamma, Qt::LeftButton, {}, Bottomright());
  EXPECT_EQ(colors.ForeColor, 0xFFFFFFFFu);
  EXPECT_EQ(panel.pnlFore->Color(), clWhite);
  EXPECT_EQ(panel.lblHTML->text(), "HTML:#FFFFFF");
  EXPECT_EQ(changed.count(), 2);  // press and release

  // Right press at the left edge, release far outside the control.
  QTest::mousePress(panel.imgGamma, Qt::RightButton, {}, QPoint(0, 10));
  QTest::mouseRelease(panel.imgGamma, Qt::RightButton, {}, QPoint(60, 400));
  EXPECT_EQ(colors.BackColor, 0xFF000000u);
  EXPECT_EQ(panel.pnlBack->Color(), clBlack);
  EXPECT_EQ(colors.ForeColor, 0xFFFFFFFFu);
  EXPECT_EQ(changed.count(), 3);
}

TEST_F(ColourPanelTest, HoverShowsThePaletteReadoutAndTheCanvasReadoutKeepsHtml) {
  panel.cboPal->setCurrentIndex(2);  // "Web": white cell at the top left
  QTest::mouseMove(panel.imgGamma, QPoint(5, 5));
  EXPECT_EQ(panel.lblRed->text(), "R :255");
  EXPECT_EQ(panel.lblGreen->text(), "G :255");
  EXPECT_EQ(panel.lblBlue->text(), "B :255");
  EXPECT_EQ(panel.lblHTML->text(), "HTML:#FFFFFF");
  EXPECT_EQ(panel.pbMouseOver->Color(), clWhite);
  panel.ShowCanvasReadout(Color32(12, 0, 7, 0));
  EXPECT_EQ(panel.lblRed->text(), "R:12");
  EXPECT_EQ(panel.lblGreen->text(), "G:0");
  EXPECT_EQ(panel.lblBlue->text(), "B:7");
  EXPECT_EQ(panel.pbMouseOver->Color(), RGB(12, 0, 7));
  EXPECT_EQ(panel.lblHTML->text(), "HTML:#FFFFFF");
}

TEST_F(ColourPanelTest, SwapLabelSwatchesAndTheirDialog) {
  colors = {0x00FF0000, 0x800000FF};
  panel.RefreshSwatches();
  EXPECT_EQ(panel.pnlFore->Color(), RGB(255, 0, 0));
  QTest::mouseClick(panel.Label2, Qt::LeftButton);
  EXPECT_EQ(colors.ForeColor, 0x800000FFu);
  EXPECT_EQ(panel.pnlFore->Color(), RGB(0, 0, 255));
  EXPECT_EQ(panel.pnlBack->Color(), RGB(255, 0, 0));
  QTest::mouseClick(panel.Label2, Qt::LeftButton);
  EXPECT_EQ(colors.ForeColor, 0x00FF0000u);
  EXPECT_EQ(colors.BackColor, 0x800000FFu);

  prompt.colors = {TColor{RGB(0, 128, 0)}};
  QTest::mouseClick(panel.pnlBack, Qt::LeftButton, {}, QPoint(15, 15));
  EXPECT_EQ(colors.BackColor, 0xFF008000u);
  EXPECT_EQ(panel.pnlBack->Color(), RGB(0, 128, 0));
  EXPECT_EQ(panel.lblHTML->text(), "HTML:#008000");
  // Cancelled (no more answers): nothing changes.
  QTest::mouseClick(panel.pnlFore, Qt::LeftButton, {}, QPoint(15, 15));
  EXPECT_EQ(colors.ForeColor, 0x00FF0000u);
}

TEST_F(ColourPanelTest, HtmlLabelClickShowsTheCodeAndCopiesIt) {
  QTest::mouseClick(panel.lblHTML, Qt::LeftButton);
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0], " ----");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), " ----");
  panel.cboPal->setCurrentIndex(2);
  // Cell 35 of "Web" is pure red: column 3, row 2 of 11-pixel cells.
  panel.imgGammaMouseDown(TMouseButton::mbLeft, {(3 * 11 + 6) * 129 / 177, (2 * 11 + 6) * 156 / 155});
  QTest::mouseClick(panel.lblHTML, Qt::LeftButton);
  EXPECT_EQ(prompt.messages.back(), "#FF0000");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "#FF0000");
}

TEST_F(ColourPanelTest, MagnifierEnlargesAroundThePointerWithACrosshair) {
  // Pointer on the corner where four squares meet: red at the top left.
  const QPoint pointer = canvas->mapToGlobal(QPoint(100, 100));
  panel.SetMagnifierActive(true);
  ASSERT_TRUE(panel.JvZoom1->Active());
  panel.JvZoom1->Refresh(pointer);
  const QImage shot = panel.JvZoom1->grab().toImage();
  // 20 x 18 pixels over 129 x 123: the pointer's pixel is the 11th across
  // and 10th down, so red (above-left) ends just before x 64 and y 61.
  EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot.pixel(120, 5) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(shot.pixel(5, 115) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(shot.pixel(120, 115) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot.pixel(62, 5) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot.pixel(66, 5) & 0xFFFFFF, 0x0000FFu);
  // The crosshair, 20 pixels each way, centred on the pointer's pixel (67, 64).
  EXPECT_EQ(shot.pixel(67, 64) & 0xFFFFFF, 0u);
  EXPECT_EQ(shot.pixel(58, 64) & 0xFFFFFF, 0u);
  EXPECT_EQ(shot.pixel(76, 64) & 0xFFFFFF, 0u);
  EXPECT_EQ(shot.pixel(67, 55) & 0xFFFFFF, 0u);
  EXPECT_NE(shot.pixel(55, 64) & 0xFFFFFF, 0u);
  EXPECT_NE(shot.pixel(68, 70) & 0xFFFFFF, 0u);

  panel.SetMagnifierActive(false);
  const QImage blank = panel.JvZoom1->grab().toImage();
  const QRgb background = panel.JvZoom1->palette().window().color().rgb();
  EXPECT_EQ(blank.pixel(5, 5), background);
  EXPECT_EQ(blank.pixel(67, 64), background);
}

TEST_F(ColourPanelTest, MagnifierFollowsThePointerOnItsTimer) {
  // (70, 67) of the magnifier shows the pixel under the pointer, off the crosshair.
  QCursor::setPos(canvas->mapToGlobal(QPoint(55, 55)));  // a red square
  panel.SetMagnifierActive(true);
  EXPECT_EQ(panel.JvZoom1->grab().toImage().pixel(70, 67) & 0xFFFFFF, 0xFF0000u);
  const QPoint blue = canvas->mapToGlobal(QPoint(65, 55));
  QCursor::setPos(blue);
  if (QCursor::pos() != blue) GTEST_SKIP() << "this platform cannot move the pointer";
  QTest::qWait(3 * Magnifier::kIntervalMs);
  EXPECT_EQ(panel.JvZoom1->grab().toImage().pixel(70, 67) & 0xFFFFFF, 0x0000FFu);
  panel.SetMagnifierActive(false);
}

TEST_F(ColourPanelTest, PaletteChangeMovesTheFocusToTheCanvas) {
  canvas->setFocusPolicy(Qt::StrongFocus);
  panel.cboPal->setFocus();
  panel.cboPal->setCurrentIndex(3);
  EXPECT_EQ(panel.imgGamma->grab().toImage().pixel(64, 78) & 0xFFFFFF, 0xFFFFFFu);  // the cube's white middle
  EXPECT_EQ(QApplication::focusWidget(), canvas);
}

}  // namespace
}  // namespace korvel
