/*
 * Paints the tool cursors in code and hands them out as QCursors. Draw paints one 32 x 32 picture
 * on a transparent background for a number, placing the cross at the hot spot CursorHotSpot gives;
 * a number it has no case for stays blank. ToolCursor filters the numbers first, then draws each
 * cursor once and keeps it in a static map for later calls. ToolCursorPicture draws afresh on
 * every call.
 */
#include "ui/canvas/tool_cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

#include "core/canvas/tool_cursor.h"

namespace korvel {

namespace {

// The small cross centred on the hot spot, drawn black with a white halo so
// it shows on any background.
void Cross(QPainter& p, QPoint c) {
  // White 3 pixels wide goes first, then black 1 pixel wide on top, leaving a white border around
  // the black; each arm reaches 3 pixels from the centre, 7 pixels end to end.
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    p.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
  }
}

// Runs the same drawing twice, wide white then thin black, with no brush so shapes stay outlines;
// draw must paint with this same painter p.
void Outlined(QPainter& p, const std::function<void()>& draw) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 3));
  draw();
  p.setPen(QPen(Qt::black, 1));
  draw();
}

QPixmap Draw(int number) {
  QPixmap pix(32, 32);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  const TPoint hs = CursorHotSpot(number);
  const QPoint hot(hs.X, hs.Y);
  switch (number) {
    case 110: {  // spray can with a cloud of dots
      p.setPen(Qt::black);
      p.setBrush(QColor(90, 90, 200));
      p.drawRect(14, 12, 9, 16);
      p.drawRect(16, 8, 5, 4);
      p.setBrush(Qt::black);
      // Single-pixel dots scattered in the top left corner, away from the can.
      for (const QPoint d : {QPoint(0, 0), QPoint(3, 1), QPoint(1, 4), QPoint(6, 3), QPoint(4, 6), QPoint(8, 6),
                             QPoint(2, 8), QPoint(10, 9), QPoint(6, 9)})
        p.drawRect(d.x(), d.y(), 1, 1);
      break;
    }
    case 111: {  // slanted brush, tip at the bottom left
      p.setPen(QPen(QColor(120, 70, 20), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(12, 19, 29, 2);
      p.setPen(Qt::black);
      p.setBrush(QColor(200, 40, 40));
      QPainterPath tip;
      tip.moveTo(0, 31);
      tip.lineTo(5, 20);
      tip.lineTo(12, 17);
      tip.lineTo(15, 21);
      tip.lineTo(11, 27);
      tip.closeSubpath();
      p.drawPath(tip);
      break;
    }
    case 112: {  // cross and a red-to-blue arrow
      Cross(p, hot);
      QLinearGradient g(10, 20, 28, 20);
      g.setColorAt(0, Qt::red);
      g.setColorAt(1, Qt::blue);
      p.setPen(QPen(QBrush(g), 3));
      p.drawLine(10, 20, 24, 20);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::blue);
      p.drawPolygon(QPolygon({QPoint(24, 15), QPoint(30, 20), QPoint(24, 25)}));
      break;
    }
    case 113: Cross(p, hot); Outlined(p, [&] { p.drawEllipse(10, 12, 18, 12); }); break;
    case 115: {
      Cross(p, hot);
      QPainterPath s;
      s.moveTo(10, 24);
      s.cubicTo(14, 10, 18, 30, 22, 16);
      s.cubicTo(24, 10, 27, 14, 29, 20);
      Outlined(p, [&] { p.drawPath(s); });
      break;
    }
    case 116: {  // cross and a white-to-black ramp
      Cross(p, hot);
      QLinearGradient g(10, 0, 29, 0);
      g.setColorAt(0, Qt::white);
      g.setColorAt(1, Qt::black);
      p.setPen(Qt::black);
      p.setBrush(g);
      p.drawRect(10, 14, 19, 10);
      break;
    }
    case 117: Cross(p, hot); Outlined(p, [&] { p.drawLine(10, 28, 28, 10); }); break;
    case 118: {  // a red line and its mirror image
      p.setPen(QPen(Qt::red, 2));
      p.drawLine(1, 1, 14, 12);
      p.setPen(QPen(QColor(240, 140, 140), 2));
      p.drawLine(30, 30, 17, 19);
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawLine(4, 28, 28, 4);
      break;
    }
    case 119: {  // tilted paint bucket pouring at the bottom left
      // Translate and rotate tilt only the bucket; resetting before the drop keeps the drop in
      // plain pixel coordinates.
      p.translate(16, 14);
      p.rotate(-30);
      p.setPen(Qt::black);
      p.setBrush(QColor(220, 220, 220));
      p.drawRect(-6, -8, 14, 16);
      p.drawArc(-6, -14, 14, 12, 0, 180 * 16);
      p.resetTransform();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 60, 220));
      p.drawEllipse(QPoint(2, 17), 2, 3);
      break;
    }
    case 120: Cross(p, hot); Outlined(p, [&] { p.drawRect(10, 12, 18, 14); }); break;
    case 121: {
      Cross(p, hot);
      p.setBrush(Qt::NoBrush);
      // No white halo here: the dash pattern alone marks the rectangle.
      p.setPen(QPen(Qt::black, 1, Qt::DashLine));
      p.drawRect(10, 12, 18, 14);
      break;
    }
    default: break;
  }
  return pix;
}

}  // namespace

QPixmap ToolCursorPicture(int cursorNumber) { return Draw(cursorNumber); }

QCursor ToolCursor(int cursorNumber) {
  // Numbers outside 110 to 121, and 114, which Draw has no picture for, get the arrow instead of a
  // blank cursor.
  if (cursorNumber < 110 || cursorNumber > 121 || cursorNumber == 114) return QCursor(Qt::ArrowCursor);
  static std::map<int, QCursor> cache;
  auto it = cache.find(cursorNumber);
  if (it == cache.end()) {
    const TPoint hs = CursorHotSpot(cursorNumber);
    // The hot spot is looked up again for QCursor so the click point matches the drawn cross.
    it = cache.emplace(cursorNumber, QCursor(Draw(cursorNumber), hs.X, hs.Y)).first;
  }
  return it->second;
}

}  // namespace korvel
