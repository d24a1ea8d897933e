#pragma once

#include <QRectF>

class QPainter;

namespace velto::frontend {

// The hatchings of soil fills.
enum class Hatch {
  Dots,             // staggered dots: sand
  Dashes,           // short dashes in staggered rows: clay in the graphs, silt in the profile
  Horizontal,       // horizontal lines
  Vertical,         // vertical lines
  RisingDiagonal,   // lines rising to the right
  FallingDiagonal,  // lines falling to the right
  Cross,            // horizontal and vertical lines
  DiagonalCross,    // both diagonals
};

// Draws the hatching with the painter's pen (dots filled in the pen's colour) inside `rect`, one
// stroke every `pitch` pixels. Every stroke is cut to the rectangle before it is drawn, so the
// drawing needs no clipping and no pattern brush: SVG files and printers keep it as the screen
// shows it. The pattern is anchored to the surface's origin, so neighbouring rectangles of one
// hatching line up.
void DrawHatch(QPainter& painter, const QRectF& rect, Hatch hatch, double pitch);

}  // namespace velto::frontend
