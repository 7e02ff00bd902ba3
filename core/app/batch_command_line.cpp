/*
 * Turns the command-line arguments into a BatchJob. Arguments starting with -- update a running
 * OptionState, the first two other arguments become INPUT and OUTPUT, and every later one becomes
 * an operation that keeps a copy of the options in force where it appeared. Operations are parsed
 * only after all arguments are read, by looking up the text before '=' in the kOperations table
 * and handing the comma-separated values to that entry's parser. The same table drives the
 * operation section of the help text, so a new entry is both accepted and documented. Problems
 * found here are reported by throwing BatchUsageError.
 */
#include "core/app/batch_command_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/app/file_dispatch.h"
#include "core/effects/convolve.h"
#include "core/platform/bitmap32.h"

namespace korvel {

namespace {

using Values = std::vector<std::string>;

// What the options seen so far set.
struct OptionState {
  // Copied whole into each operation, so an option given later never changes an operation written
  // before it.
  BatchSettings Settings;
  // Empty until --presets is given; convolve-preset refuses to parse while it is empty.
  std::string PresetsFile;
};

// One row of the operation table: Name is matched against the text before '=', Form and Ranges
// feed only error messages and --help, and Parse builds the action from the split values.
struct OperationEntry {
  std::string_view Name;
  std::string_view Form;    // how it is written
  std::string_view Ranges;  // its values, for --help
  // where is the whole operation text, so every error names the argument as it was typed.
  BatchAction (*Parse)(const Values& values, const std::string& where, const OptionState& options);
};

// Every usage message has the form "where: problem"; [[noreturn]] lets callers such as Choice end
// right after calling it without a return.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
  throw BatchUsageError(where + ": " + problem);
}

// An exact count only; operations with optional values check their own sizes.
void ExpectCount(const Values& values, std::size_t count, const std::string& where, std::string_view form) {
  if (values.size() != count) Fail(where, "expected " + std::string(form));
}

// The index of word among the choices (compared after NormalizeWord).
template <std::size_t N>
int Choice(std::string_view word, const std::array<std::string_view, N>& choices, const std::string& where,
           std::string_view what) {
  // Matching uses the normalized word, but the error message quotes the word as typed and lists
  // the choices in table order.
  const std::string normal = NormalizeWord(word);
  for (std::size_t i = 0; i < N; ++i)
    if (normal == choices[i]) return static_cast<int>(i);
  std::string list;
  for (std::string_view c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
  Fail(where, std::string(what) + " must be one of " + list + ", not \"" + std::string(word) + "\"");
}

// Reads (x, y) pairs from values[first] onward; a trailing odd value is dropped, so callers check
// the count first. E.g. gradient's five values with first = 1 give two points from values 1 to 4.
std::vector<TPoint> Points(const Values& values, std::size_t first, const std::string& where) {
  std::vector<TPoint> points;
  for (std::size_t i = first; i + 1 < values.size(); i += 2)
    points.push_back({ParseWholeNumber(values[i], where), ParseWholeNumber(values[i + 1], where)});
  return points;
}

// Only Tool and Points are set; other StrokeAction fields keep their defaults.
BatchAction Stroke(ToolCode tool, std::vector<TPoint> points) {
  StrokeAction stroke;
  stroke.Tool = tool;
  stroke.Points = std::move(points);
  return stroke;
}

// pen=X1,Y1,X2,Y2[,...] and mirror-pen: two points or more.
BatchAction Freehand(ToolCode tool, const Values& v, const std::string& where, std::string_view form) {
  // At least two points and whole pairs: four values make one segment, while five would leave half
  // a point.
  if (v.size() < 4 || v.size() % 2 != 0) Fail(where, "expected " + std::string(form));
  return Stroke(tool, Points(v, 0, where));
}

// line=X1,Y1,X2,Y2 and the shapes: exactly two points.
BatchAction Drag(ToolCode tool, const Values& v, const std::string& where, std::string_view form) {
  ExpectCount(v, 4, where, form);
  return Stroke(tool, Points(v, 0, where));
}

// A shape is stored as its index here, so "round" is 0 and the order must not change.
constexpr std::array<std::string_view, 7> kSprayShapes = {"round",      "square",   "leftslash", "rightslash",
                                                          "horizontal", "vertical", "spray"};
// ReduceAction::Mode is the index into this list, so reordering it changes what each stored mode
// means.
constexpr std::array<std::string_view, 10> kReduceModes = {
    "none",    "windows20", "windows256", "windowsgray",     "monochrome",
    "grayscale", "netscape", "quantize", "quantizewindows", "palette"};
// ReduceAction::Dither is likewise an index into this list.
constexpr std::array<std::string_view, 8> kDitherModes = {"nearest",    "floydsteinberg", "stucki", "sierra",
                                                          "jajuni",     "stevearche",     "burkes", "ordered"};
// Unlike mode and dither, BITS is kept as the number itself and only checked against this list.
constexpr std::array<int, 8> kReductionBits = {1, 2, 4, 8, 15, 16, 24, 32};

// Table order is the order of the operations in --help.
const std::array<OperationEntry, 20> kOperations = {{
    {"invert", "invert", "", [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 0, where, "invert without a value");
       return InvertAction{};
     }},
    {"rotate", "rotate=90|180|270", "clockwise",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 1, where, "rotate=90|180|270");
       static constexpr std::array<std::string_view, 3> kAngles = {"90", "180", "270"};
       // The choice index 0, 1 or 2 maps to 90, 180 or 270; e.g. "180" is index 1, giving 90 * 2.
       return RotateAction{90 * (Choice(v[0], kAngles, where, "the angle") + 1)};
     }},
    {"flip", "flip=horizontal|vertical", "",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 1, where, "flip=horizontal|vertical");
       static constexpr std::array<std::string_view, 2> kAxes = {"horizontal", "vertical"};
       // true means the horizontal direction.
       return FlipAction{Choice(v[0], kAxes, where, "the direction") == 0};
     }},
    {"nudge", "nudge=up|down|left|right", "the uncovered edge takes the background colour",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 1, where, "nudge=up|down|left|right");
       static constexpr std::array<std::string_view, 4> kWays = {"up", "down", "left", "right"};
       // In the same order as kWays, so a choice index picks its direction directly.
       static constexpr std::array<TNudgeDirection, 4> kDirections = {TNudgeDirection::Up, TNudgeDirection::Down,
                                                                      TNudgeDirection::Left, TNudgeDirection::Right};
       return NudgeAction{kDirections[Choice(v[0], kWays, where, "the direction")]};
     }},
    {"color-rotate", "color-rotate=N", "N 1 to 100",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 1, where, "color-rotate=N");
       return ColorRotateAction{ParseInRange(v[0], 1, 100, where, "N")};
     }},
    {"rgb", "rgb=R,G,B", "R, G, B 0 to 255",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 3, where, "rgb=R,G,B");
       return RgbAction{ParseInRange(v[0], 0, 255, where, "R"), ParseInRange(v[1], 0, 255, where, "G"),
                        ParseInRange(v[2], 0, 255, where, "B")};
     }},
    {"contrast", "contrast=N", "N -255 to 0",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 1, where, "contrast=N");
       return ContrastAction{ParseInRange(v[0], -255, 0, where, "N")};
     }},
    {"darkness", "darkness=N", "N -255 to 255, positive darkens",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 1, where, "darkness=N");
       return DarknessAction{ParseInRange(v[0], -255, 255, where, "N")};
     }},
    {"buttonize", "buttonize=normal|oval,DEPTH,WEIGHT[,round|doubleround|rimmed]",
     "DEPTH and WEIGHT 1 to 255; the rim (oval only) defaults to round",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       // Three values leave Rim at ButtonizeAction's default; the fourth value applies to either
       // style.
       if (v.size() != 3 && v.size() != 4) Fail(where, "expected buttonize=normal|oval,DEPTH,WEIGHT[,RIM]");
       static constexpr std::array<std::string_view, 2> kStyles = {"normal", "oval"};
       static constexpr std::array<std::string_view, 3> kRims = {"round", "doubleround", "rimmed"};
       ButtonizeAction b;
       b.Oval = Choice(v[0], kStyles, where, "the style") == 1;
       b.Depth = ParseInRange(v[1], 1, 255, where, "DEPTH");
       b.Weight = ParseInRange(v[2], 1, 255, where, "WEIGHT");
       // Stores the table's own spelling of the rim rather than the text as typed.
       if (v.size() == 4) b.Rim = std::string(kRims[Choice(v[3], kRims, where, "the rim")]);
       return b;
     }},
    {"convolve", "convolve=W1,...,W25,DIVIDER",
     "weights row by row over the 5 x 5 neighbourhood, any whole numbers; DIVIDER 1 to 255",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       // Values 0 to 24 are the weights in row order and value 25 is the divider.
       ExpectCount(v, 26, where, "25 weights and a divider");
       ConvolveAction c;
       for (std::size_t k = 0; k < 25; ++k) c.Settings.Weights[k] = ParseWholeNumber(v[k], where);
       c.Settings.Divider = ParseInRange(v[25], kMinDivider, kMaxDivider, where, "DIVIDER");
       return c;
     }},
    {"convolve-preset", "convolve-preset=NAME", "a preset of the --presets file given before it",
     [](const Values& v, const std::string& where, const OptionState& options) -> BatchAction {
       // The value was split on commas, so a preset name containing commas is rejoined; e.g.
       // convolve-preset=Blur,soft gives the name "Blur,soft".
       if (v.empty()) Fail(where, "expected convolve-preset=NAME");
       // Uses the options in force at this operation, so --presets must come before it on the
       // command line.
       if (options.PresetsFile.empty()) Fail(where, "needs --presets FILE before it");
       std::string name = v[0];
       for (std::size_t i = 1; i < v.size(); ++i) name += "," + v[i];
       return ConvolvePresetAction{name, options.PresetsFile};
     }},
    {"pen", "pen=X1,Y1,X2,Y2[,...]", "",
     [](const Values& v, const std::string& where, const OptionState&) {
       return Freehand(ToolCode::Pen, v, where, "pen=X1,Y1,X2,Y2[,...]");
     }},
    {"line", "line=X1,Y1,X2,Y2", "",
     [](const Values& v, const std::string& where, const OptionState&) {
       return Drag(ToolCode::Line, v, where, "line=X1,Y1,X2,Y2");
     }},
    {"rectangle", "rectangle=X1,Y1,X2,Y2", "filled in the second colour with --fill-shapes on",
     [](const Values& v, const std::string& where, const OptionState&) {
       return Drag(ToolCode::Rectangle, v, where, "rectangle=X1,Y1,X2,Y2");
     }},
    {"ellipse", "ellipse=X1,Y1,X2,Y2", "filled in the second colour with --fill-shapes on",
     [](const Values& v, const std::string& where, const OptionState&) {
       return Drag(ToolCode::Ellipse, v, where, "ellipse=X1,Y1,X2,Y2");
     }},
    {"gradient", "gradient=horizontal|vertical|diagonal|rectangle|ellipse,X1,Y1,X2,Y2",
     "from the stroke colour to the second colour",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 5, where, "gradient=KIND,X1,Y1,X2,Y2");
       // The kind's index in this list is the tag given to GradientToolForTag.
       static constexpr std::array<std::string_view, 5> kKinds = {"horizontal", "vertical", "diagonal", "rectangle",
                                                                  "ellipse"};
       const std::optional<ToolCode> tool = GradientToolForTag(Choice(v[0], kKinds, where, "the kind"));
       // The points start after the kind, from values 1 to 4.
       return Stroke(*tool, Points(v, 1, where));
     }},
    {"mirror-pen", "mirror-pen=X1,Y1,X2,Y2[,...]", "",
     [](const Values& v, const std::string& where, const OptionState&) {
       return Freehand(ToolCode::MirrorPen, v, where, "mirror-pen=X1,Y1,X2,Y2[,...]");
     }},
    {"fill", "fill=X,Y", "flood fill in the stroke colour",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 2, where, "fill=X,Y");
       return Stroke(ToolCode::Fill, Points(v, 0, where));
     }},
    {"spray", "spray=X,Y[,DENSITY,SIZE,SHAPE]",
     "DENSITY 1 to 100 (12), SIZE 5 to 100 (30; below 10 keeps the previous size), SHAPE round, square, "
     "leftslash, rightslash, horizontal, vertical or spray (round)",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       // Either just the point or all three extras; four values are refused.
       if (v.size() != 2 && v.size() != 5) Fail(where, "expected spray=X,Y[,DENSITY,SIZE,SHAPE]");
       // With two values the stroke keeps the default SprayOptions.
       StrokeAction stroke{ToolCode::Airbrush, Points(v, 0, where), SprayOptions{}};
       if (v.size() == 5) {
         stroke.Spray.Density = ParseInRange(v[2], 1, 100, where, "DENSITY");
         stroke.Spray.Size = ParseInRange(v[3], 5, 100, where, "SIZE");
         stroke.Spray.ShapeIndex = Choice(v[4], kSprayShapes, where, "SHAPE");
       }
       return stroke;
     }},
    {"reduce", "reduce=MODE,DITHER,BITS",
     "MODE none, windows20, windows256, windowsgray, monochrome, grayscale, netscape, quantize, "
     "quantizewindows or palette; DITHER nearest, floydsteinberg, stucki, sierra, jajuni, stevearche, burkes "
     "or ordered; BITS 1, 2, 4, 8, 15, 16, 24 or 32. The reduced copy is written: last operation only, "
     "OUTPUT ending in .bmp. As in the window, palette (no colours to map to) and ordered (no ditherer) "
     "write an empty picture",
     [](const Values& v, const std::string& where, const OptionState&) -> BatchAction {
       ExpectCount(v, 3, where, "reduce=MODE,DITHER,BITS");
       ReduceAction r;
       r.Mode = Choice(v[0], kReduceModes, where, "MODE");
       r.Dither = Choice(v[1], kDitherModes, where, "DITHER");
       // E.g. BITS 3 is a whole number but fails the check below, while 15 passes.
       r.Bits = ParseWholeNumber(v[2], where);
       if (std::find(kReductionBits.begin(), kReductionBits.end(), r.Bits) == kReductionBits.end())
         Fail(where, "BITS must be 1, 2, 4, 8, 15, 16, 24 or 32, not " + v[2]);
       return r;
     }},
}};

