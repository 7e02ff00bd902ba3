#pragma once
// A batch job: the window's commands run one after another on one image,
// as the command-line tool reads them from its arguments.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/canvas/tool_codes.h"
#include "core/canvas/tool_host.h"
#include "core/effects/convolution_presets.h"
#include "core/effects/rotate_flip_nudge.h"
#include "core/platform/color.h"
#include "core/platform/geometry.h"

namespace korvel {

// What the options before an operation set for it.
struct BatchSettings {
  TColor32 ForeColor = 0xFF000000;
  TColor32 BackColor = 0xFFFFFFFF;
  TMouseButton Button = TMouseButton::mbLeft;
  bool FillShapes = false;
};

// The immediate commands.
struct InvertAction {};
struct RotateAction {
  int Degrees = 90;  // 90, 180 or 270, clockwise
};
struct FlipAction {
  bool Horizontal = true;
};
struct NudgeAction {
  TNudgeDirection Direction = TNudgeDirection::Up;
};

// The effect dialogs, as closed with OK at these control values.
struct ColorRotateAction {
  int Count = 1;  // 1..100
};
struct RgbAction {
  int Red = 0, Green = 0, Blue = 0;  // 0..255 each
};
struct ContrastAction {
  int Amount = 0;  // -255..0
};
struct DarknessAction {
  int Amount = 0;  // -255..255
};
struct ButtonizeAction {
  bool Oval = false;
  int Depth = 10;          // 1..255
  int Weight = 10;         // 1..255
  std::string Rim = "round";  // "round", "doubleround" or "rimmed"
};
struct ConvolveAction {
  TConvolutionSettings Settings;
};
// A preset picked by name in the engine's list, read from PresetsFile.
struct ConvolvePresetAction {
  std::string Name;
  std::string PresetsFile;
};

// A drag with a drawing tool: a press at the first point, a move to each
// following point, a release at the last one. A single point is a click.
struct StrokeAction {
  ToolCode Tool = ToolCode::Pen;
  std::vector<TPoint> Points;
  SprayOptions Spray;  // the Spray page, for the airbrush
};

// The colour reduction export: the reduced copy is what gets written.
struct ReduceAction {
  int Mode = 0;    // the "Color Reduction Mode" item, 0..9
  int Dither = 0;  // the "Dither Mode" item, 0..7
  int Bits = 16;   // 1, 2, 4, 8, 15, 16, 24 or 32
};

using BatchAction = std::variant<InvertAction, RotateAction, FlipAction, NudgeAction, ColorRotateAction, RgbAction,
                                 ContrastAction, DarknessAction, ButtonizeAction, ConvolveAction,
                                 ConvolvePresetAction, StrokeAction, ReduceAction>;

struct BatchOperation {
  std::string Text;  // as written on the command line
  BatchAction Action;
  BatchSettings Settings;
};

// A blank image as New makes it.
struct BlankImage {
  int Width = 0;
  int Height = 0;
  TColor32 Color = 0xFFFFFFFF;
};

struct BatchJob {
  bool Help = false;
  bool Time = false;
  std::string Input;                // a file, unless Blank is set
  std::optional<BlankImage> Blank;  // from "new:WxH[:AARRGGBB]"
  std::string Output;
  std::vector<BatchOperation> Operations;
};

}  // namespace korvel
