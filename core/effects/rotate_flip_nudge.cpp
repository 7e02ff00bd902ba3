/*
 * Each command edits the document image first and then calls PushUndo, once per command and in
 * that order.
 */
#include "core/effects/rotate_flip_nudge.h"

#include "core/effects/color_adjust.h"

namespace korvel {

void RotateDocument90(Document& doc) {
  doc.Image().Rotate90();
  doc.PushUndo();
}

void RotateDocument180(Document& doc) {
  doc.Image().Rotate180();
  doc.PushUndo();
}

void RotateDocument270(Document& doc) {
  doc.Image().Rotate270();
  doc.PushUndo();
}

void FlipDocumentHorizontal(Document& doc) {
  doc.Image().FlipHorz();
  doc.PushUndo();
}

void FlipDocumentVertical(Document& doc) {
  doc.Image().FlipVert();
  doc.PushUndo();
}

void NudgeDocument(Document& doc, TNudgeDirection direction, TColor32 backColor) {
  int dx = 0, dy = 0;
  // Exactly one of dx and dy becomes ±1 and the other stays zero.
  switch (direction) {
    case TNudgeDirection::Up: dy = -1; break;
    case TNudgeDirection::Down: dy = 1; break;
    case TNudgeDirection::Left: dx = -1; break;
    case TNudgeDirection::Right: dx = 1; break;
  }
  // The one-pixel offset and backColor are handed to Roll, which moves the image.
  doc.Image().Roll(dx, dy, true, backColor);
  doc.PushUndo();
}

void InvertDocument(Document& doc) {
  InvertColors(doc.Image());
  doc.PushUndo();
}

}  // namespace korvel