// Splits at the first '=': the name is everything before it (the whole text when there is none)
// and the value everything after, so "rgb=10,20,30" gives "rgb" and "10,20,30".
BatchOperation ParseOperation(const std::string& text, const OptionState& options) {
  const std::size_t eq = text.find('=');
  const std::string_view name = std::string_view(text).substr(0, eq);
  const std::string value = eq == std::string::npos ? std::string() : text.substr(eq + 1);
  for (const OperationEntry& entry : kOperations) {
    if (entry.Name != name) continue;
    // Only invert may be written without '='.
    if (eq == std::string::npos && entry.Name != "invert") Fail(text, "expected " + std::string(entry.Form));
    return BatchOperation{text, entry.Parse(SplitValues(value), text, options), options.Settings};
  }
  // An unknown name is reported with the whole operation text.
  throw BatchUsageError("unknown operation \"" + text + "\" (see --help)");
}

// The caller has checked the "new:" prefix, so substr(4) skips it; "new:640x480:FF00FF00" gives
// rest "640x480:FF00FF00", size "640x480", W 640, H 480 and the colour text "FF00FF00".
BlankImage ParseBlank(const std::string& input) {
  // new:WxH or new:WxH:AARRGGBB
  const std::string rest = input.substr(4);
  const std::size_t colon = rest.find(':');
  // Without a colon, substr(0, npos) keeps the whole rest as the size.
  const std::string size = rest.substr(0, colon);
  const std::size_t x = size.find('x');
  if (x == std::string::npos) Fail(input, "expected new:WxH or new:WxH:AARRGGBB");
  BlankImage blank;
  blank.Width = ParseInRange(size.substr(0, x), 1, kMaxImageSide, input, "W");
  blank.Height = ParseInRange(size.substr(x + 1), 1, kMaxImageSide, input, "H");
  // The product is taken in long long so two large sides cannot overflow int before the
  // comparison.
  if (static_cast<long long>(blank.Width) * blank.Height > kMaxImagePixels)
    Fail(input, "W x H must be at most " + std::to_string(kMaxImagePixels) + " pixels");
  // Without a colour, Color keeps BlankImage's default.
  if (colon != std::string::npos) blank.Color = ParseColor(rest.substr(colon + 1), input);
  return blank;
}

