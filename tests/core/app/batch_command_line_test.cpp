/*
 * Checks ParseBatchCommandLine, which turns an argument list into a BatchJob: a blank-canvas spec
 * or an input path, the output, and an ordered list of operations. Each operation carries a copy
 * of the option settings current when it was parsed. An option therefore affects that operation
 * and the ones after it, but never earlier ones. Words in arguments map to numeric choices. A
 * command line that cannot run throws BatchUsageError, while --help overrides every other
 * argument.
 */
#include "core/app/batch_command_line.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Args = std::vector<std::string>;

TEST(BatchCommandLine, OptionsHoldForTheOperationsAfterThem) {
  // --fore comes first, and --back, --button and --fill-shapes come after the pen. The pen
  // therefore keeps the defaults (white back, left button, no fill), while the rectangle sees all
  // four. Both --button=right and the two-word option form are accepted.
  const BatchJob job = ParseBatchCommandLine({"--fore", "11223344", "new:3x2", "out.png", "pen=0,0,1,0,2,1",
                                              "--button=right", "--fill-shapes", "on", "--back", "55667788",
                                              "rectangle=0,0,1,1"});
  ASSERT_TRUE(job.Blank);
  EXPECT_EQ(job.Blank->Width, 3);
  EXPECT_EQ(job.Blank->Height, 2);
  // new:3x2 with no colour gives opaque white.
  EXPECT_EQ(job.Blank->Color, 0xFFFFFFFFu);
  ASSERT_EQ(job.Operations.size(), 2u);

  const BatchSettings& pen = job.Operations[0].Settings;
  EXPECT_EQ(pen.ForeColor, 0x11223344u);
  EXPECT_EQ(pen.BackColor, 0xFFFFFFFFu);
  EXPECT_EQ(pen.Button, TMouseButton::mbLeft);
  EXPECT_FALSE(pen.FillShapes);
  // std::get throws if the variant holds another action type, which fails the test.
  const auto& stroke = std::get<StrokeAction>(job.Operations[0].Action);
  EXPECT_EQ(stroke.Tool, ToolCode::Pen);
  ASSERT_EQ(stroke.Points.size(), 3u);
  EXPECT_EQ(stroke.Points[2].X, 2);
  EXPECT_EQ(stroke.Points[2].Y, 1);

  const BatchSettings& rect = job.Operations[1].Settings;
  EXPECT_EQ(rect.ForeColor, 0x11223344u);
  EXPECT_EQ(rect.BackColor, 0x55667788u);
  EXPECT_EQ(rect.Button, TMouseButton::mbRight);
  EXPECT_TRUE(rect.FillShapes);
}

TEST(BatchCommandLine, WordsTakeTheDialogsCaptions) {
  // The upper-case input extension is accepted, and caption words with capitals and spaces match.
  // Ellipse selects the ellipse gradient, Left Slash is spray shape 2, Quantize is reduce mode 7,
  // and Floyd Steinberg is dither 1.
  const BatchJob job = ParseBatchCommandLine({"in.PNG", "out.bmp", "gradient=Ellipse,0,0,4,4", "spray=1,2,50,20,Left Slash",
                                              "reduce=Quantize,Floyd Steinberg,4"});
  EXPECT_EQ(std::get<StrokeAction>(job.Operations[0].Action).Tool, ToolCode::EllipseGradient);
  const auto& spray = std::get<StrokeAction>(job.Operations[1].Action).Spray;
  EXPECT_EQ(spray.Density, 50);
  EXPECT_EQ(spray.Size, 20);
  EXPECT_EQ(spray.ShapeIndex, 2);
  const auto& reduce = std::get<ReduceAction>(job.Operations[2].Action);
  EXPECT_EQ(reduce.Mode, 7);
  EXPECT_EQ(reduce.Dither, 1);
  EXPECT_EQ(reduce.Bits, 4);
}

