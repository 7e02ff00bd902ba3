#pragma once
// The program's questions as Qt dialogs, parented to the main window.
#include <QPointer>
#include <QWidget>

#include "core/app/prompt.h"

namespace korvel {

class QtPrompt final : public Prompt {
 public:
  explicit QtPrompt(QWidget* parent) : parent_(parent) {}
  PromptAnswer AskYesNoCancel(const std::string& text, const std::string& caption) override;
  void Message(const std::string& text) override;
  void ShowError(const std::string& text) override;
  std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter) override;
  std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                          const std::string& defaultExt) override;
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string& initial) override;
  std::optional<TColor> PickColor(TColor initial) override;

 private:
  QPointer<QWidget> parent_;
};

// "Desc|*.a;*.b|Desc2|*.c" as Qt name filters ("Desc (*.a *.b)").
QStringList ToQtNameFilters(const std::string& filter);

}  // namespace korvel
