#include "Hatching.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velto::frontend {
namespace {

// Index of the first multiple of `pitch` at or after `value` (a whole number, kept as a double).
double FirstStep(double value, double pitch) { return std::ceil(value / pitch); }

void HorizontalLines(QPainter& painter, const QRectF& rect, double pitch) {
  for (double k = FirstStep(rect.top(), pitch); k * pitch <= rect.bottom(); ++k)
    painter.drawLine(QPointF(rect.left(), k * pitch), QPointF(rect.right(), k * pitch));
}

void VerticalLines(QPainter& painter, const QRectF& rect, double pitch) {
  for (double k = FirstStep(rect.left(), pitch); k * pitch <= rect.right(); ++k)
    painter.drawLine(QPointF(k * pitch, rect.top()), QPointF(k * pitch, rect.bottom()));
}

// The lines x + y = c, which rise to the right on a surface whose y grows downward.
void RisingLines(QPainter& painter, const QRectF& rect, double pitch) {
  for (double k = FirstStep(rect.left() + rect.top(), pitch); k * pitch <= rect.right() + rect.bottom(); ++k) {
    const double c = k * pitch;
    const double from = std::max(rect.left(), c - rect.bottom());
    const double to = std::min(rect.right(), c - rect.top());
    if (from < to) painter.drawLine(QPointF(from, c - from), QPointF(to, c - to));
  }
}

// The lines y = x + c, which fall to the right.
void FallingLines(QPainter& painter, const QRectF& rect, double pitch) {
  for (double k = FirstStep(rect.top() - rect.right(), pitch); k * pitch <= rect.bottom() - rect.left(); ++k) {
    const double c = k * pitch;
    const double from = std::max(rect.left(), rect.top() - c);
    const double to = std::min(rect.right(), rect.bottom() - c);
    if (from < to) painter.drawLine(QPointF(from, from + c), QPointF(to, to + c));
  }
}

// Calls `mark`(x, y) at the points of a grid of `pitch` whose odd rows are shifted by half a
// pitch, for every point whose row lies inside the rectangle and whose column lies inside
// [left - reach, right].
template <typename Mark>
void StaggeredGrid(const QRectF& rect, double pitch, double reach, Mark mark) {
  for (double row = FirstStep(rect.top(), pitch); row * pitch <= rect.bottom(); ++row) {
    const double shift = std::fmod(row, 2.0) != 0.0 ? pitch / 2 : 0.0;
    for (double column = FirstStep(rect.left() - reach - shift, pitch); column * pitch + shift <= rect.right();
         ++column)
      mark(column * pitch + shift, row * pitch);
  }
}

}  // namespace

void DrawHatch(QPainter& painter, const QRectF& rect, Hatch hatch, double pitch) {
  if (!(pitch > 0) || rect.width() <= 0 || rect.height() <= 0) return;
  switch (hatch) {
    case Hatch::Dots: {
      const double radius = std::max(0.75, pitch / 9);
      painter.save();
      painter.setBrush(painter.pen().color());
      const QRectF inside = rect.adjusted(radius, radius, -radius, -radius);
      StaggeredGrid(rect, pitch, 0.0, [&](double x, double y) {
        if (inside.contains(x, y)) painter.drawEllipse(QPointF(x, y), radius, radius);
      });
      painter.restore();
      break;
    }
    case Hatch::Dashes:
      StaggeredGrid(rect, pitch, pitch / 2, [&](double x, double y) {
        const double from = std::max(rect.left(), x);
        const double to = std::min(rect.right(), x + pitch / 2);
        if (from < to) painter.drawLine(QPointF(from, y), QPointF(to, y));
      });
      break;
    case Hatch::Horizontal: HorizontalLines(painter, rect, pitch); break;
    case Hatch::Vertical: VerticalLines(painter, rect, pitch); break;
    case Hatch::RisingDiagonal: RisingLines(painter, rect, pitch); break;
    case Hatch::FallingDiagonal: FallingLines(painter, rect, pitch); break;
    case Hatch::Cross:
      HorizontalLines(painter, rect, pitch);
      VerticalLines(painter, rect, pitch);
      break;
    case Hatch::DiagonalCross:
      RisingLines(painter, rect, pitch);
      FallingLines(painter, rect, pitch);
      break;
  }
}

}  // namespace velto::frontend