TEST(BatchCommandLine, DoubleDashEndsTheOptions) {
  // A leading -- makes the next argument a file name even though it begins with dashes. The input
  // is then a path, so Blank stays empty.
  const BatchJob job = ParseBatchCommandLine({"--", "--odd.png", "out.png"});
  EXPECT_EQ(job.Input, "--odd.png");
  EXPECT_FALSE(job.Blank);
}

TEST(BatchCommandLine, HelpWinsOverEverythingElse) {
  // The line would otherwise be rejected, so --help is honoured before any other argument can
  // throw.
  EXPECT_TRUE(ParseBatchCommandLine({"bogus", "--help"}).Help);
}

TEST(BatchCommandLine, RejectsWhatCannotRun) {
  // The identity kernel used by the CLI test, with its last value 0 instead of 1. The variable
  // name calls that value the divider.
  const Args convolveZeroDivider = {"new:5x5", "o.png",
                                    "convolve=0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0"};
  // Each entry fails for one reason: no arguments or no output; an unsupported or missing
  // extension; a zero, malformed or oversized canvas; a colour with a sign, a 0x prefix or three
  // digits; an unknown button or option, or an option with no value; a value given to invert; a
  // missing or unsupported angle; values out of range, of the wrong count, or not numbers; an
  // unknown preset; too few points; unknown words; reduce with 3 bits, ordered2 at 8 bits, a PNG
  // output, or a following operation; and Invert, because operation names are case-sensitive.
  const std::vector<Args> rejected = {
      {},
      {"new:2x2"},
      {"in.gif", "o.png"},
      {"new:2x2", "o"},
      {"new:0x2", "o.png"},
      {"new:2x", "o.png"},
      {"new:70000x70000", "o.png"},
      {"new:2x2:FFF", "o.png"},
      {"--fore", "-1234567", "new:2x2", "o.png"},
      {"--fore", "0x123456", "new:2x2", "o.png"},
      {"--button", "middle", "new:2x2", "o.png"},
      {"--bogus", "x", "new:2x2", "o.png"},
      {"new:2x2", "o.png", "--fore"},
      {"new:2x2", "o.png", "invert=1"},
      {"new:2x2", "o.png", "rotate"},
      {"new:2x2", "o.png", "rotate=45"},
      {"new:2x2", "o.png", "color-rotate=0"},
      {"new:2x2", "o.png", "rgb=1,2"},
      {"new:2x2", "o.png", "rgb=1,2,256"},
      {"new:2x2", "o.png", "contrast=1"},
      {"new:2x2", "o.png", "darkness=99999999999"},
      {"new:2x2", "o.png", "buttonize=oval,0,10"},
      {"new:2x2", "o.png", "buttonize=oval,10,10,square"},
      convolveZeroDivider,
      {"new:2x2", "o.png", "convolve-preset=Soft"},
      {"new:2x2", "o.png", "pen=1,1"},
      {"new:2x2", "o.png", "pen=1,1,2"},
      {"new:2x2", "o.png", "line=a,0,1,1"},
      {"new:2x2", "o.png", "gradient=radial,0,0,1,1"},
      {"new:2x2", "o.png", "spray=1,1,0,10,round"},
      {"new:2x2", "o.png", "spray=1,1,10,10"},
      {"new:2x2", "o.png", "fill=1,1,1"},
      {"new:2x2", "o.bmp", "reduce=none,nearest,3"},
      {"new:2x2", "o.bmp", "reduce=none,ordered2,8"},
      {"new:2x2", "o.png", "reduce=none,nearest,8"},
      {"new:2x2", "o.bmp", "reduce=none,nearest,8", "invert"},
      {"new:2x2", "o.png", "Invert"},
  };
  for (const Args& args : rejected) {
    std::string line;
    // Joins the arguments so that a case which parses without throwing is named in the failure
    // message.
    for (const std::string& a : args) line += a + " ";
    EXPECT_THROW(ParseBatchCommandLine(args), BatchUsageError) << line;
  }
}

}  // namespace
}  // namespace korvel
