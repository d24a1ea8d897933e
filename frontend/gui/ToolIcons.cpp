/*
 * Draws each tool-bar picture with QPainter and packs it into a QIcon. Every picture is drawn in a
 * 24 by 24 unit space. The helpers Page, TextLines, Axes and Pile draw parts that several pictures
 * share, and Draw picks the picture with a switch on the icon. MakeToolIcon draws the picture
 * twice, at one and two times scale, and adds both pixmaps to the same icon. Pen and brush stay
 * set on the painter from one call to the next, so each case in Draw sets its own before it draws.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velto::frontend {

namespace {

// The RGB colours shared by the pictures; the drawings use them for outlines, paper, metal, soil,
// highlight and the green "go" parts.
const QColor kInk(40, 48, 64);
const QColor kPaper(255, 255, 255);
const QColor kSteel(120, 140, 165);
const QColor kSand(226, 196, 120);
const QColor kClay(150, 110, 80);
const QColor kAccent(30, 110, 200);
const QColor kGo(40, 150, 70);

// A sheet with a folded corner: the outline cuts the top-right corner from (15,2) to (20,7), and
// the two fold lines are drawn after it. It returns with the kPaper brush and the kInk pen still
// set.
void Page(QPainter& p) {
  QPainterPath page;
  page.moveTo(5, 2);
  page.lineTo(15, 2);
  page.lineTo(20, 7);
  page.lineTo(20, 22);
  page.lineTo(5, 22);
  page.closeSubpath();
  p.setBrush(kPaper);
  p.setPen(QPen(kInk, 1.2));
  p.drawPath(page);
  p.drawLine(QPointF(15, 2), QPointF(15, 7));
  p.drawLine(QPointF(15, 7), QPointF(20, 7));
}

// Draws `count` grey strokes inside the page from x 8 to 17, 3 units apart from y = first. For
// example, first 10 and count 4 give strokes at y 10, 13, 16 and 19.
void TextLines(QPainter& p, int first, int count) {
  p.setPen(QPen(kSteel, 1.2));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(8, first + 3 * i), QPointF(17, first + 3 * i));
}

// An L of chart axes along the left edge (x 3) and the bottom edge (y 21), shared by the plot
// pictures.
void Axes(QPainter& p) {
  p.setPen(QPen(kInk, 1.4));
  p.drawLine(QPointF(3, 3), QPointF(3, 21));
  p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

// A filled bar 4 units wide centred on `x`, from `top` down to `bottom`.
void Pile(QPainter& p, double x, double top, double bottom) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(kSteel);
  p.drawRect(QRectF(x - 2, top, 4, bottom - top));
}

void Draw(QPainter& p, ToolIcon icon) {
  switch (icon) {
    case ToolIcon::NewFile:
      Page(p);
      p.setPen(QPen(kGo, 2));
      p.drawLine(QPointF(12.5, 11), QPointF(12.5, 19));
      p.drawLine(QPointF(8.5, 15), QPointF(16.5, 15));
      break;
    case ToolIcon::OpenFile:
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(240, 200, 90));
      p.drawRect(QRectF(2, 6, 18, 14));
      p.setBrush(QColor(250, 220, 120));
      p.drawPolygon(QPolygonF({QPointF(5, 10), QPointF(23, 10), QPointF(20, 20), QPointF(2, 20)}));
      break;
    case ToolIcon::SaveFile:
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(kAccent);
      p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(7, 3, 10, 7));
      p.drawRect(QRectF(6, 13, 12, 8));
      break;
    case ToolIcon::Title:
      Page(p);
      p.setPen(QPen(kInk, 2));
      p.drawLine(QPointF(8, 10), QPointF(17, 10));
      p.drawLine(QPointF(12.5, 10), QPointF(12.5, 19));
      break;
    case ToolIcon::Method:
      Axes(p);
      p.setPen(QPen(kAccent, 1.6));
      p.drawLine(QPointF(5, 5), QPointF(19, 19));
      p.setPen(QPen(kGo, 1.6));
      p.drawLine(QPointF(5, 5), QPointF(12, 19));
      break;
    case ToolIcon::Material:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kSteel);
      p.drawRect(QRectF(3, 3, 18, 4));
      p.drawRect(QRectF(10, 7, 4, 10));
      p.drawRect(QRectF(3, 17, 18, 4));
      break;
    case ToolIcon::CircularSection:
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(kSteel);
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.setBrush(kPaper);
      p.drawEllipse(QPointF(12, 12), 6, 6);
      break;
    case ToolIcon::NoncircularSection:
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(kSteel);
      p.drawRect(QRectF(3, 3, 18, 18));
      p.setBrush(kPaper);
      p.drawRect(QRectF(7, 7, 10, 10));
      break;
    case ToolIcon::SoilLayers:
      p.setPen(QPen(kInk, 1));
      p.setBrush(kSand);
      p.drawRect(QRectF(2, 3, 20, 6));
      p.setBrush(kClay);
      p.drawRect(QRectF(2, 9, 20, 6));
      p.setBrush(kSand.darker(115));
      p.drawRect(QRectF(2, 15, 20, 6));
      break;
    case ToolIcon::Run:
      p.setPen(QPen(kGo.darker(130), 1.2));
      p.setBrush(kGo);
      p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(20, 12), QPointF(6, 21)}));
      break;
    case ToolIcon::Output:
      Page(p);
      TextLines(p, 10, 4);
      break;
    case ToolIcon::SoilProfile:
      p.setPen(Qt::NoPen);
      p.setBrush(kSand);
      p.drawRect(QRectF(2, 8, 20, 7));
      p.setBrush(kClay);
      p.drawRect(QRectF(2, 15, 20, 7));
      // The pile comes after the soil bands so it is painted over them. Its top at 2 stands above
      // the ground surface at 8.
      Pile(p, 12, 2, 19);
      break;
    case ToolIcon::TotalCapacity:
      Axes(p);
      p.setPen(QPen(kAccent, 1.8));
      p.drawPolyline(QPolygonF({QPointF(4, 4), QPointF(8, 9), QPointF(13, 13), QPointF(20, 19)}));
      break;
    case ToolIcon::CombinedPlot:
      Axes(p);
      p.setPen(QPen(kAccent, 1.6));
      p.drawPolyline(QPolygonF({QPointF(4, 4), QPointF(10, 11), QPointF(20, 19)}));
      p.setPen(QPen(QColor(200, 60, 50), 1.6));
      p.drawPolyline(QPolygonF({QPointF(4, 4), QPointF(14, 9), QPointF(20, 12)}));
      break;
    case ToolIcon::TZCurves:
      Axes(p);
      p.setPen(QPen(kAccent, 1.6));
      p.drawPolyline(QPolygonF({QPointF(4, 20), QPointF(8, 9), QPointF(20, 8)}));
      p.setPen(QPen(kGo, 1.6));
      p.drawPolyline(QPolygonF({QPointF(4, 20), QPointF(10, 14), QPointF(20, 13)}));
      break;
    case ToolIcon::LoadSettlement:
      Axes(p);
      p.setPen(QPen(kAccent, 1.8));
      QPainterPath curve;
      curve.moveTo(4, 4);
      curve.cubicTo(QPointF(14, 5), QPointF(18, 9), QPointF(20, 19));
      // The brush is cleared so the open curve is only stroked and not filled with whatever brush
      // is current.
      p.setBrush(Qt::NoBrush);
      p.drawPath(curve);
      break;
  }
}

}  // namespace

// Each pass scales the painter, so Draw keeps its 24-unit coordinates while the second pixmap gets
// 48 by 48 pixels. The icon then holds both sizes to choose from. Painting ends before the pixmap
// is handed to the icon.
QIcon MakeToolIcon(ToolIcon icon) {
  QIcon result;
  // Drawn at twice the size too, for high-density screens.
  for (int scale : {1, 2}) {
    QPixmap picture(24 * scale, 24 * scale);
    // Areas that no case draws on stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    Draw(painter, icon);
    painter.end();
    result.addPixmap(picture);
  }
  return result;
}

}  // namespace velto::frontend
