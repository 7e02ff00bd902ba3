#pragma once
// The one document: its image, the 26-slot undo ring, the modified flag and
// the file name.
//
// The ring: slot UndoIndex holds the state shown. PushUndo records a new state
// in the next slot; when the ring is full the oldest state is dropped by
// rotating the slots, so a push costs one image copy whatever the ring holds.
// A push does not clear the slots above it, so Redo after Undo and a new
// stroke shows the older branch.
#include <array>
#include <memory>
#include <string>

#include "core/platform/bitmap32.h"

namespace korvel {

// What the document needs from whoever shows it.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void ResetScale() = 0;
};

class Document {
 public:
  static constexpr int kUndoSlots = 26;
  static constexpr TColor32 kOuterColor = 0x7FFFFFFF;

  Document();

  TBitmap32& Image() { return image_; }
  const TBitmap32& Image() const { return image_; }
  void SetView(DocumentView* view) { view_ = view; }

  bool Modified = false;
  std::string FileName;

  int UndoIndex() const { return undoIndex_; }
  int UndoLastSlot() const { return undoLastSlot_; }
  // nullptr for an empty slot.
  const TBitmap32* UndoSlot(int index) const { return slots_.at(index).get(); }

  // All slots empty, UndoIndex 0.
  void ResetUndo();
  // The image becomes the only state: slot 0, UndoIndex 0.
  void SetUndoBase(const TBitmap32& image);
  // Records the image as the newest state and sets Modified.
  void PushUndo(const TBitmap32& image);
  void PushUndo() { PushUndo(image_); }
  // Steps back (not below slot 0) and shows that slot.
  void Undo();
  // Steps forward if the slot above holds a state, and shows it.
  void Redo();

  // Scale 1, image width x height cleared to colour. History and Modified are
  // the caller's. Throws, leaving the image as it was, for a size below 1 x 1
  // or one too large to hold.
  void ResetImage(int width, int height, TColor32 color);

 private:
  TBitmap32 image_;
  std::array<std::unique_ptr<TBitmap32>, kUndoSlots> slots_;
  int undoIndex_ = 0;
  int undoLastSlot_ = kUndoSlots - 1;
  DocumentView* view_ = nullptr;
};

}  // namespace korvel
