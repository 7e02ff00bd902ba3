#pragma once
// The question before unsaved changes would be dropped.
#include <functional>

#include "core/app/document.h"
#include "core/app/prompt.h"

namespace korvel {

inline constexpr const char* kUnsavedQuestion = "File is unsaved.  Do you wish to save?";
inline constexpr const char* kUnsavedCaption = "Quorin";

// True when the caller may go on and drop the document: it is not modified,
// the user answered No, or answered Yes and save() reported the document
// saved. Cancel, closing the box, or a save that was cancelled or failed keep
// the document: changes are never dropped silently.
bool ConfirmDiscard(const Document& document, Prompt& prompt, const std::function<bool()>& save);

}  // namespace korvel
