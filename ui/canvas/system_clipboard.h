#pragma once
// Pictures to and from the system clipboard. Other programs get what the user
// sees, an opaque image, as PNG first and the other standard image types
// after; our own Paste gets all four bytes back through a private type.
#include <optional>

#include "core/platform/bitmap.h"

class QMimeData;

namespace korvel {

inline constexpr const char* kPrivateImageMime = "application/x-korvelpaint-argb32";

// Clipboard content for a 32-bit picture (the caller hands it to a clipboard).
QMimeData* MakeImageMimeData(const TBitmap& picture32);

struct ClipboardPicture {
  std::optional<TBitmap> picture;  // nothing when no picture is offered
  bool unreadable = false;         // a picture was offered but could not be read
};

// Reads a picture from clipboard content: our private type as a 32-bit
// bitmap, any other image as a 24-bit one.
ClipboardPicture ReadImageMimeData(const QMimeData* data);

void PutPictureOnClipboard(const TBitmap& picture32);
ClipboardPicture PictureFromClipboard();

}  // namespace korvel
