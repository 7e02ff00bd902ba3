/*
 * A fake tool host that counts or records every window call the controller makes and returns the
 * answers a test sets up. Also a fixture that builds a 40 x 30 white document with its undo base,
 * the current colours, an airbrush timed by the member now, and a controller bound to all of them.
 * Tests drive the controller through Press, Move and Release. Drag chains these in order after
 * selecting the tool.
 */
#pragma once
// A fake main window for the tool controller, and a fixture holding one
// document, its colours, the airbrush on a test clock and the controller.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/app/document.h"
#include "core/canvas/tool_controller.h"
#include "core/colour/current_colors.h"
#include "core/paint/airbrush.h"

namespace korvel::test {

class FakeToolHost : public ToolHost {
 public:
  // nullopt stands for a cancelled dialog.
  std::optional<TextEntry> text;  // what the dialog returns
  int textRequests = 0;
  std::vector<TRect> copiedAreas;
  // A copy of the image as it was at the moment of the copy, so tests can check that no rubber
  // band was drawn on it.
  TBitmap32 imageAtCopy;
  std::vector<TColor32> readouts;
  std::optional<ToolCode> cursor;
  int busyOn = 0;
  int busyOff = 0;
  bool magnifier = false;
  SprayOptions spray;
  bool fillShapes = false;
  int swatchRefreshes = 0;
  int repaints = 0;

  std::optional<TextEntry> RequestText() override {
    ++textRequests;
    return text;
  }
  void CopyAreaToClipboard(TBitmap32& image, const TRect& area) override {
    copiedAreas.push_back(area);
    imageAtCopy = image;
  }
  void ShowColorReadout(TColor32 pixel) override { readouts.push_back(pixel); }
  void SetToolCursor(ToolCode tool) override { cursor = tool; }
  // true counts in busyOn and false in busyOff, so a balanced pair leaves both counts equal.
  void SetBusyCursor(bool busy) override { ++(busy ? busyOn : busyOff); }
  void SetMagnifierActive(bool active) override { magnifier = active; }
  SprayOptions ReadSprayOptions() override { return spray; }
  bool FillShapes() override { return fillShapes; }
  void RefreshSwatches() override { ++swatchRefreshes; }
  void RepaintView() override { ++repaints; }
};

constexpr TMouseButton kLeft = TMouseButton::mbLeft;
constexpr TMouseButton kRight = TMouseButton::mbRight;
constexpr TMouseButton kMiddle = TMouseButton::mbMiddle;

class ToolTest : public ::testing::Test {
 protected:
  static constexpr int W = 40;
  static constexpr int H = 30;

  ToolTest() {
    // The undo history is reset before the image and its base are set. Modified is cleared so that
    // setup does not count as an edit.
    doc.ResetUndo();
    doc.ResetImage(W, H, 0xFFFFFFFFu);
    doc.SetUndoBase(doc.Image());
    doc.Modified = false;
  }

  // Replaces the document image, as an open would.
  void UseImage(const TBitmap32& image) {
    doc.Image().Assign(image);
    // The base is taken after the new pixels are assigned, so the undo base matches the new image.
    doc.SetUndoBase(doc.Image());
  }

  void Press(TMouseButton b, TPoint p) { c.imgViewMouseDown(b, {}, p); }
  void Move(TPoint p) { c.imgViewMouseMove({}, p); }
  void Release(TMouseButton b, TPoint p) { c.imgViewMouseUp(b, {}, p); }

  // Selects the tool, presses at from, moves through moves, releases at to.
  void Drag(ToolCode tool, TMouseButton b, TPoint from, const std::vector<TPoint>& moves, TPoint to) {
    c.SelectTool(tool);
    Press(b, from);
    for (TPoint p : moves) Move(p);
    Release(b, to);
  }

  TBitmap32& Image() { return doc.Image(); }

  // The airbrush reads this value as its clock; tests advance it by hand to cross intervals.
  std::uint32_t now = 5000;
  Document doc;
  CurrentColors colors{0xFF102030u, 0xFFA0B0C0u};
  TjvAirBrush air{[this] { return now; }};
  FakeToolHost host;
  // Declared last, so every member it takes a reference to is already constructed.
  ToolController c{doc, colors, air, host};
};

}  // namespace korvel::test