// Checks the extension up front, so a bad name fails as a usage error before any image is read or
// written.
void CheckImageFileName(const std::string& path, const char* role) {
  if (!ImageFileFormatOf(path))
    throw BatchUsageError(std::string(role) + " \"" + path +
                          "\": unknown image file type (use .bmp, .png, .jpg, .jpeg or .tga)");
}

bool OnOff(const std::string& value, const std::string& where) {
  static constexpr std::array<std::string_view, 2> kOnOff = {"off", "on"};
  // Index 1 is "on", so any other accepted word means off.
  return Choice(value, kOnOff, where, "the value") == 1;
}

// Applies one option; false when name is not an option taking a value.
bool ApplyValueOption(const std::string& name, const std::string& value, OptionState& options) {
  const std::string where = "--" + name;
  if (name == "fore") {
    options.Settings.ForeColor = ParseColor(value, where);
  } else if (name == "back") {
    options.Settings.BackColor = ParseColor(value, where);
  } else if (name == "button") {
    static constexpr std::array<std::string_view, 2> kButtons = {"left", "right"};
    // Choice only returns a valid index, so anything other than left here is right.
    options.Settings.Button =
        Choice(value, kButtons, where, "the button") == 0 ? TMouseButton::mbLeft : TMouseButton::mbRight;
  } else if (name == "fill-shapes") {
    options.Settings.FillShapes = OnOff(value, where);
  } else if (name == "presets") {
    // An empty name is refused, since an empty PresetsFile means no presets were given.
    if (value.empty()) Fail(where, "expected a file name");
    options.PresetsFile = value;
  } else {
    return false;
  }
  return true;
}

