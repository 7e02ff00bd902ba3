// The Tools menu and tool bars, and the canvas's mouse events.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTabWidget>

#include "core/app/clipboard_commands.h"
#include "core/canvas/tool_cursor.h"
#include "ui/app/main_window.h"
#include "ui/app/spray_page.h"
#include "ui/canvas/system_clipboard.h"
#include "ui/canvas/tool_cursors.h"
#include "ui/colour/colour_panel.h"

namespace korvel {

namespace {

// The switch covers all three buttons; the final return is reached only for a value outside the
// enum.
TMouseButton ToToolButton(MouseButton b) {
  switch (b) {
    case MouseButton::Left: return TMouseButton::mbLeft;
    case MouseButton::Right: return TMouseButton::mbRight;
    case MouseButton::Middle: return TMouseButton::mbMiddle;
  }
  return TMouseButton::mbLeft;
}

// The braces fill TShiftState's members in order: Shift, then Alt, then Control.
TShiftState ToShiftState(Qt::KeyboardModifiers m) {
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier), m.testFlag(Qt::ControlModifier)};
}

}  // namespace

// The controller changes the tool and says whether the options notebook hides, turns to its first
// page and shows, or stays as it is; the tool buttons are then brought in line.
void TfrmKorvelPaint::SelectTool(ToolCode tool) {
  switch (controller_->SelectTool(tool)) {
    case NotebookChange::Hide:
      nbMain->hide();
      break;
    case NotebookChange::ShowSpray:
      nbMain->setCurrentIndex(0);
      nbMain->show();
      break;
    case NotebookChange::Keep:
      break;
  }
  ShowToolSelected(tool);
}

void TfrmKorvelPaint::ShowToolSelected(ToolCode tool) {
  // ColorReplacePaint has no button of its own, so its pick button shows checked instead; a tool
  // with no button leaves the buttons as they are.
  const auto it = toolButtons_.find(tool == ToolCode::ColorReplacePaint ? ToolCode::ColorReplacePick : tool);
  if (it != toolButtons_.end()) it->second->setChecked(true);
}

// Any click on the fill box hides the options notebook.
void TfrmKorvelPaint::chkFillClick() { nbMain->hide(); }

// Down and up repaint the view after the controller ran; moves do not repaint here.
void TfrmKorvelPaint::imgViewMouseDown(MouseButton button, Qt::KeyboardModifiers shift, TPoint p) {
  Run([&] { controller_->imgViewMouseDown(ToToolButton(button), ToShiftState(shift), p); });
  RepaintView();
}

void TfrmKorvelPaint::imgViewMouseMove(Qt::KeyboardModifiers shift, TPoint p) {
  Run([&] { controller_->imgViewMouseMove(ToShiftState(shift), p); });
}

void TfrmKorvelPaint::imgViewMouseUp(MouseButton button, Qt::KeyboardModifiers shift, TPoint p) {
  Run([&] { controller_->imgViewMouseUp(ToToolButton(button), ToShiftState(shift), p); });
  RepaintView();
}

// Entering sets the current tool's cursor and starts the magnifier, but does not call the
// controller.
void TfrmKorvelPaint::imgViewMouseEnter() {
  SetToolCursor(controller_->CurrentTool);
  SetMagnifierActive(true);
}

void TfrmKorvelPaint::imgViewMouseLeave() {
  Run([&] { controller_->imgViewMouseLeave(); });
  RepaintView();
}

std::optional<TextEntry> TfrmKorvelPaint::RequestText() {
  // The text tool cannot be chosen until the Add Text dialog exists.
  return std::nullopt;
}

void TfrmKorvelPaint::CopyAreaToClipboard(TBitmap32& image, const TRect& area) {
  PutPictureOnClipboard(CopyAreaBitmap(image, area));
}

void TfrmKorvelPaint::ShowColorReadout(TColor32 pixel) { colourPanel->ShowCanvasReadout(pixel); }

void TfrmKorvelPaint::SetToolCursor(ToolCode tool) {
  imgView->viewport()->setCursor(ToolCursor(CursorNumberForTool(static_cast<int>(tool))));
}

// Qt stacks override cursors, so each true needs its own false before the previous cursor comes
// back.
void TfrmKorvelPaint::SetBusyCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void TfrmKorvelPaint::SetMagnifierActive(bool active) { colourPanel->SetMagnifierActive(active); }

// The order is density, size, shape index, speed; the shape index is -1 until a shape is chosen.
SprayOptions TfrmKorvelPaint::ReadSprayOptions() {
  return {sprayPage->tbAirBrushDen->value(), sprayPage->tbAirBrushSize->value(),
          sprayPage->cboBrushShape->currentIndex(), sprayPage->tbBrushSpeed->value()};
}

bool TfrmKorvelPaint::FillShapes() { return chkFill->isChecked(); }

void TfrmKorvelPaint::RefreshSwatches() { colourPanel->RefreshSwatches(); }

void TfrmKorvelPaint::RepaintView() { imgView->ImageChanged(); }

}  // namespace korvel
