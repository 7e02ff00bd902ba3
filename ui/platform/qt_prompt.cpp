/*
 * Implements Prompt with modal Qt dialogs parented to parent_, a QPointer that becomes null if the
 * window is destroyed. Each dialog the user can cancel then returns std::nullopt. The file dialogs
 * take filters in "Desc|patterns" form, which ToQtNameFilters converts.
 */
#include "ui/platform/qt_prompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace korvel {

QStringList ToQtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  // Entries are read in pairs, and a trailing description without patterns is dropped. E.g.
  // "Bitmap (*.bmp)|*.bmp;*.dib|PNG|*.png" gives "Bitmap (*.bmp *.dib)" and "PNG (*.png)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    QString description = parts[i];
    // Keep the visible description, but the patterns Qt reads go in brackets.
    const int bracket = description.indexOf('(');
    // A description that starts with '(' is kept whole.
    if (bracket > 0) description = description.left(bracket).trimmed();
    out << QString("%1 (%2)").arg(description, patterns);
  }
  return out;
}

PromptAnswer QtPrompt::AskYesNoCancel(const std::string& text, const std::string& caption) {
  const auto r = QMessageBox::question(parent_, QString::fromStdString(caption), QString::fromStdString(text),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  // Any other result, such as closing the box, counts as Cancel.
  return r == QMessageBox::Yes ? PromptAnswer::Yes : r == QMessageBox::No ? PromptAnswer::No : PromptAnswer::Cancel;
}

void QtPrompt::Message(const std::string& text) {
  QMessageBox::information(parent_, QApplication::applicationDisplayName(), QString::fromStdString(text));
}

void QtPrompt::ShowError(const std::string& text) {
  QMessageBox::critical(parent_, QApplication::applicationDisplayName(), QString::fromStdString(text));
}

std::optional<std::string> QtPrompt::OpenFileName(const std::string& title, const std::string& filter) {
  QFileDialog dialog(parent_, QString::fromStdString(title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(ToQtNameFilters(filter));
  // An accepted dialog with no selection is treated as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtPrompt::SaveFileName(const std::string& title, const std::string& filter,
                                                  const std::string& defaultExt) {
  QFileDialog dialog(parent_, QString::fromStdString(title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(ToQtNameFilters(filter));
  QString suffix = QString::fromStdString(defaultExt);
  // setDefaultSuffix takes the extension without its dot, e.g. ".png" becomes "png".
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString name = dialog.selectedFiles().first();
  // A name that still has no suffix gets one here, e.g. "pic" becomes "pic.png", while "pic.jpg"
  // is kept.
  if (QFileInfo(name).suffix().isEmpty() && !suffix.isEmpty()) name += '.' + suffix;
  return name.toStdString();
}

std::optional<std::string> QtPrompt::InputText(const std::string& caption, const std::string& prompt,
                                               const std::string& initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent_, QString::fromStdString(caption), QString::fromStdString(prompt),
                                             QLineEdit::Normal, QString::fromStdString(initial), &ok);
  // Only Cancel gives nullopt; OK with an empty field returns an empty string.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<TColor> QtPrompt::PickColor(TColor initial) {
  const TColor rgb = ColorToRGB(initial);
  const QColor chosen = QColorDialog::getColor(QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)), parent_);
  if (!chosen.isValid()) return std::nullopt;
  // The dialog's alpha is dropped; only red, green and blue come back.
  return RGB(static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
             static_cast<std::uint8_t>(chosen.blue()));
}

}  // namespace korvel
