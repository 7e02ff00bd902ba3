/*
 * Decides whether unsaved changes may be dropped, asking the user only when the document is
 * modified.
 */
#include "core/app/confirm_discard.h"

namespace korvel {

bool ConfirmDiscard(const Document& document, Prompt& prompt, const std::function<bool()>& save) {
  if (!document.Modified) return true;
  switch (prompt.AskYesNoCancel(kUnsavedQuestion, kUnsavedCaption)) {
    case PromptAnswer::No:
      return true;
    case PromptAnswer::Yes:
      // Modified is checked again after a Yes, so a save that returns true yet leaves the document
      // modified still keeps it.
      return save() && !document.Modified;
    case PromptAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace korvel
