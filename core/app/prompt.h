#pragma once
// Every modal question the program asks goes through this interface: the
// window answers with real dialogs, tests answer with scripted replies.
#include <optional>
#include <string>

#include "core/platform/color.h"

namespace korvel {

enum class PromptAnswer { Yes, No, Cancel };

class Prompt {
 public:
  virtual ~Prompt() = default;
  // Yes, No and Cancel buttons; closing the box counts as Cancel.
  virtual PromptAnswer AskYesNoCancel(const std::string& text, const std::string& caption) = 0;
  // An information box with OK, captioned with the application title.
  virtual void Message(const std::string& text) = 0;
  // The error box for a failed command.
  virtual void ShowError(const std::string& text) = 0;
  // Filters are "Description|*.a;*.b|Description|*.c" lists; the first is the default.
  virtual std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter) = 0;
  // defaultExt (".png") is appended when the chosen name has no extension.
  virtual std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                                  const std::string& defaultExt) = 0;
  // nullopt when cancelled.
  virtual std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                               const std::string& initial) = 0;
  // The colour dialog; nullopt when cancelled.
  virtual std::optional<TColor> PickColor(TColor initial) = 0;
};

}  // namespace korvel
