/*
 * A dialog for a blank image's width, height and background, with size presets read and written
 * through presets_. The combo lists presets_.Names() in order, so a combo index is also the preset
 * index that SizeOf, Delete and Save take. Preset handlers run through RunGuarded, so an error
 * shows a message and leaves the dialog open. On OK, done refuses sizes that cannot be made; each
 * closing path then closes presets_, and the destructor closes it only if done never got that far.
 */
#include "ui/paint/new_image_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "core/platform/bitmap32.h"
#include "ui/paint/color_button.h"
#include "ui/platform/guarded.h"

namespace korvel {

namespace {

QSpinBox* SizeBox(int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The full int range keeps typed values from being clamped silently; done reports a bad size
  // instead.
  box->setRange(INT_MIN, INT_MAX);  // checked on OK, with a message
  box->setValue(value);
  return box;
}

QGroupBox* Group(const QString& title, QWidget* content, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(content);
  return group;
}

}  // namespace

TfrmNewImage::TfrmNewImage(Prompt& prompt, const std::string& presetsPath, QWidget* parent)
    : QDialog(parent), prompt_(prompt), presets_(presetsPath) {
  setWindowTitle("New Image Options");
  auto* layout = new QVBoxLayout(this);

  auto* bar = new QToolBar(this);
  cboPresets = new QComboBox(bar);
  cboPresets->setEditable(false);
  cboPresets->setMinimumContentsLength(16);
  bar->addWidget(cboPresets);
  bar->addSeparator();
  auto tool = [&](QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(bar);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    bar->addWidget(b);
    return b;
  };
  btnAdd = tool(QStyle::SP_FileDialogNewFolder, tr("Add Preset"));
  btnDelete = tool(QStyle::SP_TrashIcon, tr("Delete Preset"));
  bar->addSeparator();
  btnSave = tool(QStyle::SP_DialogSaveButton, tr("Save Preset"));
  layout->addWidget(bar);

  seWidth = SizeBox(640, this);
  seHeight = SizeBox(480, this);
  btnBG = new ColorButton(prompt_, this);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(Group("Image Width", seWidth, this));
  sizes->addWidget(Group("Height", seHeight, this));
  layout->addLayout(sizes);
  layout->addWidget(Group("Background Color", btnBG, this));

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The fixed size constraint holds the dialog at its layout's size hint.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // activated fires on every user choice, even of the item already selected, so picking a preset
  // again reloads its size.
  connect(cboPresets, &QComboBox::activated, this, [this] { RunGuarded(prompt_, [this] { cboPresetsClick(); }); });
  connect(btnAdd, &QToolButton::clicked, this, [this] { RunGuarded(prompt_, [this] { btnAddClick(); }); });
  connect(btnDelete, &QToolButton::clicked, this, [this] { RunGuarded(prompt_, [this] { btnDeleteClick(); }); });
  connect(btnSave, &QToolButton::clicked, this, [this] { RunGuarded(prompt_, [this] { btnSaveClick(); }); });
  FillPresetList();
}

TfrmNewImage::~TfrmNewImage() {
  if (!closed_) {
    try {
      // Every exception is caught here, since none may leave a destructor.
      presets_.Close();
    } catch (...) {
      // Freed without being closed (an error elsewhere): the list stays as stored.
    }
  }
}

void TfrmNewImage::FillPresetList() {
  cboPresets->clear();
  for (const std::string& name : presets_.Names()) cboPresets->addItem(QString::fromStdString(name));
  // No preset is selected at first, so Delete and Save do nothing until the user picks one.
  cboPresets->setCurrentIndex(-1);
}

int TfrmNewImage::Width() const { return seWidth->value(); }
int TfrmNewImage::Height() const { return seHeight->value(); }
TColor32 TfrmNewImage::Background() const { return Color32(btnBG->Color()); }

void TfrmNewImage::cboPresetsClick() {
  const int index = cboPresets->currentIndex();
  if (index < 0) return;
  const auto [w, h] = presets_.SizeOf(index);
  // A stored size beyond int, e.g. 5000000000, becomes 2147483647, and done then refuses it.
  seWidth->setValue(static_cast<int>(std::clamp<long long>(w, INT_MIN, INT_MAX)));
  seHeight->setValue(static_cast<int>(std::clamp<long long>(h, INT_MIN, INT_MAX)));
}

void TfrmNewImage::btnAddClick() {
  const auto name = prompt_.InputText("Quorin", "Please Enter Name", "");
  // Cancel or an empty name adds nothing.
  if (!name || name->empty()) return;
  presets_.Add(*name, seWidth->value(), seHeight->value());
  // The entry shows the last stored name, so combo and preset indexes stay in step only while Add
  // appends at the end.
  cboPresets->addItem(QString::fromStdString(presets_.Names().back()));
}

void TfrmNewImage::btnDeleteClick() {
  const int index = cboPresets->currentIndex();
  if (index < 0) return;
  presets_.Delete(index);
  // Removing the same index from both lists keeps them in step.
  cboPresets->removeItem(index);
  cboPresets->setCurrentIndex(-1);
}

void TfrmNewImage::btnSaveClick() {
  const int index = cboPresets->currentIndex();
  if (index < 0) return;
  presets_.Save(index, seWidth->value(), seHeight->value());
}

void TfrmNewImage::done(int result) {
  if (result == QDialog::Accepted) {
    // A document needs at least one pixel and must fit in memory; refuse
    // anything else here, before the old image is touched.
    try {
      // A zero or negative side raises the same error type as CheckImageSize, so both lead to one
      // message; e.g. 0 x 480 is refused.
      if (Width() < 1 || Height() < 1) throw std::length_error("");
      CheckImageSize(Width(), Height());
    } catch (const std::length_error&) {
      prompt_.Message("The image size " + std::to_string(Width()) + " x " + std::to_string(Height()) +
                      " cannot be made. Width and height must each be between 1 and " +
                      std::to_string(kMaxImageSide) + ", with at most " + std::to_string(kMaxImagePixels) +
                      " pixels in all.");
      // Returning without QDialog::done keeps the dialog open with the entered values.
      return;
    }
  }
  // The dialog is marked closed before Close, so the destructor does not try again even if Close
  // throws; that error is shown and the dialog still closes.
  closed_ = true;
  try {
    presets_.Close();
  } catch (const std::exception& e) {
    prompt_.ShowError(e.what());
  }
  QDialog::done(result);
}

}  // namespace korvel
