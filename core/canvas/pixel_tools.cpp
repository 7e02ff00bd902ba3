// Tools that act once at the pressed pixel. Column W and row H, which the
// clamping admits, have no pixel: there these tools read and change nothing.
#include "core/canvas/tool_controller.h"
#include "core/canvas/tool_set.h"
#include "core/paint/flood_fill.h"

namespace korvel::tools {

namespace {

// Press does nothing and Move returns false, so no repaint is asked for; ToolFor also returns this
// tool for codes without one.
class IdleTool final : public Tool {
 public:
  void Press(ToolController&, TMouseButton, TPoint) const override {}
  bool Move(ToolController&, TPoint) const override { return false; }
  bool HasRectanglePreview() const override { return false; }
};

class TextTool final : public Tool {
 public:
  // Only the left button asks for text; the font is applied even when the line is empty, and
  // clearing Drawing leaves the release with only its history snapshot to record.
  void Press(ToolController& c, TMouseButton button, TPoint p) const override {
    if (button != TMouseButton::mbLeft) return;
    const std::optional<TextEntry> entry = c.Host().RequestText();
    if (entry) {
      c.Image().SetFont(entry->Font);
      if (!entry->Text.empty()) c.Canvas().TextOut(p.X, p.Y, entry->Text);
    }
    c.Drawing = false;
  }
};

// Sets the hourglass for its lifetime; the destructor restores the cursor even if the fill throws,
// and copying is deleted so it is reset once.
class BusyCursor {
 public:
  explicit BusyCursor(ToolHost& host) : host_(host) { host_.SetBusyCursor(true); }
  ~BusyCursor() { host_.SetBusyCursor(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  ToolHost& host_;
};

class FillTool final : public Tool {
 public:
  // The state before the fill gets its own snapshot, like the replacer's
  // press, even where there is no pixel to fill; the release adds the one
  // after it.
  void Press(ToolController& c, TMouseButton, TPoint p) const override {
    c.Drawing = false;
    c.Doc().PushUndo();
    if (!c.OnImage(p)) return;
    BusyCursor busy(c.Host());
    FillImageAt(c.Image(), p.X, p.Y, WinColor(c.DrawColor));
  }
  bool Move(ToolController&, TPoint) const override { return false; }
};

class EyeDropperTool final : public Tool {
 public:
  // The picked colour keeps the pixel's alpha.
  void Press(ToolController& c, TMouseButton button, TPoint p) const override {
    if (!c.OnImage(p)) return;
    const TColor32 pixel = c.Image().Pixel(p.X, p.Y);
    CurrentColors& colors = c.Colors();
    // A middle click sets neither colour, yet still refreshes the swatches and resets the stroke
    // colours below.
    if (button == TMouseButton::mbLeft) colors.ForeColor = pixel;
    if (button == TMouseButton::mbRight) colors.BackColor = pixel;
    c.Host().RefreshSwatches();
    // Whatever the button, DrawColor becomes ForeColor and SecondColor BackColor, so after a right
    // click they are no longer swapped.
    c.DrawColor = colors.ForeColor;
    c.SecondColor = colors.BackColor;
  }
};

class ColorReplacePickTool final : public Tool {
 public:
  void Press(ToolController& c, TMouseButton, TPoint p) const override {
    c.Drawing = false;
    if (!c.OnImage(p)) return;
    // The full 32-bit pixel, alpha included, is what ReplaceColorAt compares against; the tool
    // switch makes the next press paint instead of pick.
    c.ReplaceColor = c.Image().Pixel(p.X, p.Y);
    c.CurrentTool = ToolCode::ColorReplacePaint;
  }
  bool Move(ToolController&, TPoint) const override { return false; }
};

// Right paints with the back colour; left and middle both paint with the fore colour.
ColorChoice ChoiceFor(TMouseButton button) {
  return button == TMouseButton::mbRight ? ColorChoice::Back : ColorChoice::Fore;
}

class ColorReplacePaintTool final : public Tool {
 public:
  void Press(ToolController& c, TMouseButton button, TPoint p) const override {
    c.Doc().PushUndo();
    c.ReplaceColorAt(ChoiceFor(button), p);
    c.Drawing = true;
  }
  bool Move(ToolController& c, TPoint p) const override {
    // A move has no button of its own, so the pressed button picks the colour; a pixel changes
    // only while it still equals ReplaceColor.
    c.ReplaceColorAt(ChoiceFor(c.StrokeButton), p);
    return true;
  }
  bool HasRectanglePreview() const override { return false; }
};

}  // namespace

const Tool& Idle() {
  static const IdleTool tool;
  return tool;
}

const Tool& Text() {
  static const TextTool tool;
  return tool;
}

const Tool& Fill() {
  static const FillTool tool;
  return tool;
}

const Tool& EyeDropper() {
  static const EyeDropperTool tool;
  return tool;
}

const Tool& ColorReplacePick() {
  static const ColorReplacePickTool tool;
  return tool;
}

const Tool& ColorReplacePaint() {
  static const ColorReplacePaintTool tool;
  return tool;
}

}  // namespace korvel::tools
