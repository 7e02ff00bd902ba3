/*
 * Checks TfrmNewImage and its size presets, which are kept in a file at the path each test passes
 * in. Each test uses its own temporary folder, so the presets of one test never reach another.
 * FakePrompt hands out scripted answers from its texts and colors lists in order and records each
 * message shown. The last test checks ColorButton's fixed, custom and other colours the same way.
 */
#include "ui/paint/new_image_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>

#include "tests/support/fake_prompt.h"
#include "tests/support/fixtures.h"
#include "ui/paint/color_button.h"

namespace korvel {
namespace {

TEST(NewImageDialog, OpensAt640By480WhiteWithNoPresetSelected) {
  test::FakePrompt prompt;
  const auto path = test::TempDir("newdlg-defaults") / "k.SizePre";
  TfrmNewImage dialog(prompt, path.string());
  EXPECT_EQ(dialog.Width(), 640);
  EXPECT_EQ(dialog.Height(), 480);
  EXPECT_EQ(dialog.Background(), 0xFFFFFFFFu);
  EXPECT_EQ(dialog.cboPresets->count(), 0);
  // With no preset selected, delete does nothing and save has nothing to store.
  dialog.btnDeleteClick();  // nothing selected: nothing happens
  dialog.btnSaveClick();
  dialog.reject();
  EXPECT_TRUE(std::filesystem::exists(path));  // "Count" = 0 written on close
}

TEST(NewImageDialog, PresetsAreAddedPickedAndDeleted) {
  test::FakePrompt prompt;
  const auto path = test::TempDir("newdlg-presets") / "k.SizePre";
  {
    TfrmNewImage dialog(prompt, path.string());
    dialog.seWidth->setValue(800);
    dialog.seHeight->setValue(600);
    // The three Add clicks use these answers in order: "web" adds a preset, the empty text adds
    // nothing, and nullopt acts as a cancel.
    prompt.texts = {std::string("web"), std::string(""), std::nullopt};
    dialog.btnAddClick();
    dialog.btnAddClick();  // empty answer: nothing
    dialog.btnAddClick();  // cancelled: nothing
    EXPECT_EQ(dialog.cboPresets->count(), 1);
    // Accepting at the end of the scope writes the preset file before a second dialog reads it
    // back.
    dialog.accept();
  }
  TfrmNewImage dialog(prompt, path.string());
  ASSERT_EQ(dialog.cboPresets->count(), 1);
  // Reopening gives the default size, not the last 800 x 600.
  EXPECT_EQ(dialog.Width(), 640);  // reopens at the defaults
  dialog.cboPresets->setCurrentIndex(0);
  // The preset is applied by calling cboPresetsClick once it is selected.
  dialog.cboPresetsClick();
  EXPECT_EQ(dialog.Width(), 800);
  EXPECT_EQ(dialog.Height(), 600);
  dialog.btnDeleteClick();
  dialog.reject();  // cancelled, yet the deleted preset stays deleted
  TfrmNewImage again(prompt, path.string());
  EXPECT_EQ(again.cboPresets->count(), 0);
}

TEST(NewImageDialog, SizesThatCannotMakeAnImageAreRefusedWithAMessage) {
  test::FakePrompt prompt;
  const auto path = test::TempDir("newdlg-bad") / "k.SizePre";
  TfrmNewImage dialog(prompt, path.string());
  dialog.show();
  // A zero width, a negative height and a 2^20 x 2^20 size (2^40 pixels) each leave the dialog
  // open.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 5}, {5, -1}, {1 << 20, 1 << 20}}) {
    dialog.seWidth->setValue(w);
    dialog.seHeight->setValue(h);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << w << " x " << h;
  }
  // One message for each refused size.
  EXPECT_EQ(prompt.messages.size(), 3u);
  dialog.seWidth->setValue(1);
  dialog.seHeight->setValue(1);
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  // The smallest size, 1 x 1, is accepted and closes the dialog.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(NewImageDialog, TheColourButtonOffersFixedCustomAndOtherColours) {
  test::FakePrompt prompt;
  ColorButton button(prompt);
  button.PickFixed(1);
  EXPECT_EQ(button.Color(), RGB(255, 0, 0));
  button.PickFixed(19);
  EXPECT_EQ(button.Color(), RGB(159, 159, 159));
  // PickOther uses the next scripted colour and also stores it as the first custom colour.
  prompt.colors = {RGB(1, 2, 3)};
  button.PickOther();
  EXPECT_EQ(button.Color(), RGB(1, 2, 3));
  EXPECT_EQ(button.CustomColors()[0], RGB(1, 2, 3));
  // No scripted colours are left, so the prompt counts as cancelled.
  button.PickOther();  // cancelled: unchanged
  EXPECT_EQ(button.Color(), RGB(1, 2, 3));
  button.PickCustom(1);
  // Custom slot 1 was never filled here and yields white.
  EXPECT_EQ(button.Color(), clWhite);
}

}  // namespace
}  // namespace korvel
