// korvelpaint [FILE]: starts the paint program, optionally with a file.
#include <QApplication>
#include <QMainWindow>
#include <QScrollArea>
#include <cstdio>
#include <cstdlib>

#include "core/app/document.h"
#include "ui/canvas/image_widget.h"
#include "ui/platform/qt_text_renderer.h"

namespace {

bool DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "korvelpaint: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Start it from a desktop session, or under a virtual display such as xvfb-run.\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Korvel Paint");
  korvel::QtTextRenderer textRenderer;
  korvel::SetTextRenderer(&textRenderer);

  korvel::Document document;
  document.Modified = false;
  document.ResetUndo();
  document.ResetImage(640, 480, 0xFFFFFFFF);
  document.SetUndoBase(document.Image());
  if (argc > 1) {
    std::fprintf(stderr, "korvelpaint: opening files is not available in this build; starting with a blank image\n");
  }

  QMainWindow window;
  window.setWindowTitle("Korvel Paint");
  auto* scroll = new QScrollArea(&window);
  auto* view = new korvel::ImageWidget(document.Image());
  view->ImageChanged();
  scroll->setWidget(view);
  window.setCentralWidget(scroll);
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
