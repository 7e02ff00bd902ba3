#pragma once
// Runs a batch job's steps on one document, each through the same core code
// as the window's command: the immediate commands, the effect dialogs'
// computation and apply step, the tool controller for the drawing tools.
#include <functional>
#include <optional>
#include <string>

#include "core/app/batch_job.h"
#include "core/app/document.h"
#include "core/app/headless_hosts.h"
#include "core/canvas/tool_controller.h"
#include "core/colour/current_colors.h"
#include "core/paint/airbrush.h"
#include "core/platform/bitmap.h"

namespace korvel {

class BatchSession {
 public:
  BatchSession();
  BatchSession(const BatchSession&) = delete;
  BatchSession& operator=(const BatchSession&) = delete;

  // A blank image as New makes it, or the file through the open dispatch.
  // Throws when the file cannot be read.
  void Open(const BatchJob& job);
  // One operation with its settings. Throws on failure.
  void Run(const BatchOperation& operation);
  // The document through the save dispatch, or the reduced copy of a
  // reduce operation as a BMP file. The file is replaced only once the new
  // one is complete; throws on failure.
  void Write(const std::string& path);

  Document& Doc() { return document_; }
  // The colour reduction's result, once a reduce operation ran.
  const std::optional<TBitmap>& Reduced() const { return reduced_; }

 private:
  void Apply(const BatchSettings& settings);

  Document document_;
  CurrentColors colors_;
  TjvAirBrush sysAir_;
  HeadlessToolHost toolHost_;
  HeadlessFileHost fileHost_;
  ToolController controller_;
  std::optional<TBitmap> reduced_;
};

// Milliseconds an operation took, by its text.
using BatchTimingReport = std::function<void(const std::string& operation, double milliseconds)>;

// Open, every operation in order, then write OUTPUT. OUTPUT is touched only
// when everything before succeeded. report, when given, hears of each
// operation's time.
void RunBatchJob(const BatchJob& job, const BatchTimingReport& report = {});

}  // namespace korvel
