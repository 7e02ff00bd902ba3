#pragma once
// Tool-bar and menu pictures, drawn here.
#include <QIcon>
#include <QString>

namespace korvel {

// The picture for a command by its handler or button name ("btnNewClick",
// "btnPen", ...); an empty icon for names without one.
QIcon CommandIcon(const QString& name);

}  // namespace korvel
