// korvelpaint [FILE]: starts the paint program, optionally with a file.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/app/main_window.h"
#include "ui/platform/qt_text_renderer.h"

namespace {

bool DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  // Each variable counts only when it is set and non-empty; QT_QPA_PLATFORM also lets a platform
  // such as offscreen be named without a display.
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
  // Declared before window, the renderer is destroyed after it.
  korvel::QtTextRenderer textRenderer;
  korvel::SetTextRenderer(&textRenderer);

  korvel::TfrmKorvelPaint window;
  QStringList arguments = QApplication::arguments();
  // The first argument is the program itself, so FormCreate gets only the user's arguments.
  arguments.removeFirst();
  window.FormCreate(arguments);
  window.show();
  return QApplication::exec();
}
