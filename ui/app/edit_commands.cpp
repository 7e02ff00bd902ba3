// The Edit menu: history and clipboard.
#include "core/app/clipboard_commands.h"
#include "ui/app/main_window.h"
#include "ui/canvas/system_clipboard.h"

namespace korvel {

// Undo and Redo change the document's image, so ImageReplaced must follow or the view would keep
// showing the old pixels.
void TfrmKorvelPaint::Undo1Click() {
  document_.Undo();
  ImageReplaced();
}

void TfrmKorvelPaint::Redo1Click() {
  document_.Redo();
  ImageReplaced();
}

void TfrmKorvelPaint::Copy1Click() {
  // The whole image is copied, not a selection. An error thrown here is shown by Run.
  Run([&] { PutPictureOnClipboard(CopyImageBitmap(document_.Image())); });
}

void TfrmKorvelPaint::CopyArea1Click() { SelectTool(ToolCode::CopyArea); }

void TfrmKorvelPaint::Paste1Click() {
  Run([&] {
    ClipboardPicture clip = PictureFromClipboard();
    // An unreadable clipboard is reported, and the paste call still runs, with nullptr when no
    // picture came back.
    if (clip.unreadable) prompt_->Message("Error");
    PasteIntoDocument(document_, clip.picture ? &*clip.picture : nullptr);
  });
  ImageReplaced();
}

}  // namespace korvel
