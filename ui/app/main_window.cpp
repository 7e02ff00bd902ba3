/*
 * Builds the main window and owns what its commands act on: the document, the colours, the
 * airbrush settings and the tool controller. The constructor wires these together and builds the
 * layout and then the menus. FormCreate must then run to load colour settings, create the first
 * image and open any command-line file. Commands go through Run, which shows errors through the
 * prompt, and ImageReplaced refreshes the canvas view afterwards. Closing is refused during file
 * work; otherwise it saves colour settings and then asks about unsaved changes.
 */
#include "ui/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/app/confirm_discard.h"
#include "core/colour/color_settings.h"
#include "ui/app/spray_page.h"
#include "ui/colour/colour_panel.h"
#include "ui/platform/guarded.h"
#include "ui/platform/qt_prompt.h"

namespace korvel {

namespace {
constexpr int kColourPanelWidth = ColourPanel::kWidth;
}

TfrmKorvelPaint::TfrmKorvelPaint(Prompt* prompt, QWidget* parent) : QMainWindow(parent) {
  // With no prompt given, the window creates and owns a QtPrompt; prompt_ always points at
  // whichever prompt is in use.
  if (!prompt) {
    ownPrompt_ = std::make_unique<QtPrompt>(this);
    prompt = ownPrompt_.get();
  }
  prompt_ = prompt;
  RunModal = [](QDialog& dialog) { return dialog.exec(); };
  setObjectName("frmKorvelPaint");
  setWindowTitle("Korvel Paint");
  applicationTitle_ = "Korvel Paint";
  resize(745, 618);
  document_.SetView(this);
  sysAir_.SetSize(40);
  sysAir_.SetColor(clBlack);
  sysAir_.SetIntensity(10);
  sysAir_.SetShape(absRound);
  sysAir_.SetInterval(1);
  // The controller holds document_, colors_ and sysAir_ and uses this window as its host. Those
  // members are declared before controller_, so they are destroyed after it.
  controller_ = std::make_unique<ToolController>(document_, colors_, sysAir_, *this);
  // The layout comes first because the menu lambdas call imgView, and the colour panel needs
  // prompt_ already set.
  BuildLayout();
  BuildCommands();
}

TfrmKorvelPaint::~TfrmKorvelPaint() = default;

void TfrmKorvelPaint::BuildLayout() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  nbMain = new QTabWidget(central);
  sprayPage = new SprayPage(nbMain);
  nbMain->addTab(sprayPage, "Spray");
  nbMain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The spray options tab starts hidden, and its fixed vertical size policy keeps it from taking
  // height from the canvas.
  nbMain->hide();
  column->addWidget(nbMain);

  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  imgView = new ImgView(document_.Image(), central);
  imgView->SetListener(this);
  row->addWidget(imgView, 1);
  Panel3 = new QFrame(central);
  Panel3->setFixedWidth(kColourPanelWidth);
  auto* panelColumn = new QVBoxLayout(Panel3);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  colourPanel = new ColourPanel(colors_, *prompt_, Panel3);
  colourPanel->SetCanvasView(imgView);
  panelColumn->addWidget(colourPanel);
  panelColumn->addStretch();
  row->addWidget(Panel3);
  column->addLayout(row, 1);
  setCentralWidget(central);
  // Wheel zoom works without clicking the canvas first.
  connect(imgView, &ImgView::Painted, this, [this] {
    // Focus is taken only when the window is active, the view lacks focus and no modal dialog is
    // open, so it never pulls focus out of a dialog.
    if (isActiveWindow() && !imgView->hasFocus() && !QApplication::activeModalWidget()) imgView->setFocus();
  });
}

QAction* TfrmKorvelPaint::Action(const QString& handler) const {
  const auto it = actions_.find(handler);
  // Returns nullptr for a handler name that was never registered.
  return it == actions_.end() ? nullptr : it->second;
}

void TfrmKorvelPaint::Run(const std::function<void()>& command) { RunGuarded(*prompt_, command); }

void TfrmKorvelPaint::ImageReplaced() { imgView->ImageChanged(); }

void TfrmKorvelPaint::ResetScale() { imgView->SetScale(1.0f); }

void TfrmKorvelPaint::FormCreate(const QStringList& arguments) {
  document_.Modified = false;
  document_.ResetUndo();
  // The colour panel filled its palette list when it was built.
  Run([&] { LoadColorSettings(ColorSettingsPath(), colors_); });
  // Swatches are refreshed after loading, so the panel shows the loaded colours.
  colourPanel->RefreshSwatches();
  document_.ResetImage(640, 480, 0xFFFFFFFFu);
  // The fresh image becomes the undo base, so history starts from it.
  document_.SetUndoBase(document_.Image());
  ImageReplaced();
  // Only the first argument is opened, and it does not become the file name for Save.
  if (!arguments.isEmpty()) Run([&] { OpenDocumentFile(arguments.first().toStdString(), false); });
}

bool TfrmKorvelPaint::ConfirmDiscard() {
  return korvel::ConfirmDiscard(document_, *prompt_, [this] { return btnSaveClick(); });
}

void TfrmKorvelPaint::Exit1Click() { close(); }

void TfrmKorvelPaint::closeEvent(QCloseEvent* event) {
  if (busy_) {
    event->ignore();
    return;
  }
  // A settings file that cannot be written is reported and does not keep
  // the window open.
  Run([&] { SaveColorSettings(ColorSettingsPath(), colors_); });
  if (!ConfirmDiscard()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace korvel
