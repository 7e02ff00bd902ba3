// The Adjustments and Effects commands that act at once.
#include "core/effects/rotate_flip_nudge.h"
#include "ui/app/main_window.h"

namespace korvel {

// Each command runs inside Run, so a thrown error is shown and the handler continues.
// ImageReplaced sits outside Run, so the view refreshes whether or not the change succeeded.
void TfrmKorvelPaint::Invert1Click() { Run([&] { InvertDocument(document_); }); ImageReplaced(); }
void TfrmKorvelPaint::N90Degrees1Click() { Run([&] { RotateDocument90(document_); }); ImageReplaced(); }
void TfrmKorvelPaint::N1801Click() { Run([&] { RotateDocument180(document_); }); ImageReplaced(); }
void TfrmKorvelPaint::N270Degrees1Click() { Run([&] { RotateDocument270(document_); }); ImageReplaced(); }
void TfrmKorvelPaint::Horizontal1Click() { Run([&] { FlipDocumentHorizontal(document_); }); ImageReplaced(); }
void TfrmKorvelPaint::Vertical1Click() { Run([&] { FlipDocumentVertical(document_); }); ImageReplaced(); }

void TfrmKorvelPaint::Up1Click() {
  // The nudges also pass the current background colour from colors_ to NudgeDocument.
  Run([&] { NudgeDocument(document_, TNudgeDirection::Up, colors_.BackColor); });
  ImageReplaced();
}
void TfrmKorvelPaint::Down1Click() {
  Run([&] { NudgeDocument(document_, TNudgeDirection::Down, colors_.BackColor); });
  ImageReplaced();
}
void TfrmKorvelPaint::Left1Click() {
  Run([&] { NudgeDocument(document_, TNudgeDirection::Left, colors_.BackColor); });
  ImageReplaced();
}
void TfrmKorvelPaint::Right1Click() {
  Run([&] { NudgeDocument(document_, TNudgeDirection::Right, colors_.BackColor); });
  ImageReplaced();
}

}  // namespace korvel