// The text in lines of at most 79 characters, each starting with indent.
std::string Wrapped(std::string_view words, const std::string& indent) {
  std::string out;
  std::string line = indent;
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = words.find(' ', start);
    if (end == std::string_view::npos) end = words.size();
    const std::string_view word = words.substr(start, end - start);
    // line longer than the indent means it already holds a word; the first word on a line is
    // always placed.
    if (line.size() > indent.size() && line.size() + 1 + word.size() > 79) {
      out += line + "\n";
      line = indent;
    }
    if (line.size() > indent.size()) line += ' ';
    line += word;
    // Steps past the space; at the last word this passes the end and the loop stops.
    start = end + 1;
  }
  return out + line + "\n";
}

}  // namespace

// --help anywhere among the arguments wins before any parsing, so even an otherwise invalid
// command line prints the help.
BatchJob ParseBatchCommandLine(const std::vector<std::string>& args) {
  BatchJob job;
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    job.Help = true;
    return job;
  }
  OptionState options;
  std::vector<std::string> operations;
  // Kept parallel to operations: entry i is the option state when operation i appeared.
  std::vector<OptionState> optionsOfOperation;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Anything not starting with "--", and everything after "--", is positional; options may
    // therefore sit anywhere, even between INPUT and OUTPUT.
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      if (positional.size() < 2) {
        positional.push_back(arg);
      } else {
        operations.push_back(arg);
        optionsOfOperation.push_back(options);
      }
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--time") {
      job.Time = true;
      continue;
    }
    // --name VALUE or --name=VALUE
    const std::size_t eq = arg.find('=');
    // The name drops the leading "--" and anything from '=' on; "--fore=FF0000FF" gives name
    // "fore" and value "FF0000FF", while "--fore FF0000FF" takes the next argument as the value
    // even when it starts with "--".
    const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      // An option at the very end: known names report the missing value, anything else is an
      // unknown option.
      if (name == "fore" || name == "back" || name == "button" || name == "fill-shapes" || name == "presets")
        Fail(arg, "expected a value after it");
      throw BatchUsageError("unknown option \"" + arg + "\" (see --help)");
    }
    // An unknown name has already consumed the following argument as its value, and still fails
    // here.
    if (!ApplyValueOption(name, value, options)) throw BatchUsageError("unknown option \"" + arg + "\" (see --help)");
  }
  if (positional.size() < 2) throw BatchUsageError("expected INPUT and OUTPUT (see --help)");

  job.Input = positional[0];
  // A "new:" input is a blank image and is never checked as a file name.
  if (job.Input.rfind("new:", 0) == 0) {
    job.Blank = ParseBlank(job.Input);
  } else {
    CheckImageFileName(job.Input, "INPUT");
  }
  job.Output = positional[1];
  CheckImageFileName(job.Output, "OUTPUT");

  // Operations are parsed only after INPUT and OUTPUT are checked, so those errors are reported
  // first.
  for (std::size_t i = 0; i < operations.size(); ++i) {
    job.Operations.push_back(ParseOperation(operations[i], optionsOfOperation[i]));
    // A reduce writes a BMP file itself, so it must come last and OUTPUT must be a .bmp name.
    if (std::holds_alternative<ReduceAction>(job.Operations.back().Action)) {
      if (i + 1 != operations.size()) Fail(operations[i], "must be the last operation");
      if (ImageFileFormatOf(job.Output) != ImageFileFormat::Bmp)
        Fail(operations[i], "writes a BMP file: OUTPUT must end in .bmp");
    }
  }
  return job;
}

