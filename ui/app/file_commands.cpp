// The File menu: New, Open, Save, Save As, Exit, and the dispatch's window side.
#include <QDialog>

#include "core/app/file_dispatch.h"
#include "core/platform/program_paths.h"
#include "ui/app/main_window.h"
#include "ui/paint/new_image_dialog.h"

namespace korvel {

namespace {
constexpr const char* kOpenTitle = "Load Image";
constexpr const char* kOpenFilter =
    "All Known Formats (*.bmp;*.png)|*.bmp;*.png;*.jpg;*.jpeg;*.tga|Portable Network Graphic|*.png|Bitmap|*.bmp|"
    "Targa Image|*.tga";
constexpr const char* kSaveTitle = "Save Image";
constexpr const char* kSaveFilter =
    "Portable Network Graphic|*.png|Bitmap|*.bmp|JPEG Image|*.jpg;*.jpeg|Targa Image|*.tga";
constexpr const char* kDefaultExtension = ".png";
}  // namespace

// A refused discard stops here. Leaving the dialog without accepting only leaves the lambda, so
// ImageReplaced still runs.
void TfrmKorvelPaint::btnNewClick() {
  if (!ConfirmDiscard()) return;
  Run([&] {
    // The dialog runs through RunModal, so tests can answer it without showing a window.
    TfrmNewImage dialog(*prompt_, FileBesideExecutable(".SizePre"), this);
    if (RunModal(dialog) != QDialog::Accepted) return;
    // The tool is set both in the controller and on the tool bar, so the checked button matches
    // the active tool.
    controller_->CurrentTool = ToolCode::Cursor;
    ShowToolSelected(ToolCode::Cursor);
    document_.ResetImage(dialog.Width(), dialog.Height(), dialog.Background());
    // The new image is unsaved and unnamed, so the next Save goes to Save As. It also becomes the
    // undo base.
    document_.Modified = false;
    document_.FileName.clear();
    document_.SetUndoBase(document_.Image());
  });
  ImageReplaced();
}

void TfrmKorvelPaint::btnOpenClick() {
  if (!ConfirmDiscard()) return;
  const auto path = prompt_->OpenFileName(kOpenTitle, kOpenFilter);
  if (!path) return;
  OpenDocumentFile(*path, true);
}

// FileName and Modified change only when OpenImageFile reports success. FormCreate passes false,
// so a file opened from the command line is not taken as the save target.
void TfrmKorvelPaint::OpenDocumentFile(const std::string& path, bool setFileName) {
  Run([&] {
    if (OpenImageFile(document_, *this, path) && setFileName) {
      document_.FileName = path;
      document_.Modified = false;
    }
  });
  ImageReplaced();
}

bool TfrmKorvelPaint::SaveDocumentFile(const std::string& path) {
  bool saved = false;
  // saved stays false when Run catches an error from the save.
  Run([&] { saved = SaveImageFile(document_, *this, path); });
  return saved;
}

// Returns whether the file was written; ConfirmDiscard uses this to decide whether closing or
// replacing may go on.
bool TfrmKorvelPaint::btnSaveClick() {
  if (document_.FileName.empty()) return btnSaveAsClick();
  return SaveDocumentFile(document_.FileName);
}

bool TfrmKorvelPaint::btnSaveAsClick() {
  const auto path = prompt_->SaveFileName(kSaveTitle, kSaveFilter, kDefaultExtension);
  // A cancelled dialog returns false and leaves the document untouched.
  if (!path) return false;
  bool saved = false;
  Run([&] { saved = SaveImageFileAs(document_, *this, *path); });
  return saved;
}

void TfrmKorvelPaint::ShowMessage(const std::string& text) { prompt_->Message(text); }

void TfrmKorvelPaint::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TfrmKorvelPaint::SetApplicationTitle(const std::string& title) {
  applicationTitle_ = QString::fromStdString(title);
}

// Any earlier copy of the path is removed before it goes to the front. This keeps the list
// newest-first with no duplicates: adding b to [a, b, c] gives [b, a, c].
void TfrmKorvelPaint::AddRecentFile(const std::string& path) {
  std::erase(recentFiles_, path);
  recentFiles_.insert(recentFiles_.begin(), path);
}

}  // namespace korvel
