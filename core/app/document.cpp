/*
 * Implements the undo history as an array of snapshot slots that are allocated on first use and
 * indexed by undoIndex_. The shown image is kept apart from the slots, and Undo and Redo copy a
 * slot into it.
 */
#include "core/app/document.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace korvel {

Document::Document() {
  image_.SetOuterColor(kOuterColor);
  image_.SetStretchFilter(TStretchFilter::sfDraft);
  image_.SetDrawMode(TDrawMode::dmOpaque);
}

void Document::ResetUndo() {
  undoLastSlot_ = kUndoSlots - 1;
  undoIndex_ = 0;
  for (auto& slot : slots_) slot.reset();
}

void Document::SetUndoBase(const TBitmap32& image) {
  undoIndex_ = 0;
  // Slot 0 is allocated on demand; only its contents and the index are set here.
  if (!slots_[0]) slots_[0] = std::make_unique<TBitmap32>();
  slots_[0]->Assign(image);
}

void Document::PushUndo(const TBitmap32& image) {
  ++undoIndex_;
  // Example: after 25 pushes from the base, undoIndex_ is 25; the 26th push makes it 26, which
  // exceeds undoLastSlot_, so the ring makes room before storing.
  if (undoIndex_ > undoLastSlot_) {
    // The last slot is excluded from the check. Rotation moves slot 0's buffer to the end, where
    // it is then overwritten with the new state.
    const bool allHeld = std::all_of(slots_.begin(), slots_.end() - 1, [](const auto& s) { return s != nullptr; });
    if (allHeld) {
      // Same result as copying each slot down one place: the oldest buffer is
      // reused for the newest state.
      std::rotate(slots_.begin(), slots_.begin() + 1, slots_.end());
    } else {
      // When some slot below the last is empty, each held slot is instead copied from the one
      // above it.
      for (int i = 0; i < undoLastSlot_; ++i) {
        if (!slots_[i]) continue;
        try {
          slots_[i]->Assign(slots_[i + 1].get());
        } catch (...) {
          // A copy that throws stops the shift; the slots already shifted keep their new contents.
          break;  // keep what was shifted so far
        }
      }
    }
    undoIndex_ = undoLastSlot_;
  }
  auto& slot = slots_[undoIndex_];
  // A slot is allocated the first time a push reaches it.
  if (!slot) slot = std::make_unique<TBitmap32>();
  slot->Assign(image);
  Modified = true;
}

void Document::Undo() {
  // At index 0 the index stays at 0 and slot 0 is shown again.
  undoIndex_ = std::max(undoIndex_ - 1, 0);
  if (slots_[undoIndex_]) image_.Assign(*slots_[undoIndex_]);
}

void Document::Redo() {
  undoIndex_ = std::min(undoIndex_ + 1, undoLastSlot_);
  if (slots_[undoIndex_]) {
    image_.Assign(*slots_[undoIndex_]);
  } else {
    // When the slot above is empty the step is undone: from index 3 with slot 4 empty, the index
    // goes to 4 and back to 3, and the image is unchanged.
    --undoIndex_;
  }
}

void Document::ResetImage(int width, int height, TColor32 color) {
  // The size is checked before anything changes, so a rejected size leaves the image untouched.
  if (width < 1 || height < 1) {
    throw std::invalid_argument("An image must be at least 1 x 1 pixels; " + std::to_string(width) + " x " +
                                std::to_string(height) + " was asked for");
  }
  try {
    image_.SetSize(width, height);  // leaves the image as it was when it throws
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("Not enough memory for an image of " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels");
  }
  // The clear runs only after a successful resize, so a failed allocation keeps the old pixels.
  image_.Clear(color);
  if (view_) view_->ResetScale();
}

}  // namespace korvel
