/*
 * Builds the 24x24 icons for menu items and tool-bar buttons from a handler or button name.
 * CommandIcon first checks a small table of tool buttons, whose icon is that tool's cursor picture
 * scaled down. It then checks a table of drawing functions; each one paints onto a fresh
 * transparent pixmap through Paint. Shared helpers draw the picture families: page, disk, arrows,
 * magnifier, badge and gradient swatch. Any other name gets an empty QIcon, which Qt menus and
 * tool bars show as no picture.
 */
#include "ui/app/command_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

#include "core/canvas/tool_cursor.h"
#include "ui/canvas/tool_cursors.h"

namespace korvel {

namespace {

using Painter = std::function<void(QPainter&)>;

// Every drawn icon goes through here, so each drawing function paints in the same 0..24 pixel
// space with antialiasing already on.
QIcon Paint(const Painter& draw) {
  QPixmap pix(24, 24);
  // A new QPixmap's contents are undefined, so without this fill the corners outside
  // non-rectangular shapes would show leftover pixels.
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return QIcon(pix);
}

void Page(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // The five points leave the top-right corner clipped from (15,2) to (19,6), like a folded page.
  p.drawPolygon(QPolygon({QPoint(5, 2), QPoint(15, 2), QPoint(19, 6), QPoint(19, 21), QPoint(5, 21)}));
}

// The body colour comes from the caller, so Save and Save As share one shape. All three rectangles
// keep the black pen set first; only the brush changes between them.
void Disk(QPainter& p, QColor body) {
  p.setPen(Qt::black);
  p.setBrush(body);
  p.drawRect(3, 3, 17, 17);
  p.setBrush(Qt::white);
  p.drawRect(6, 3, 11, 6);
  p.setBrush(QColor(80, 80, 80));
  p.drawRect(7, 13, 9, 7);
}

// The forward arrow mirrors the back arrow about x = 12: each x becomes 24 - x. For example, the
// start (18,17) becomes (6,17) and the head point (2,7) becomes (22,7).
void Arrow(QPainter& p, bool back) {
  QPainterPath path;
  p.setPen(QPen(QColor(30, 90, 180), 2.5));
  p.setBrush(Qt::NoBrush);
  if (back) {
    path.moveTo(18, 17);
    path.cubicTo(20, 8, 12, 5, 6, 10);
    p.drawPath(path);
    p.setBrush(QColor(30, 90, 180));
    // The head is filled without an outline, so it meets the 2.5-pixel stroke without a black
    // edge.
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(2, 7), QPoint(9, 6), QPoint(7, 13)}));
  } else {
    path.moveTo(6, 17);
    path.cubicTo(4, 8, 12, 5, 18, 10);
    p.drawPath(path);
    p.setBrush(QColor(30, 90, 180));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(22, 7), QPoint(15, 6), QPoint(17, 13)}));
  }
}

// The sign "+" draws both bars, "-" draws only the horizontal bar, and "1" writes "1:1" inside the
// lens. Any other string leaves the lens empty.
void Magnifier(QPainter& p, const QString& sign) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(3, 3, 13, 13);
  p.setPen(QPen(QColor(120, 70, 20), 3));
  p.drawLine(15, 15, 21, 21);
  p.setPen(QPen(Qt::black, 2));
  if (sign == "+" || sign == "-") p.drawLine(6, 9, 13, 9);
  if (sign == "+") p.drawLine(9, 6, 9, 13);
  if (sign == "1") {
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(3, 3, 13, 13), Qt::AlignCenter, "1:1");
  }
}

// A round blue badge with one character.
void Badge(QPainter& p, const char* text) {
  p.setPen(QPen(QColor(30, 90, 180), 2));
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(2, 2, 19, 19);
  QFont f = p.font();
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(2, 2, 19, 19), Qt::AlignCenter, text);
}

// The five gradient kinds: horizontal, vertical, diagonal, rectangle, ellipse.
void Gradient(QPainter& p, int kind) {
  // Kinds 0 to 2 run black to white along the box, toward the top-right, bottom-left or
  // bottom-right corner in turn. Kinds 3 and 4 use a radial fill, white at the centre, with radius
  // 13 or 10.
  const QRect box(3, 3, 18, 18);
  QBrush brush;
  if (kind <= 2) {
    QLinearGradient g(box.topLeft(), kind == 0 ? box.topRight() : kind == 1 ? box.bottomLeft() : box.bottomRight());
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, Qt::white);
    brush = QBrush(g);
  } else {
    QRadialGradient g(box.center(), kind == 3 ? 13 : 10);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, Qt::black);
    brush = QBrush(g);
  }
  p.setPen(Qt::black);
  p.setBrush(brush);
  if (kind == 3) {
    // Concentric squares rather than rings.
    for (int i = 0; i < 9; i += 2) {
      const int v = 255 * i / 8;
      p.setBrush(QColor(v, v, v));
      p.setPen(Qt::NoPen);
      p.drawRect(box.adjusted(i, i, -i, -i));
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
  } else if (kind == 4) {
    p.drawEllipse(box);
  } else {
    p.drawRect(box);
  }
}

