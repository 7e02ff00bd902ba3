/*
 * Builds the colour panel at fixed positions: palette chooser, palette picture, fore and back
 * swatches with a swap label, a readout of the colour under the mouse, a copyable HTML code and a
 * magnifier. The colour state lives in the CurrentColors passed in. Each handler hands its event
 * to that state and then refreshes the widgets from it. Changes made in the panel also emit
 * ColorsChanged, while canvas readouts only update the readout.
 */
#include "ui/colour/colour_panel.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

#include "core/colour/palette_pictures.h"
#include "ui/colour/clickable.h"
#include "ui/colour/magnifier.h"
#include "ui/colour/palette_view.h"

namespace korvel {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ColourPanel::ColourPanel(CurrentColors& colors, Prompt& prompt, QWidget* parent)
    : QWidget(parent), state_(colors), prompt_(prompt) {
  // The controls must exist before the picture, readout and swatches are filled in.
  BuildControls();
  imgGamma->SetPicture(state_.Picture());
  ShowReadout();
  RefreshSwatches();
}

void ColourPanel::BuildControls() {
  setFixedWidth(kWidth);

  cboPal = new QComboBox(this);
  cboPal->setObjectName("cboPal");
  cboPal->setToolTip("Selection Box For Palletes");
  for (const std::string_view caption : kPaletteCaptions) cboPal->addItem(QString::fromUtf8(caption.data(), caption.size()));
  cboPal->setCurrentIndex(0);
  cboPal->setGeometry(0, 0, kWidth, 21);

  imgGamma = new PaletteView(this);
  imgGamma->setObjectName("imgGamma");
  imgGamma->setToolTip("Color Picker");
  imgGamma->setGeometry(0, 23, kWidth, 156);

  pnlFore = new ColorSwatch(this);
  pnlFore->setObjectName("pnlFore");
  pnlFore->setToolTip("Foreground Color");
  pnlFore->setGeometry(8, 183, 30, 30);
  Label2 = new ClickLabel("X", this);
  Label2->setObjectName("Label2");
  Label2->setToolTip("Swap Fore>Back");
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(42, 183, 16, 30);
  pnlBack = new ColorSwatch(this);
  pnlBack->setObjectName("pnlBack");
  pnlBack->setToolTip("Background Color");
  pnlBack->setGeometry(62, 183, 30, 30);

  // Starts in the button face colour until a readout supplies one.
  pbMouseOver = new ColorSwatch(this);
  pbMouseOver->setObjectName("pbMouseOver");
  pbMouseOver->SetColor(clBtnFace);
  pbMouseOver->setGeometry(0, 217, 82, 38);
  // The three readout rows sit 13 pixels apart, green above red above blue, to the right of the
  // mouse-over swatch.
  lblGreen = new QLabel(this);
  lblGreen->setObjectName("lblGreen");
  lblGreen->setGeometry(86, 217, kWidth - 86, 13);
  lblRed = new QLabel(this);
  lblRed->setObjectName("lblRed");
  lblRed->setGeometry(86, 230, kWidth - 86, 13);
  lblBlue = new QLabel(this);
  lblBlue->setObjectName("lblBlue");
  lblBlue->setGeometry(86, 243, kWidth - 86, 13);
  lblHTML = new ClickLabel(QString(), this);
  lblHTML->setObjectName("lblHTML");
  lblHTML->setGeometry(0, 258, kWidth, 14);

  JvZoom1 = new Magnifier(this);
  JvZoom1->setObjectName("JvZoom1");
  JvZoom1->setGeometry(0, 274, kWidth, 123);
  setMinimumHeight(kHeight);

  // Connected after the first item was selected: that selection shows the
  // stored "Gamma" without running the handler.
  connect(cboPal, &QComboBox::currentIndexChanged, this, &ColourPanel::cboPalChange);
  connect(imgGamma, &PaletteView::MouseDown, this, &ColourPanel::imgGammaMouseDown);
  connect(imgGamma, &PaletteView::MouseMove, this, &ColourPanel::imgGammaMouseMove);
  connect(Label2, &ClickLabel::Clicked, this, &ColourPanel::Label2Click);
  connect(pnlFore, &ColorSwatch::Clicked, this, &ColourPanel::pnlForeClick);
  connect(pnlBack, &ColorSwatch::Clicked, this, &ColourPanel::pnlBackClick);
  connect(lblHTML, &ClickLabel::Clicked, this, &ColourPanel::lblHTMLClick);
}

void ColourPanel::RefreshSwatches() {
  pnlFore->SetColor(state_.ForeSwatch());
  pnlBack->SetColor(state_.BackSwatch());
}

void ColourPanel::ShowReadout() {
  lblRed->setText(Text(state_.lblRed()));
  lblGreen->setText(Text(state_.lblGreen()));
  lblBlue->setText(Text(state_.lblBlue()));
  lblHTML->setText(Text(state_.lblHTML()));
  // With no mouse-over colour, the swatch keeps its last colour.
  if (const auto c = state_.MouseOverColor()) pbMouseOver->SetColor(*c);
}

// Used only for changes made in the panel; ShowCanvasReadout updates the readout without this
// signal.
void ColourPanel::ColoursChangedHere() {
  RefreshSwatches();
  ShowReadout();
  emit ColorsChanged();
}

void ColourPanel::ShowCanvasReadout(TColor32 pixel) {
  state_.ShowCanvasReadout(pixel);
  ShowReadout();
}

void ColourPanel::SetCanvasView(QWidget* view) {
  canvasView_ = view;
  // The magnifier samples this view; the pointer is also kept so focus can go back to it after a
  // palette change.
  JvZoom1->SetSource(view);
}

void ColourPanel::SetMagnifierActive(bool active) { JvZoom1->SetActive(active); }

void ColourPanel::cboPalChange(int index) {
  state_.cboPalChange(index);
  imgGamma->SetPicture(state_.Picture());
  // Focus goes back to the canvas so keys reach it rather than the combo box.
  if (canvasView_) canvasView_->setFocus();
}

void ColourPanel::imgGammaMouseDown(TMouseButton button, QPoint point) {
  // The picker's current size lets the state map the point onto the palette; nothing refreshes
  // unless the state reports a change.
  if (state_.imgGammaMouseDown(button, {point.x(), point.y()}, imgGamma->width(), imgGamma->height()))
    ColoursChangedHere();
}

void ColourPanel::imgGammaMouseMove(QPoint point) {
  // Hovering changes only the readout, so no ColorsChanged is emitted.
  if (state_.imgGammaMouseMove({point.x(), point.y()}, imgGamma->width(), imgGamma->height())) ShowReadout();
}

void ColourPanel::Label2Click() {
  // A swap always counts as a change, so no result is checked.
  state_.Label2Click();
  ColoursChangedHere();
}

void ColourPanel::pnlForeClick() {
  // The state uses the prompt and returns whether a colour changed; false leaves the widgets as
  // they are.
  if (state_.pnlForeClick(prompt_)) ColoursChangedHere();
}

void ColourPanel::pnlBackClick() {
  if (state_.pnlBackClick(prompt_)) ColoursChangedHere();
}

void ColourPanel::lblHTMLClick() {
  const std::string code = state_.lblHTMLClick(prompt_);
  // The returned code always replaces the clipboard text.
  QGuiApplication::clipboard()->setText(Text(code));
}

}  // namespace korvel
