/*
 * Drives the paint window end to end with real Qt mouse and key events. A FakePrompt answers every
 * dialog, and a temporary folder serves as the program folder, so settings and size files land
 * there. Each fixture test builds a fresh window in SetUp and calls Start before using it. The
 * tests then check the document's pixels, file name, modified flag and undo index after commands,
 * along with what the prompt was asked. Separate blocks cover a window that was never started,
 * progress during long work and colour settings saved on close.
 */
#include "ui/app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/formats/bmp.h"
#include "core/formats/png.h"
#include "core/platform/program_paths.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"
#include "ui/paint/new_image_dialog.h"

namespace korvel {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the current test, so tests never see each other's files.
    dir = test::TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The program folder must point at the test folder before the window is built.
    SetProgramFilesDir(dir.string());
    window = std::make_unique<TfrmKorvelPaint>(&prompt);
  }
  void TearDown() override {
    // The window is destroyed first, while the program folder still points at the test folder.
    window.reset();
    SetProgramFilesDir("");
  }
  void Start(const QStringList& args = {}) {
    window->FormCreate(args);
    window->resize(900, 700);
    window->show();
  }
  // Writes a noise PNG into the test folder and returns its path.
  std::string WriteSamplePng(const std::string& name, int w, int h) {
    TBitmap32 image = test::NoiseImage(w, h);
    image.ResetAlpha();
    const std::string path = (dir / name).string();
    SavePngFile(path, image);
    return path;
  }
  // A real drag on the canvas from image point a to b.
  void Drag(TPoint a, TPoint b, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* vp = window->imgView->viewport();
    // The offset takes no zoom into account, so image points map one to one only while the view is
    // unzoomed.
    const TRect r = window->imgView->ImageRect();
    const QPoint pa(r.Left + a.X, r.Top + a.Y), pb(r.Left + b.X, r.Top + b.Y);
    QTest::mousePress(vp, button, Qt::NoModifier, pa);
    // A move halfway along gives the tool at least one intermediate point before the end.
    QTest::mouseMove(vp, (pa + pb) / 2);
    QTest::mouseMove(vp, pb);
    QTest::mouseRelease(vp, button, Qt::NoModifier, pb);
  }

  std::filesystem::path dir;
  test::FakePrompt prompt;
  std::unique_ptr<TfrmKorvelPaint> window;
};

TEST_F(MainWindowTest, StartsWithAWhiteUnmodifiedImageAndClosesWithoutAsking) {
  Start();
  const Document& doc = window->Doc();
  EXPECT_EQ(doc.Image().Width(), 640);
  EXPECT_EQ(doc.Image().Height(), 480);
  EXPECT_EQ(test::CountPixels(doc.Image(), 0xFFFFFFFFu), 640 * 480);
  EXPECT_FALSE(doc.Modified);
  EXPECT_EQ(window->windowTitle(), "Korvel Paint");
  EXPECT_TRUE(window->nbMain->isHidden());
  // An unmodified document closes without any question.
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(MainWindowTest, AFileOnTheCommandLineOpensAndBecomesTheHistorysBase) {
  const std::string path = WriteSamplePng("start.png", 30, 20);
  Start({QString::fromStdString(path)});
  EXPECT_EQ(window->Doc().Image().Width(), 30);
  EXPECT_EQ(window->windowTitle(), "start.png - Korvel Paint");
  EXPECT_EQ(window->ApplicationTitle(), "start.png");
  EXPECT_TRUE(window->Doc().FileName.empty());  // this route sets no file name
  const TBitmap32 opened = window->Doc().Image();
  // The opened image is the undo base, so undo has nothing earlier to go back to.
  window->Undo1Click();
  EXPECT_TRUE(test::SamePixels(window->Doc().Image(), opened));
}

TEST_F(MainWindowTest, ClosingAModifiedDocumentFollowsTheAnswer) {
  Start();
  window->Doc().Modified = true;
  // Cancel keeps the window open.
  prompt.answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  // Yes, then Save As cancelled: the changes are kept, the window stays.
  prompt.answers = {PromptAnswer::Yes};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->Doc().Modified);
  // Yes and a name: saved, then closed.
  prompt.answers = {PromptAnswer::Yes};
  prompt.fileNames = {(dir / "saved.png").string()};
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(std::filesystem::exists(dir / "saved.png"));
  // There is one question per close attempt.
  EXPECT_EQ(prompt.asked.size(), 3u);
  EXPECT_EQ(prompt.asked[0], "Quorin: File is unsaved.  Do you wish to save?");
}