// The tool code becomes a cursor number and then the cursor's picture. KeepAspectRatio means a
// non-square picture comes out shorter than 24 on one side instead of being stretched.
QIcon ToolPicture(int toolCode) {
  const QPixmap pic = ToolCursorPicture(CursorNumberForTool(toolCode));
  return QIcon(pic.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

const std::map<QString, Painter>& Painters() {
  // A function-local static, so the table is built once, on the first CommandIcon call that gets
  // past the tool table.
  static const std::map<QString, Painter> painters = {
      {"btnNewClick", [](QPainter& p) { Page(p); }},
      {"btnOpenClick",
       [](QPainter& p) {
         p.setPen(Qt::black);
         p.setBrush(QColor(240, 200, 80));
         p.drawRect(2, 7, 18, 13);
         p.setBrush(QColor(250, 225, 120));
         // The lighter slanted polygon drawn over the darker box forms the open front flap.
         p.drawPolygon(QPolygon({QPoint(5, 11), QPoint(23, 11), QPoint(20, 20), QPoint(2, 20)}));
       }},
      {"btnSaveClick", [](QPainter& p) { Disk(p, QColor(40, 70, 160)); }},
      {"btnSaveAsClick",
       [](QPainter& p) {
         Disk(p, QColor(40, 70, 160));
         p.setPen(QPen(Qt::red, 2));
         p.drawLine(14, 20, 22, 12);
       }},
      {"Undo1Click", [](QPainter& p) { Arrow(p, true); }},
      {"Redo1Click", [](QPainter& p) { Arrow(p, false); }},
      {"Copy1Click",
       [](QPainter& p) {
         p.setPen(Qt::black);
         p.setBrush(Qt::white);
         // The second sheet is drawn last and overlaps the first, so it appears in front.
         p.drawRect(3, 3, 11, 14);
         p.drawRect(9, 7, 11, 14);
       }},
      {"Paste1Click",
       [](QPainter& p) {
         p.setPen(Qt::black);
         p.setBrush(QColor(190, 140, 80));
         p.drawRect(4, 4, 14, 17);
         p.setBrush(Qt::white);
         p.drawRect(9, 9, 11, 13);
         p.setBrush(QColor(150, 150, 150));
         p.drawRect(8, 2, 6, 4);
       }},
      {"btnZoomInClick", [](QPainter& p) { Magnifier(p, "+"); }},
      {"btnZoomOutClick", [](QPainter& p) { Magnifier(p, "-"); }},
      {"btnActualSizeClick", [](QPainter& p) { Magnifier(p, "1"); }},
      {"ToolButton13Click",
       [](QPainter& p) {
         const QColor c[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
         for (int i = 0; i < 4; ++i) {
           p.setPen(Qt::black);
           p.setBrush(c[i]);
           // Each square is 8 pixels on a 9-pixel pitch in a 2x2 grid. For example, i = 3 gives
           // column 1 and row 1, at (12,12).
           p.drawRect(3 + (i % 2) * 9, 3 + (i / 2) * 9, 8, 8);
         }
       }},
      {"btnHelpClick", [](QPainter& p) { Badge(p, "?"); }},
      {"btnAboutClick", [](QPainter& p) { Badge(p, "i"); }},
      {"ToolButton15",
       [](QPainter& p) {
         QFont f = p.font();
         f.setPixelSize(20);
         f.setBold(true);
         p.setFont(f);
         p.setPen(Qt::black);
         p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, "A");
       }},
      {"btnEyeDropper",
       [](QPainter& p) {
         p.setPen(QPen(Qt::black, 1));
         p.setBrush(QColor(200, 200, 220));
         // The tube and bulb are drawn upright around the origin. The translate and rotate then
         // turn them 45 degrees about the icon's centre. resetTransform restores pixmap
         // coordinates for the tip line.
         p.translate(12, 12);
         p.rotate(45);
         p.drawRect(-2, -9, 4, 13);
         p.setBrush(Qt::black);
         p.drawRect(-3, -12, 6, 4);
         p.resetTransform();
         p.setPen(QPen(Qt::black, 1));
         p.drawLine(3, 21, 6, 18);
       }},
      {"ToolButton17", [](QPainter& p) { Gradient(p, 0); }},
      {"ToolButton18", [](QPainter& p) { Gradient(p, 1); }},
      {"ToolButton19", [](QPainter& p) { Gradient(p, 2); }},
      {"ToolButton20", [](QPainter& p) { Gradient(p, 3); }},
      {"ToolButton22", [](QPainter& p) { Gradient(p, 4); }},
      {"btnCursor",
       [](QPainter& p) {
         p.setPen(Qt::black);
         p.setBrush(Qt::white);
         p.drawPolygon(QPolygon({QPoint(6, 2), QPoint(6, 19), QPoint(10, 15), QPoint(13, 21), QPoint(15, 20),
                                 QPoint(12, 14), QPoint(18, 14)}));
       }},
  };
  return painters;
}

}  // namespace

QIcon CommandIcon(const QString& name) {
  // The values are passed on as tool codes to ToolPicture. This table is searched before the drawn
  // pictures, so a name in both tables gets the cursor picture.
  static const std::map<QString, int> toolPictures = {
      {"btnPen", 10},         {"btnLine", 4},         {"btnRectangle", 5},   {"btnSpray", 15},
      {"btnFill", 13},        {"btnEllipse", 7},      {"btnMirrorPen", 16},  {"btnColorReplace", 18},
      {"CopyArea1Click", 2}};
  if (const auto it = toolPictures.find(name); it != toolPictures.end()) return ToolPicture(it->second);
  const auto& painters = Painters();
  if (const auto it = painters.find(name); it != painters.end()) return Paint(it->second);
  return {};
}

}  // namespace korvel
