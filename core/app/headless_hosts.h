#pragma once
// The window's side of the tool controller and the file dispatch for a run
// without a window: nothing to show, no clipboard, no text dialog. The
// airbrush options and the Fill check box are whatever the caller sets.
#include <string>

#include "core/app/file_dispatch.h"
#include "core/canvas/tool_host.h"

namespace korvel {

class HeadlessToolHost final : public ToolHost {
 public:
  SprayOptions Spray;
  bool Fill = false;

  std::optional<TextEntry> RequestText() override { return std::nullopt; }
  void CopyAreaToClipboard(TBitmap32&, const TRect&) override {}
  void ShowColorReadout(TColor32) override {}
  void SetToolCursor(ToolCode) override {}
  void SetBusyCursor(bool) override {}
  void SetMagnifierActive(bool) override {}
  SprayOptions ReadSprayOptions() override { return Spray; }
  bool FillShapes() override { return Fill; }
  void RefreshSwatches() override {}
  void RepaintView() override {}
};

// Keeps the last message instead of showing it; no caption, no recent files.
class HeadlessFileHost final : public FileHost {
 public:
  std::string LastMessage;

  void ShowMessage(const std::string& text) override { LastMessage = text; }
  void SetCaption(const std::string&) override {}
  void SetApplicationTitle(const std::string&) override {}
  void AddRecentFile(const std::string&) override {}
};

}  // namespace korvel