TEST_F(MainWindowTest, NewMakesABlankImageFromTheDialog) {
  Start();
  window->SelectTool(ToolCode::Pen);
  window->Doc().FileName = "/somewhere/old.png";
  // RunModal is replaced so that the dialog is filled in and accepted without being shown.
  window->RunModal = [](QDialog& d) {
    auto& dialog = dynamic_cast<TfrmNewImage&>(d);
    dialog.seWidth->setValue(33);
    dialog.seHeight->setValue(22);
    return int(QDialog::Accepted);
  };
  window->btnNewClick();
  const Document& doc = window->Doc();
  EXPECT_EQ(doc.Image().Width(), 33);
  EXPECT_EQ(doc.Image().Height(), 22);
  EXPECT_EQ(doc.Image().Pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_TRUE(doc.FileName.empty());
  EXPECT_FALSE(doc.Modified);
  EXPECT_EQ(doc.UndoIndex(), 0);
  // New resets the tool to Cursor.
  EXPECT_EQ(window->Controller().CurrentTool, ToolCode::Cursor);
  EXPECT_TRUE(window->Action("btnCursor")->isChecked());  // the tool bar says so too
  // New writes a size file, named after the stem of the executable, into the program folder.
  EXPECT_TRUE(std::filesystem::exists(dir / (std::filesystem::path(ExecutablePath()).stem().string() + ".SizePre")));

  // Cancelled at the prompt or in the dialog: nothing changes.
  window->Doc().Modified = true;
  // Cancel at the save question stops New before the dialog appears.
  prompt.answers = {PromptAnswer::Cancel};
  window->btnNewClick();
  window->RunModal = [](QDialog&) { return int(QDialog::Rejected); };
  // No skips saving, and the rejected dialog then leaves the image as it was.
  prompt.answers = {PromptAnswer::No};
  window->btnNewClick();
  EXPECT_EQ(window->Doc().Image().Width(), 33);
  EXPECT_TRUE(window->Doc().Modified);
}

TEST_F(MainWindowTest, OpenSaveAndSaveAsRoutes) {
  Start();
  const std::string a = WriteSamplePng("a.png", 12, 8);
  prompt.fileNames = {a};
  window->btnOpenClick();
  EXPECT_EQ(window->Doc().FileName, a);
  EXPECT_EQ(window->Doc().Image().Width(), 12);
  // The recorded title shows which file dialog was opened.
  EXPECT_EQ(prompt.fileTitles.back(), "Load Image");

  // An unknown extension: "Oops", no file, nothing else changes.
  prompt.fileNames = {(dir / "picture.gif").string()};
  EXPECT_FALSE(window->btnSaveAsClick());
  EXPECT_EQ(prompt.messages.back(), "Oops");
  EXPECT_FALSE(std::filesystem::exists(dir / "picture.gif"));
  EXPECT_EQ(window->Doc().FileName, a);
  EXPECT_EQ(prompt.fileTitles.back(), "Save Image");

  // Save As a BMP, then Save writes there again.
  const std::string b = (dir / "b.bmp").string();
  prompt.fileNames = {b};
  // An opaque pixel, used to check that the BMP keeps the alpha byte.
  window->Doc().Image().SetPixel(0, 0, 0xFF123456u);
  window->Doc().Modified = true;
  EXPECT_TRUE(window->btnSaveAsClick());
  EXPECT_EQ(window->Doc().FileName, b);
  EXPECT_FALSE(window->Doc().Modified);
  EXPECT_EQ(window->windowTitle(), "b.bmp - Korvel Paint");
  TBitmap32 written;
  LoadBmpFile(b, written);
  EXPECT_EQ(written.Pixel(0, 0), 0xFF123456u);
  window->Doc().Image().SetPixel(1, 0, 0xFF654321u);
  // No name is queued, so Save must reuse FileName without asking.
  EXPECT_TRUE(window->btnSaveClick());
  LoadBmpFile(b, written);
  EXPECT_EQ(written.Pixel(1, 0), 0xFF654321u);

  // A damaged file: an error box, and the document stays as it was.
  std::ofstream(dir / "bad.png", std::ios::binary) << "not a png";
  prompt.fileNames = {(dir / "bad.png").string()};
  window->btnOpenClick();
  EXPECT_FALSE(prompt.errors.empty());
  EXPECT_EQ(window->Doc().FileName, b);
  EXPECT_EQ(window->Doc().Image().Pixel(1, 0), 0xFF654321u);
}

TEST_F(MainWindowTest, StrokesThroughTheViewDrawAndRecordHistory) {
  Start();
  window->SelectTool(ToolCode::Pen);
  Drag({10, 10}, {30, 10});
  Document& doc = window->Doc();
  EXPECT_EQ(doc.Image().Pixel(10, 10), 0x00000000u);  // ForeColor black, canvas alpha 0
  EXPECT_EQ(doc.Image().Pixel(20, 10), 0x00000000u);
  // A whole stroke is one undo step, however many mouse moves it has.
  EXPECT_EQ(doc.UndoIndex(), 1);
  EXPECT_TRUE(doc.Modified);

  // Outlines blend by the colour's alpha: an opaque black this time.
  window->Colors().ForeColor = 0xFF000000u;
  window->SelectTool(ToolCode::Rectangle);
  // With fill unchecked, the rectangle is drawn as an outline only.
  window->chkFill->setChecked(false);
  Drag({40, 40}, {60, 50});
  EXPECT_EQ(doc.UndoIndex(), 2);
  EXPECT_EQ(doc.Image().Pixel(40, 40), 0xFF000000u);
  EXPECT_EQ(doc.Image().Pixel(50, 45), 0xFFFFFFFFu);  // outline only, rubber band gone

  // Airbrush shows nbMain, and Line hides it again.
  window->SelectTool(ToolCode::Airbrush);
  EXPECT_FALSE(window->nbMain->isHidden());
  window->SelectTool(ToolCode::Line);
  EXPECT_TRUE(window->nbMain->isHidden());
  // Two undos remove the rectangle and then the stroke.
  window->Undo1Click();
  window->Undo1Click();
  EXPECT_EQ(doc.Image().Pixel(20, 10), 0xFFFFFFFFu);
}

TEST_F(MainWindowTest, CopyAndPasteRoundTripThroughTheClipboard) {
  Start();
  Document& doc = window->Doc();
  doc.Image().Assign(test::NoiseImage(17, 9));
  window->Copy1Click();
  // Shrinking the image first shows that Paste takes its size from the clipboard.
  doc.Image().SetSize(2, 2);
  window->Paste1Click();
  EXPECT_TRUE(test::SamePixels(doc.Image(), test::NoiseImage(17, 9)));
  window->Undo1Click();  // Paste is an edit
  EXPECT_EQ(doc.Image().Width(), 640);

  // Copy Area dragged from beyond the bottom right to beyond the top left
  // copies the whole image, all four bytes.
  doc.Image().Assign(test::NoiseImage(17, 9));
  // The repaint lets the image rect used by Drag reflect the 17 x 9 image.
  window->RepaintView();
  window->SelectTool(ToolCode::CopyArea);
  Drag({20, 12}, {-3, -2});
  doc.Image().SetSize(2, 2);
  window->Paste1Click();
  EXPECT_TRUE(test::SamePixels(doc.Image(), test::NoiseImage(17, 9)));
}

TEST_F(MainWindowTest, ImmediateCommandsChangeTheImageAndPushOnce) {
  Start();
  Document& doc = window->Doc();
  doc.Image().Assign(test::NoiseImage(3, 2));
  // The noise image becomes the undo base, so the first command gives index 1.
  doc.SetUndoBase(doc.Image());
  window->Action("N90Degrees1Click")->trigger();
  // Rotating 3 x 2 by 90 degrees gives width 2.
  EXPECT_EQ(doc.Image().Width(), 2);
  EXPECT_EQ(doc.UndoIndex(), 1);
  window->Colors().BackColor = 0x12345678u;
  window->Action("Right1Click")->trigger();
  // The pixel at (0, 0) then holds BackColor, alpha included.
  EXPECT_EQ(doc.Image().Pixel(0, 0), 0x12345678u);
  window->Action("Invert1Click")->trigger();
  // Invert flips all 32 bits, the alpha byte as well.
  EXPECT_EQ(doc.Image().Pixel(0, 0), ~0x12345678u);
  // Three commands gave three undo steps.
  EXPECT_EQ(doc.UndoIndex(), 3);
}

TEST_F(MainWindowTest, ShortcutsAreUniqueAndFollowTheCommandTable) {
  Start();
  EXPECT_EQ(window->Action("btnOpenClick")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(window->Action("Redo1Click")->shortcut(), QKeySequence("Shift+Ctrl+Z"));
  EXPECT_EQ(window->Action("ZoomIn1Click")->shortcut(), QKeySequence("Ctrl+I"));
  EXPECT_EQ(window->Action("N1801Click")->shortcut(), QKeySequence("Ctrl+Alt+R"));
  std::set<QString> seen;
  for (QAction* a : window->findChildren<QAction*>()) {
    if (a->shortcut().isEmpty()) continue;
    // No two actions may share a shortcut.
    EXPECT_TRUE(seen.insert(a->shortcut().toString()).second) << a->shortcut().toString().toStdString();
  }
  // Ctrl+I zooms in through the key, not only the menu.
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window->imgView, Qt::Key_I, Qt::ControlModifier);
  EXPECT_GT(window->imgView->Scale(), 1.0f);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST(MainWindowCommands, CommandsOfLaterFeaturesArePresentAndDisabled) {
  test::FakePrompt prompt;
  // The window is never started, because the commands only need to exist.
  TfrmKorvelPaint window(&prompt);
  // Names with the menu: and tb: prefixes must resolve too and be disabled like the plain
  // commands.
  for (const char* name : {"Print1Click", "PrintSetup1Click", "SetasTiled1Click", "ColorRotate1Click", "RGB1Click",
                           "Contrast1Click", "Darkness1Click", "ToolButton13Click", "Buttonize1Click",
                           "Convolve5x51Click", "btnHelpClick", "btnAboutClick", "ToolButton15", "menu:ToolButton15",
                           "tb:btnHelpClick"}) {
    QAction* a = window.Action(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_FALSE(a->isEnabled()) << name;
  }
  for (const char* name : {"btnNewClick", "Invert1Click", "Up1Click", "btnPen", "tb:btnSaveClick"}) {
    ASSERT_NE(window.Action(name), nullptr) << name;
    EXPECT_TRUE(window.Action(name)->isEnabled()) << name;
  }
}

}  // namespace
}  // namespace korvel

#include <QProgressDialog>
#include <QTimer>
#include <thread>

namespace korvel {
namespace {

TEST_F(MainWindowTest, LongFileWorkShowsProgressAndKeepsRepainting) {
  Start();
  bool dialogSeen = false;
  int paints = 0;
  QObject::connect(window->imgView, &ImgView::Painted, [&] { ++paints; });
  // At 700 ms the roughly 900 ms of work is still running, so a visible dialog at that moment
  // shows that progress is on screen.
  QTimer::singleShot(700, [&] {
    for (auto* d : window->findChildren<QProgressDialog*>()) dialogSeen |= d->isVisible();
  });
  // This repaint is counted only if events are handled while the work runs.
  QTimer::singleShot(100, [&] { window->imgView->viewport()->update(); });
  window->RunWithProgress("Saving big.png", [](const ProgressCallback& progress) {
    for (int i = 1; i <= 10; ++i) {
      // Ten steps of 90 ms each, about 900 ms in all.
      std::this_thread::sleep_for(std::chrono::milliseconds(90));
      progress(i / 10.0);
    }
  });
  EXPECT_TRUE(dialogSeen);
  EXPECT_GT(paints, 0);
  // Errors of the work come back to the caller.
  EXPECT_THROW(window->RunWithProgress("x", [](const ProgressCallback&) { throw std::runtime_error("disk full"); }),
               std::runtime_error);
  // Quick work shows no dialog.
  window->RunWithProgress("quick", [](const ProgressCallback& p) { p(1.0); });
  // Work that finishes at once leaves every progress dialog hidden.
  for (auto* d : window->findChildren<QProgressDialog*>()) EXPECT_FALSE(d->isVisible());
}

}  // namespace
}  // namespace korvel

#include "core/colour/color_settings.h"

namespace korvel {
namespace {

TEST_F(MainWindowTest, ColourSettingsAreReadAtStartAndWrittenBeforeTheCloseQuestion) {
  const std::string path = ColorSettingsPath();
  // R=300 is outside the byte range, and the back colour gets only a G line.
  std::ofstream(path, std::ios::binary) << "[ColorsTS]\r\nForegroundColor_A=255\r\nForegroundColor_R=300\r\n"
                                           "BackgroundColor_G=0xFF\r\n\r\n";
  Start();
  EXPECT_EQ(window->Colors().ForeColor, 0xFF2C0000u);  // 300 keeps its low byte, 44
  // Only G is given, so alpha and the other channels are 0.
  EXPECT_EQ(window->Colors().BackColor, 0x0000FF00u);
  window->Colors().BackColor = 0x80102030u;
  window->Doc().Modified = true;
  prompt.answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(window->close());  // the window stays, the colours are already saved
  CurrentColors stored;
  // Reading the file back shows what was written before the close question.
  LoadColorSettings(path, stored);
  EXPECT_EQ(stored.BackColor, 0x80102030u);
  EXPECT_EQ(stored.ForeColor, 0xFF2C0000u);
}

TEST_F(MainWindowTest, AnUnwritableSettingsFileDoesNotKeepTheWindowOpen) {
  // The program folder does not exist, so the settings cannot be written.
  SetProgramFilesDir("/nonexistent-folder-for-korvel");
  Start();
  window->Colors().ForeColor = 0xFF010203u;
  EXPECT_TRUE(window->close());
  // The failure is reported once, and the close still goes ahead.
  EXPECT_EQ(prompt.errors.size(), 1u);
}

}  // namespace
}  // namespace korvel
