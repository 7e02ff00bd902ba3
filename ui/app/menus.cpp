// The menus and tool bars, and the command each item runs.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenuBar>
#include <QToolBar>

#include "ui/app/command_icons.h"
#include "ui/app/main_window.h"

namespace korvel {

namespace {

// One row describes a tool for both its menu item and its tool-bar button. button is also the
// CommandIcon key and the button action's object name.
struct ToolEntry {
  const char* caption;
  const char* shortcut;
  ToolCode tool;
  const char* button;  // the tool-bar button's name
  const char* hint;
};

}  // namespace

void TfrmKorvelPaint::AddCommand(const QString& handler, QAction* action, std::function<void()> run) {
  action->setObjectName(handler);
  // The command is moved into the connection, so each trigger calls this one stored function.
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  // emplace keeps the first action when a handler name repeats.
  actions_.emplace(handler, action);
}

void TfrmKorvelPaint::BuildCommands() {
  QMenuBar* bar = menuBar();
  // A command that is not available yet is shown, disabled.
  auto later = [](QAction* a) { a->setEnabled(false); return a; };
  auto item = [&](QMenu* menu, const QString& caption, const QString& shortcut, const QString& handler,
                  std::function<void()> run) {
    QAction* a = menu->addAction(CommandIcon(handler), caption);
    if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
    // WindowShortcut makes the key work anywhere in this window, whichever child has focus.
    a->setShortcutContext(Qt::WindowShortcut);
    AddCommand(handler, a, std::move(run));
    return a;
  };
  // These items are registered in actions_ like working ones but get no triggered connection and
  // start disabled.
  auto unavailable = [&](QMenu* menu, const QString& caption, const QString& shortcut, const QString& handler) {
    QAction* a = menu->addAction(CommandIcon(handler), caption);
    if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
    a->setObjectName(handler);
    actions_.emplace(handler, a);
    return later(a);
  };

  QMenu* file = bar->addMenu("&File");
  item(file, "&New", "Ctrl+N", "btnNewClick", [this] { btnNewClick(); });
  item(file, "&Open...", "Ctrl+O", "btnOpenClick", [this] { btnOpenClick(); });
  item(file, "&Save", "Ctrl+S", "btnSaveClick", [this] { btnSaveClick(); });
  item(file, "Save &As...", "F12", "btnSaveAsClick", [this] { btnSaveAsClick(); });
  file->addSeparator();
  unavailable(file, "&Print", "Ctrl+P", "Print1Click");
  unavailable(file, "&Print Setup", "Ctrl+Y", "PrintSetup1Click");
  QMenu* wallpaper = file->addMenu("&Wallpaper");
  unavailable(wallpaper, "Set as &Tiled", "Ctrl+W", "SetasTiled1Click");
  unavailable(wallpaper, "Set as &Centered", "Shift+Ctrl+W", "SetasCentered1Click");
  unavailable(wallpaper, "Set as &Stretched", "Ctrl+Alt+W", "SetasStretched1Click");
  QMenu* recent = file->addMenu("&Recent Files");
  unavailable(recent, "&Clear", "", "Clear1Click");
  recent->addSeparator();
  file->addSeparator();
  item(file, "E&xit", "Alt+F4", "Exit1Click", [this] { Exit1Click(); });

  QMenu* edit = bar->addMenu("&Edit");
  item(edit, "&Undo", "Ctrl+Z", "Undo1Click", [this] { Undo1Click(); });
  item(edit, "&Redo", "Shift+Ctrl+Z", "Redo1Click", [this] { Redo1Click(); });
  edit->addSeparator();
  item(edit, "&Copy", "Ctrl+C", "Copy1Click", [this] { Copy1Click(); });
  item(edit, "Copy &Area", "Shift+Ctrl+C", "CopyArea1Click", [this] { CopyArea1Click(); });
  item(edit, "&Paste", "Ctrl+V", "Paste1Click", [this] { Paste1Click(); });

  // The zoom items zoom; Ctrl+O and Shift+Ctrl+Z stay with Open and Redo.
  QMenu* zoom = bar->addMenu("&Zoom");
  // ZoomIn1Click has no icon of its own, so the icon is replaced with the tool-bar picture.
  item(zoom, "Zoom In", "Ctrl+I", "ZoomIn1Click", [this] { imgView->btnZoomInClick(); })
      ->setIcon(CommandIcon("btnZoomInClick"));
  item(zoom, "Zoom Out", "", "ZoomOut1Click", [this] { imgView->btnZoomOutClick(); })
      ->setIcon(CommandIcon("btnZoomOutClick"));
  item(zoom, "Actual Size", "", "ActualSize1Click", [this] { imgView->btnActualSizeClick(); })
      ->setIcon(CommandIcon("btnActualSizeClick"));

  QMenu* tools = bar->addMenu("&Tools");
  // The order here is the menu order; the tool bar below arranges the same rows differently.
  const ToolEntry firstTools[] = {
      {"Cursor", "Ctrl+1", ToolCode::Cursor, "btnCursor", "Cursor Tool"},
      {"Pen", "Ctrl+2", ToolCode::Pen, "btnPen", "Freehand Tool"},
      {"Line", "Ctrl+3", ToolCode::Line, "btnLine", "Line Tool"},
      {"Rectangle", "Ctrl+4", ToolCode::Rectangle, "btnRectangle", "Rectangle Tool"},
      {"Fill", "Ctrl+5", ToolCode::Fill, "btnFill", "Fill Tool"},
      {"Spray", "Ctrl+6", ToolCode::Airbrush, "btnSpray", "Airbrush Tool"},
      {"Ellipse", "Ctrl+7", ToolCode::Ellipse, "btnEllipse", "Ellipse Tool"},
  };
  const ToolEntry gradients[] = {
      {"&Horizontal", "Alt+1", ToolCode::HorizontalGradient, "ToolButton17", "Horizontal Gradient"},
      {"&Vertical", "Alt+2", ToolCode::VerticalGradient, "ToolButton18", "Vertical Gradient"},
      {"&Diagonal", "Alt+3", ToolCode::DiagonalGradient, "ToolButton19", "Diagonal Gradient"},
      {"&Rectangle", "Alt+4", ToolCode::RectangleGradient, "ToolButton20", "Square Gradient"},
      {"&Ellipse", "Alt+5", ToolCode::EllipseGradient, "ToolButton22", "Sunburst Gradient"},
  };
  const ToolEntry laterTools[] = {
      {"Mirror Pen", "Shift+1", ToolCode::MirrorPen, "btnMirrorPen", "Mirror Line Tool"},
      {"Eye Dropper", "Shift+2", ToolCode::EyeDropper, "btnEyeDropper", "Eyedropper Tool"},
      {"Color Replace", "Shift+3", ToolCode::ColorReplacePick, "btnColorReplace", "Color Replacer Tool"},
      {"Text", "Shift+5", ToolCode::Text, "ToolButton15", "Draw Text"},
  };
  auto toolItem = [&](QMenu* menu, const ToolEntry& e) {
    // The handler is "menu:" plus the button name, for example "menu:btnPen". This keeps the menu
    // action apart from the tool-bar button registered under the bare name.
    QAction* a = item(menu, e.caption, e.shortcut, QString("menu:") + e.button, [this, t = e.tool] { SelectTool(t); });
    // CommandIcon knows no "menu:" names, so the icon is set again from the button name.
    a->setIcon(CommandIcon(e.button));
    if (e.tool == ToolCode::Text) later(a);  // needs the Add Text dialog
  };
  for (const ToolEntry& e : firstTools) toolItem(tools, e);
  QMenu* gradientMenu = tools->addMenu("Gradients");
  for (const ToolEntry& e : gradients) toolItem(gradientMenu, e);
  for (const ToolEntry& e : laterTools) toolItem(tools, e);

  QMenu* adjust = bar->addMenu("&Adjustments");
  unavailable(adjust, "&Color Rotate", "F2", "ColorRotate1Click");
  unavailable(adjust, "&RGB", "F3", "RGB1Click");
  item(adjust, "&Invert", "F4", "Invert1Click", [this] { Invert1Click(); });
  unavailable(adjust, "&Contrast", "F5", "Contrast1Click");
  unavailable(adjust, "&Darkness", "F6", "Darkness1Click");
  // Registered under ToolButton13Click, the key the tool-bar button looks up below, so that button
  // copies its disabled state.
  unavailable(adjust, "&Color Reduce", "F7", "ToolButton13Click");

  QMenu* effects = bar->addMenu("Effe&cts");
  unavailable(effects, "&Buttonize", "F9", "Buttonize1Click");
  effects->addSeparator();
  QMenu* nudge = effects->addMenu("&Nudge");
  item(nudge, "&Up", "Alt+U", "Up1Click", [this] { Up1Click(); });
  item(nudge, "&Down", "Alt+D", "Down1Click", [this] { Down1Click(); });
  item(nudge, "&Left", "Alt+L", "Left1Click", [this] { Left1Click(); });
  item(nudge, "&Right", "Alt+R", "Right1Click", [this] { Right1Click(); });
  QMenu* rotate = effects->addMenu("&Rotate");
  item(rotate, "90 Degrees", "Ctrl+R", "N90Degrees1Click", [this] { N90Degrees1Click(); });
  item(rotate, "180 Degrees", "Ctrl+Alt+R", "N1801Click", [this] { N1801Click(); });
  item(rotate, "270 Degrees", "Shift+Ctrl+R", "N270Degrees1Click", [this] { N270Degrees1Click(); });
  QMenu* flip = effects->addMenu("&Flip");
  item(flip, "&Horizontal", "Ctrl+F", "Horizontal1Click", [this] { Horizontal1Click(); });
  item(flip, "&Vertical", "Ctrl+Alt+F", "Vertical1Click", [this] { Vertical1Click(); });
  effects->addSeparator();
  unavailable(effects, "Special Effects Engine", "F10", "Convolve5x51Click");

  // Plug Ins is a bare action on the menu bar, not a menu. It is registered by hand because it
  // bypasses item and unavailable.
  QAction* plugIns = bar->addAction("&Plug Ins");
  plugIns->setObjectName("PlugIn1Click");
  actions_.emplace("PlugIn1Click", plugIns);
  later(plugIns);

  QMenu* help = bar->addMenu("&Help");
  unavailable(help, "&Contents", "F1", "btnHelpClick");
  QMenu* internet = help->addMenu("On The Internet");
  unavailable(internet, "&Korvel Design", "", "KorvelDesigns1Click");
  unavailable(help, "&About...", "Ctrl+F1", "btnAboutClick");

  // tbMain: buttons share the menu items' handlers; hints as listed.
  tbMain = addToolBar("Tools");
  tbMain->setObjectName("tbMain");
  tbMain->setMovable(false);
  // The button copies the menu action's enabled state once, at build time, and forwards its
  // trigger to that action, so the handler runs through the menu item's connection. It is
  // registered as "tb:" plus the handler. If no action is registered under menuHandler, the button
  // gets no connection.
  auto button = [&](QToolBar* toolbar, const QString& handler, const QString& hint, const QString& menuHandler) {
    QAction* menuAction = Action(menuHandler);
    QAction* b = toolbar->addAction(CommandIcon(handler), hint);
    b->setToolTip(hint);
    b->setObjectName("tb:" + handler);
    if (menuAction) {
      b->setEnabled(menuAction->isEnabled());
      connect(b, &QAction::triggered, menuAction, &QAction::trigger);
    }
    actions_.emplace("tb:" + handler, b);
    return b;
  };
  button(tbMain, "btnNewClick", "Create New Tileset", "btnNewClick");
  button(tbMain, "btnOpenClick", "Open Tileset", "btnOpenClick");
  button(tbMain, "btnSaveClick", "Save Tileset", "btnSaveClick");
  button(tbMain, "btnSaveAsClick", "Save Tileset As", "btnSaveAsClick");
  tbMain->addSeparator();
  // An empty hint leaves an icon-only button with no tooltip text.
  button(tbMain, "Undo1Click", "", "Undo1Click");
  button(tbMain, "Redo1Click", "", "Redo1Click");
  button(tbMain, "Copy1Click", "", "Copy1Click");
  button(tbMain, "Paste1Click", "", "Paste1Click");
  tbMain->addSeparator();
  button(tbMain, "btnZoomInClick", "Zoom In", "ZoomIn1Click");
  button(tbMain, "btnZoomOutClick", "Zoom Out", "ZoomOut1Click");
  button(tbMain, "btnActualSizeClick", "Actual Size", "ActualSize1Click");
  tbMain->addSeparator();
  button(tbMain, "ToolButton13Click", "", "ToolButton13Click");
  tbMain->addSeparator();
  button(tbMain, "btnHelpClick", "Show Help", "btnHelpClick");
  button(tbMain, "btnAboutClick", "About This Application", "btnAboutClick");

  // The three tool bars of the control bar.
  addToolBarBreak();
  // Exclusive, so checking one tool button unchecks the one checked before.
  toolGroup_ = new QActionGroup(this);
  toolGroup_->setExclusive(true);
  // Tool buttons call SelectTool directly, not through the menu items. They are stored by tool
  // code in toolButtons_ and by button name in actions_.
  auto toolButton = [&](QToolBar* toolbar, const ToolEntry& e) {
    QAction* b = toolbar->addAction(CommandIcon(e.button), e.hint);
    b->setToolTip(e.hint);
    b->setObjectName(e.button);
    b->setCheckable(true);
    toolGroup_->addAction(b);
    connect(b, &QAction::triggered, this, [this, t = e.tool] { SelectTool(t); });
    if (e.tool == ToolCode::Text) later(b);
    toolButtons_.emplace(e.tool, b);
    actions_.emplace(e.button, b);
  };
  QToolBar* toolBar1 = addToolBar("ToolBar1");
  toolBar1->setObjectName("ToolBar1");
  // Spray (index 5) comes before Fill (index 4) here, and Eye Dropper is added at the end.
  const ToolEntry bar1[] = {firstTools[0], firstTools[1], firstTools[2], firstTools[3],
                            firstTools[5], firstTools[4], firstTools[6], laterTools[1]};
  for (const ToolEntry& e : bar1) toolButton(toolBar1, e);
  chkFill = new QCheckBox("Fill", toolBar1);
  chkFill->setObjectName("chkFill");
  chkFill->setToolTip("Fill Shapes?");
  // QCheckBox::clicked fires only for user clicks or click(), not for setChecked, so setting the
  // box from code does not run chkFillClick.
  connect(chkFill, &QCheckBox::clicked, this, [this] { chkFillClick(); });
  toolBar1->addWidget(chkFill);
  QToolBar* toolBar2 = addToolBar("ToolBar2");
  toolBar2->setObjectName("ToolBar2");
  // The Text button made here is disabled, like its menu item.
  for (const ToolEntry& e : {laterTools[3], laterTools[0], laterTools[2]}) toolButton(toolBar2, e);
  QToolBar* toolBar3 = addToolBar("ToolBar3");
  toolBar3->setObjectName("ToolBar3");
  for (const ToolEntry& e : gradients) toolButton(toolBar3, e);
  // at() would throw if Cursor were missing; Cursor is the first entry of bar1, so it is always
  // present and starts checked.
  toolButtons_.at(ToolCode::Cursor)->setChecked(true);
}

}  // namespace korvel
