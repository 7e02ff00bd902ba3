#pragma once
// "New Image Options": width, height and background colour of a blank image,
// with named size presets kept in their own file.
#include <QDialog>
#include <memory>

#include "core/app/prompt.h"
#include "core/paint/size_presets.h"
#include "core/platform/color.h"

class QComboBox;
class QSpinBox;
class QToolButton;

namespace korvel {

class ColorButton;

class TfrmNewImage : public QDialog {
  Q_OBJECT
 public:
  TfrmNewImage(Prompt& prompt, const std::string& presetsPath, QWidget* parent = nullptr);
  ~TfrmNewImage() override;

  int Width() const;
  int Height() const;
  // The background colour as an opaque image colour.
  TColor32 Background() const;

  // The controls, for the window and for tests.
  QComboBox* cboPresets = nullptr;
  QToolButton* btnAdd = nullptr;
  QToolButton* btnDelete = nullptr;
  QToolButton* btnSave = nullptr;
  QSpinBox* seWidth = nullptr;
  QSpinBox* seHeight = nullptr;
  ColorButton* btnBG = nullptr;

  void cboPresetsClick();
  void btnAddClick();
  void btnDeleteClick();
  void btnSaveClick();

  void done(int result) override;

 private:
  void FillPresetList();
  Prompt& prompt_;
  SizePresets presets_;
  bool closed_ = false;
};

}  // namespace korvel
