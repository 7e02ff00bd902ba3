#pragma once
// The program's one window: menus, tool bars, the airbrush options, the
// canvas view and the colour panel's place. It owns the document, the tool
// controller and the current colours. Handlers are split by menu over
// file_commands.cpp, edit_commands.cpp, tool_commands.cpp and
// effect_commands.cpp; the menus and tool bars are built in menus.cpp.
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "core/app/document.h"
#include "core/app/file_dispatch.h"
#include "core/app/prompt.h"
#include "core/canvas/tool_controller.h"
#include "core/colour/current_colors.h"
#include "core/paint/airbrush.h"
#include "ui/canvas/img_view.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QDialog;
class QFrame;
class QTabWidget;
class QToolBar;

namespace korvel {

class ColourPanel;
class SprayPage;

class TfrmKorvelPaint : public QMainWindow,
                        public ToolHost,
                        public ImgViewListener,
                        public DocumentView,
                        public FileHost {
  Q_OBJECT
 public:
  // prompt: where questions go (nullptr: real dialogs).
  explicit TfrmKorvelPaint(Prompt* prompt = nullptr, QWidget* parent = nullptr);
  ~TfrmKorvelPaint() override;

  // Start-up; arguments are the command line after the program name.
  void FormCreate(const QStringList& arguments);

  Document& Doc() { return document_; }
  ToolController& Controller() { return *controller_; }
  CurrentColors& Colors() { return colors_; }
  TjvAirBrush& Air() { return sysAir_; }
  Prompt& Ask() { return *prompt_; }
  // The text the task bar would show for the application.
  const QString& ApplicationTitle() const { return applicationTitle_; }
  // A command by its handler name ("btnNewClick", "Undo1Click", ...).
  QAction* Action(const QString& handler) const;

  // Every modal dialog the window opens runs through this; tests replace it.
  std::function<int(QDialog&)> RunModal;

  ImgView* imgView = nullptr;
  QCheckBox* chkFill = nullptr;
  QTabWidget* nbMain = nullptr;
  SprayPage* sprayPage = nullptr;
  QFrame* Panel3 = nullptr;
  ColourPanel* colourPanel = nullptr;
  QToolBar* tbMain = nullptr;

  bool ConfirmDiscard();

  // File
  void btnNewClick();
  void btnOpenClick();
  // True when the document was written.
  bool btnSaveClick();
  bool btnSaveAsClick();
  void Exit1Click();
  // Edit
  void Undo1Click();
  void Redo1Click();
  void Copy1Click();
  void CopyArea1Click();
  void Paste1Click();
  // Tools
  void SelectTool(ToolCode tool);
  void chkFillClick();
  // Adjustments and effects that act at once
  void Invert1Click();
  void N90Degrees1Click();
  void N1801Click();
  void N270Degrees1Click();
  void Horizontal1Click();
  void Vertical1Click();
  void Up1Click();
  void Down1Click();
  void Left1Click();
  void Right1Click();

  // ImgViewListener
  void imgViewMouseDown(MouseButton button, Qt::KeyboardModifiers shift, TPoint imagePoint) override;
  void imgViewMouseMove(Qt::KeyboardModifiers shift, TPoint imagePoint) override;
  void imgViewMouseUp(MouseButton button, Qt::KeyboardModifiers shift, TPoint imagePoint) override;
  void imgViewMouseEnter() override;
  void imgViewMouseLeave() override;

  // ToolHost
  std::optional<TextEntry> RequestText() override;
  void CopyAreaToClipboard(TBitmap32& image, const TRect& area) override;
  void ShowColorReadout(TColor32 pixel) override;
  void SetToolCursor(ToolCode tool) override;
  void SetBusyCursor(bool busy) override;
  void SetMagnifierActive(bool active) override;
  SprayOptions ReadSprayOptions() override;
  bool FillShapes() override;
  void RefreshSwatches() override;
  void RepaintView() override;

  // DocumentView
  void ResetScale() override;

  // FileHost
  void ShowMessage(const std::string& text) override;
  void SetCaption(const std::string& caption) override;
  void SetApplicationTitle(const std::string& title) override;
  void AddRecentFile(const std::string& path) override;
  // Runs the codec beside the event loop: the window keeps repainting, user
  // input waits, and work taking over half a second shows a progress dialog.
  void RunWithProgress(const std::string& what, const std::function<void(const ProgressCallback&)>& work) override;
  // Newest first; the menu that shows them comes with the settings.
  const std::vector<std::string>& RecentFiles() const { return recentFiles_; }

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose

 private:
  void BuildLayout();
  void BuildCommands();  // menus.cpp
  void AddCommand(const QString& handler, QAction* action, std::function<void()> run);
  // Runs a command; an error shows its message and the program goes on.
  void Run(const std::function<void()>& command);
  void ImageReplaced();
  void ShowToolSelected(ToolCode tool);
  // The open dispatch; setFileName: the path becomes FileName afterwards.
  void OpenDocumentFile(const std::string& path, bool setFileName);
  // The save dispatch.
  bool SaveDocumentFile(const std::string& path);

  std::unique_ptr<Prompt> ownPrompt_;
  Prompt* prompt_ = nullptr;
  Document document_;
  CurrentColors colors_;
  TjvAirBrush sysAir_;
  std::unique_ptr<ToolController> controller_;
  std::map<QString, QAction*> actions_;
  std::map<ToolCode, QAction*> toolButtons_;
  QActionGroup* toolGroup_ = nullptr;
  QString applicationTitle_;
  std::vector<std::string> recentFiles_;
  bool busy_ = false;  // a file is being read or written
};

}  // namespace korvel