std::string BatchHelpText() {
  // The fixed text covers usage, input forms and options; the operation lines come from
  // kOperations below.
  std::string text =
      "Usage: korvelpaint-cli [OPTIONS] INPUT OUTPUT [OPERATION ...]\n"
      "\n"
      "Opens INPUT, runs the operations in the order given, each exactly as the\n"
      "window's command does, and writes OUTPUT in the format of its extension\n"
      "(.bmp, .png, .jpg, .jpeg, .tga).\n"
      "\n"
      "INPUT\n"
      "  FILE                  an image file: .bmp, .png, .jpg, .jpeg or .tga\n"
      "  new:WxH[:AARRGGBB]    a blank image as New makes it, W and H 1 or more,\n"
      "                        in the colour given (default FFFFFFFF, opaque white)\n"
      "\n"
      "Options (each holds for the operations after it):\n"
      "  --fore AARRGGBB       foreground colour, alpha first (default FF000000)\n"
      "  --back AARRGGBB       background colour (default FFFFFFFF)\n"
      "  --button left|right   mouse button of the drawing operations (default left:\n"
      "                        draws in the foreground colour, right in the background)\n"
      "  --fill-shapes on|off  the Fill check box of rectangles and ellipses\n"
      "                        (default off)\n"
      "  --presets FILE        a .Conv5Pre file of convolution presets\n"
      "  --time                print each operation's milliseconds on standard error\n"
      "  --help                print this text\n"
      "\n"
      "Operations (drawing ones press at the first point, move through the others\n"
      "and release at the last; coordinates are image pixels):\n";
  for (const OperationEntry& entry : kOperations) {
    // An entry with an empty Form would be left out of the help.
    if (entry.Form.empty()) continue;
    text += "  " + std::string(entry.Form) + "\n";
    // Operations with empty Ranges, such as invert, show only their form line.
    if (!entry.Ranges.empty()) text += Wrapped(entry.Ranges, "      ");
  }
  text +=
      "\n"
      "Words (kinds, modes, shapes) ignore case, blanks and punctuation.\n"
      "Exit status: 0 on success, 2 for a usage error, 1 for any other error;\n"
      "on an error OUTPUT is left as it was.\n";
  return text;
}

}  // namespace korvel
