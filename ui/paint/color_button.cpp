/*
 * A drop-down colour picker: its menu holds one widget with a grid of fixed swatches, a grid of
 * custom swatches and an Other button, and each of these goes to a Pick method that ends in
 * SetColor. SetColor stores the colour, redraws the button's icon and always emits ColorChanged,
 * even when the colour is unchanged. Other fills the custom slots one after another; they start
 * white.
 */
#include "ui/paint/color_button.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace korvel {

const std::array<TColor, 20> ColorButton::kFixedColors = {
    RGB(255, 255, 255), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(191, 215, 191),
    RGB(0, 0, 0),       RGB(127, 0, 0),     RGB(0, 127, 0),     RGB(0, 0, 127),     RGB(159, 191, 239),
    RGB(191, 191, 191), RGB(255, 255, 0),   RGB(0, 255, 255),   RGB(255, 0, 255),   RGB(255, 247, 239),
    RGB(127, 127, 127), RGB(127, 127, 0),   RGB(0, 127, 127),   RGB(127, 0, 127),   RGB(159, 159, 159)};

namespace {

QColor ToQColor(TColor c) {
  // The channels are read after ColorToRGB, so the RGB macros see a plain RGB value.
  const TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QIcon Swatch(TColor c, QSize size) {
  QPixmap pix(size);
  pix.fill(ToQColor(c));
  QPainter p(&pix);
  p.setPen(Qt::darkGray);
  // The border is drawn at size minus one, e.g. 0..15 for 16 x 16, so it stays inside the pixmap.
  p.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return QIcon(pix);
}

QToolButton* SwatchButton(TColor c, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setAutoRaise(true);
  b->setIconSize(QSize(16, 16));
  b->setIcon(Swatch(c, QSize(16, 16)));
  return b;
}

}  // namespace

ColorButton::ColorButton(Prompt& prompt, QWidget* parent) : QToolButton(parent), prompt_(prompt) {
  custom_.fill(clWhite);
  setPopupMode(QToolButton::InstantPopup);
  setIconSize(QSize(40, 16));
  BuildMenu();
  SetColor(clWhite);
}

void ColorButton::SetColor(TColor c) {
  color_ = c;
  setIcon(Swatch(c, QSize(40, 16)));
  emit ColorChanged(c);
}

void ColorButton::PickFixed(int index) {
  // An out-of-range index leaves the colour unchanged but still closes the menu.
  if (index >= 0 && index < static_cast<int>(kFixedColors.size())) SetColor(kFixedColors[index]);
  // The swatches are buttons inside a widget action, so the menu is hidden here after a pick.
  if (menu_) menu_->hide();
}

void ColorButton::PickCustom(int index) {
  if (index >= 0 && index < static_cast<int>(custom_.size())) SetColor(custom_[index]);
  if (menu_) menu_->hide();
}

void ColorButton::PickOther() {
  // The menu closes before the modal colour dialog opens; a cancelled dialog changes nothing, not
  // even the next slot.
  if (menu_) menu_->hide();
  const auto chosen = prompt_.PickColor(color_);
  if (!chosen) return;
  // The chosen colour also fills the next custom slot, oldest replaced first.
  custom_[nextCustom_] = *chosen;
  // The slot index wraps round: after slot 15 the next is (15 + 1) % 16 = 0.
  nextCustom_ = (nextCustom_ + 1) % static_cast<int>(custom_.size());
  RefreshCustomSwatches();
  SetColor(*chosen);
}

void ColorButton::RefreshCustomSwatches() {
  for (std::size_t i = 0; i < custom_.size(); ++i)
    if (customButtons_[i]) customButtons_[i]->setIcon(Swatch(custom_[i], QSize(16, 16)));
}

void ColorButton::BuildMenu() {
  menu_ = new QMenu(this);
  auto* panel = new QWidget(menu_);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(4, 4, 4, 4);
  auto* fixed = new QGridLayout;
  fixed->setSpacing(1);
  // Four swatches go in each row: index 9 lands in row 2, column 1, and the 20 colours fill 5
  // rows.
  for (int i = 0; i < static_cast<int>(kFixedColors.size()); ++i) {
    QToolButton* b = SwatchButton(kFixedColors[i], panel);
    connect(b, &QToolButton::clicked, this, [this, i] { PickFixed(i); });
    fixed->addWidget(b, i / 4, i % 4);
  }
  auto* customs = new QGridLayout;
  customs->setSpacing(1);
  for (int i = 0; i < static_cast<int>(custom_.size()); ++i) {
    // Only the custom buttons are kept, because their icons are redrawn when a slot changes.
    customButtons_[i] = SwatchButton(custom_[i], panel);
    connect(customButtons_[i], &QToolButton::clicked, this, [this, i] { PickCustom(i); });
    customs->addWidget(customButtons_[i], i / 8, i % 8);
  }
  auto* other = new QPushButton(tr("&Other"), panel);
  connect(other, &QPushButton::clicked, this, [this] { PickOther(); });
  column->addLayout(fixed);
  column->addLayout(customs);
  column->addWidget(other);
  auto* action = new QWidgetAction(menu_);
  action->setDefaultWidget(panel);
  menu_->addAction(action);
  setMenu(menu_);
}

}  // namespace korvel
