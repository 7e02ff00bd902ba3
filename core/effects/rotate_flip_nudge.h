#pragma once
// The immediate geometric commands and Invert: each changes the document
// image in place, whole 32-bit pixels, then records one undo snapshot.
#include "core/app/document.h"

namespace korvel {

// Clockwise: the top row becomes the rightmost column.
void RotateDocument90(Document& doc);
void RotateDocument180(Document& doc);
// Counter-clockwise: the top row becomes the leftmost column, bottom to top.
void RotateDocument270(Document& doc);
void FlipDocumentHorizontal(Document& doc);
void FlipDocumentVertical(Document& doc);

// One-pixel shift of the picture without wrap-around; the uncovered row or
// column takes backColor, all four bytes. A shift along a side of one pixel
// fills the whole image.
enum class TNudgeDirection { Up, Down, Left, Right };
void NudgeDocument(Document& doc, TNudgeDirection direction, TColor32 backColor);

// Every pixel to its ones' complement, alpha included.
void InvertDocument(Document& doc);

}  // namespace korvel
