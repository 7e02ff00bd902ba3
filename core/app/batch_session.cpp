/*
 * Runs a parsed batch job on one in-memory document. RunBatchJob builds a BatchSession, opens the
 * input file or a blank image, runs and times each operation in order, then writes OUTPUT; an
 * exception from any step ends the job before the write. Each operation first copies its settings
 * into the shared colours and tool host, then std::visit picks one branch per action kind.
 * Immediate commands call the document functions directly, effect dialogs compute on a working
 * copy and apply it, convolutions filter a 32-bit preview, strokes drive the tool controller with
 * mouse events, and a reduce stores a quantized copy that Write prefers over the document.
 */
#include "core/app/batch_session.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "core/app/file_dispatch.h"
#include "core/effects/apply_result.h"
#include "core/effects/buttonize.h"
#include "core/effects/color_adjust.h"
#include "core/effects/convolution_presets.h"
#include "core/effects/convolve.h"
#include "core/effects/quantize_bitmap.h"
#include "core/effects/rotate_flip_nudge.h"
#include "core/effects/working_copy.h"
#include "core/formats/bmp.h"

namespace korvel {

namespace {

// The effect dialogs: a working copy made as the dialog makes it on opening,
// the dialog's computation on it, then its OK.
void RunDialog(Document& doc, TEffectDialog dialog, const std::function<void(TBitmap& work)>& compute) {
  // The working copy's pixel format comes from the dialog kind, so each effect computes in the
  // format chosen for its own dialog.
  TBitmap work = MakeWorkingCopy(doc.Image(), WorkingCopyFormat(dialog));
  compute(work);
  ApplyEffectResult(doc, work, dialog);
}

void RunConvolution(Document& doc, const TConvolutionSettings& settings) {
  // The engine's preview starts from a copy of the document image.
  TBitmap32 preview(doc.Image());
  // The filter runs on the copy, not on doc.Image(), so the document keeps its pixels until
  // ApplyConvolutionResult takes the preview.
  Convolve5x5(settings.Weights, settings.Divider, preview);
  ApplyConvolutionResult(doc, preview);
}

// The grid after the engine opened (first preset loaded, its errors ignored)
// and the named preset was picked from its list: the list position of the
// name is the line loaded, as in the dialog.
TConvolutionSettings PickedPreset(const ConvolvePresetAction& action) {
  const std::filesystem::path path = action.PresetsFile;
  std::error_code ec;
  // The error_code overload does not throw, so a missing path and an unreadable one both end up in
  // this message.
  if (!std::filesystem::is_regular_file(path, ec))
    throw std::runtime_error("Cannot read presets file \"" + action.PresetsFile + "\"");
  // The names are checked before anything is loaded, so an unknown name fails without touching the
  // settings.
  const std::vector<std::string> names = ReadPresetNames(path);
  // With duplicate names the first one wins: for the list {"Blur", "Sharpen", "Blur"} and Name
  // "Blur", position 0 is loaded.
  const auto found = std::find(names.begin(), names.end(), action.Name);
  if (found == names.end())
    throw std::runtime_error("No preset \"" + action.Name + "\" in \"" + action.PresetsFile + "\"");
  TConvolutionSettings settings;
  try {
    LoadPreset(path, 0, settings);
  } catch (const std::exception&) {
    // The dialog ignores a first preset it cannot load.
  }
  LoadPreset(path, static_cast<int>(found - names.begin()), settings);
  return settings;
}

// A press at the first point, a move to each following one, a release at
// the last.
void RunStroke(ToolController& controller, HeadlessToolHost& host, const StrokeAction& stroke, TMouseButton button) {
  if (stroke.Points.empty()) throw std::invalid_argument("A stroke needs a point");
  // The host keeps its Spray options between operations, so each stroke sets its own before the
  // press.
  host.Spray = stroke.Spray;
  controller.SelectTool(stroke.Tool);
  const TShiftState none;
  // With one point the loop below never runs, and the press and release fall on the same point,
  // giving a click.
  controller.imgViewMouseDown(button, none, stroke.Points.front());
  for (std::size_t i = 1; i < stroke.Points.size(); ++i) controller.imgViewMouseMove(none, stroke.Points[i]);
  controller.imgViewMouseUp(button, none, stroke.Points.back());
}

// Overloaded merges the lambdas into one visitor, so std::visit calls the lambda whose parameter
// matches the alternative the variant holds.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// The deduction guide lets Overloaded{...} take its base types from the lambdas it is built from.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// The controller keeps references to the document, colours, airbrush and tool host, which are
// declared before it and so are built first.
BatchSession::BatchSession() : controller_(document_, colors_, sysAir_, toolHost_) {}

void BatchSession::Open(const BatchJob& job) {
  // A stale reduced copy from an earlier job is dropped, so Write cannot save it instead of this
  // job's result.
  reduced_.reset();
  if (job.Blank) {
    document_.ResetImage(job.Blank->Width, job.Blank->Height, job.Blank->Color);
    // A blank image ends up unmodified, unnamed and as the only undo state, which are the same
    // three settings OpenImageFile applies after a load.
    document_.Modified = false;
    document_.FileName.clear();
    document_.SetUndoBase(document_.Image());
    return;
  }
  fileHost_.LastMessage.clear();
  // OpenImageFile returns false only for an unrecognised extension; the loaders report decode
  // failures by their own means.
  if (!OpenImageFile(document_, fileHost_, job.Input))
    throw std::runtime_error("Cannot open \"" + job.Input + "\": unknown image file type");
}

// The mouse button is not stored here: Run passes it straight from the operation's settings to
// RunStroke.
void BatchSession::Apply(const BatchSettings& settings) {
  colors_.ForeColor = settings.ForeColor;
  colors_.BackColor = settings.BackColor;
  toolHost_.Fill = settings.FillShapes;
}

void BatchSession::Run(const BatchOperation& operation) {
  // Settings are applied before every operation, so each one runs with its own colours and fill
  // flag, not those left over from an earlier one.
  Apply(operation.Settings);
  Document& doc = document_;
  // Opening an effect dialog selects the cursor tool.
  auto dialog = [&](TEffectDialog which, const std::function<void(TBitmap&)>& compute) {
    controller_.CurrentTool = ToolCode::Cursor;
    RunDialog(doc, which, compute);
  };
  std::visit(
      Overloaded{
          [&](const InvertAction&) { InvertDocument(doc); },
          [&](const RotateAction& a) {
            // Only 90, 180 and 270 are accepted; any other value throws before the document
            // changes.
            if (a.Degrees == 90) RotateDocument90(doc);
            else if (a.Degrees == 180) RotateDocument180(doc);
            else if (a.Degrees == 270) RotateDocument270(doc);
            else throw std::invalid_argument("Rotation by " + std::to_string(a.Degrees) + " degrees");
          },
          [&](const FlipAction& a) { a.Horizontal ? FlipDocumentHorizontal(doc) : FlipDocumentVertical(doc); },
          [&](const NudgeAction& a) { NudgeDocument(doc, a.Direction, colors_.BackColor); },
          [&](const ColorRotateAction& a) {
            dialog(TEffectDialog::ColorRotation, [&](TBitmap& work) { RotateColors(work, a.Count); });
          },
          [&](const RgbAction& a) {
            // AdjustRGB's result is assigned back to work, so the copy handed to the apply step is
            // the adjusted one.
            dialog(TEffectDialog::RGB, [&](TBitmap& work) { work = AdjustRGB(work, a.Red, a.Green, a.Blue); });
          },
          [&](const ContrastAction& a) {
            dialog(TEffectDialog::Contrast, [&](TBitmap& work) { AdjustContrast(work, a.Amount); });
          },
          [&](const DarknessAction& a) {
            dialog(TEffectDialog::Darkness, [&](TBitmap& work) { AdjustDarkness(work, a.Amount); });
          },
          [&](const ButtonizeAction& a) {
            // Depth is narrowed to 8 bits for the call; the 1..255 range of ButtonizeAction fits
            // in it.
            const auto depth = static_cast<std::uint8_t>(a.Depth);
            dialog(TEffectDialog::Buttonize, [&](TBitmap& work) {
              // Rim is passed only for the oval shape; the rectangular call takes depth and weight
              // alone.
              if (a.Oval) ButtonizeOval(work, depth, a.Weight, a.Rim);
              else ButtonizeRect(work, depth, a.Weight);
            });
          },
          [&](const ConvolveAction& a) {
            controller_.CurrentTool = ToolCode::Cursor;
            RunConvolution(doc, a.Settings);
          },
          [&](const ConvolvePresetAction& a) {
            controller_.CurrentTool = ToolCode::Cursor;
            // The cursor tool is selected before PickedPreset runs, so a missing file or name
            // still leaves it selected.
            RunConvolution(doc, PickedPreset(a));
          },
          [&](const StrokeAction& a) { RunStroke(controller_, toolHost_, a, operation.Settings.Button); },
          [&](const ReduceAction& a) {
            // The document stays as it is; the reduced copy is what gets written.
            controller_.CurrentTool = ToolCode::Cursor;
            // The quantizer works from a 32-bit copy whatever the document's format. A later
            // reduce replaces reduced_, while later operations of other kinds change only the
            // document, which Write then passes over.
            TBitmap source = MakeWorkingCopy(doc.Image(), TPixelFormat::pf32bit);
            reduced_ = QuantizeBitmap(source, a.Mode, a.Dither, a.Bits);
          },
      },
      operation.Action);
}

void BatchSession::Write(const std::string& path) {
  if (reduced_) {
    // Once a reduce has run, the output is BMP whatever its extension: "out.png" still receives
    // BMP data.
    SaveBmpFile(*reduced_, path);
    return;
  }
  fileHost_.LastMessage.clear();
  // False comes back only for an unrecognised extension, as with opening.
  if (!SaveImageFile(document_, fileHost_, path))
    throw std::runtime_error("Cannot save \"" + path + "\": unknown image file type");
}

void RunBatchJob(const BatchJob& job, const BatchTimingReport& report) {
  BatchSession session;
  session.Open(job);
  for (const BatchOperation& operation : job.Operations) {
    // Only Run is timed; opening and writing are not part of any reported figure.
    const auto start = std::chrono::steady_clock::now();
    session.Run(operation);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The time is reported only after a successful run, in milliseconds as a double, keyed by the
    // operation's command-line text.
    if (report) report(operation.Text, took.count());
  }
  session.Write(job.Output);
}

}  // namespace korvel
