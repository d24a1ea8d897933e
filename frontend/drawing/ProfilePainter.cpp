#include "ProfilePainter.h"

#include "Hatching.h"
#include "NumberText.h"
#include "ProjectTables.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <limits>

namespace velto::frontend {
namespace {

// Pixel height of the label text in a window: the 14-pixel window font at 96 pixels per inch.
constexpr int kWindowTextHeight = 14;
constexpr int kWindowPixelsPerInch = 96;

QFont LabelFont(int pixelHeight) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(std::max(1, pixelHeight));
  return font;
}

QColor SoilColor(int soilType) {
  switch (soilType) {
    case Sand: return {246, 228, 166};
    case Clay: return {200, 170, 140};
    case Silt: return {214, 210, 176};
    default: return {225, 225, 225};
  }
}

// Fills the band of one layer with its soil colour and the hatching engineers draw for it: dots
// for sand, diagonal lines for clay, short dashes for silt; `spacing` is the pattern's pitch.
void HatchLayer(QPainter& painter, const QRect& band, int soilType, int spacing) {
  painter.fillRect(band, SoilColor(soilType));
  const std::optional<Hatch> hatch = soilType == Sand   ? std::optional(Hatch::Dots)
                                     : soilType == Clay ? std::optional(Hatch::RisingDiagonal)
                                     : soilType == Silt ? std::optional(Hatch::Dashes)
                                                        : std::nullopt;
  if (!hatch) return;
  painter.setPen(QPen(SoilColor(soilType).darker(175), std::max(1, spacing / 10)));
  // The band's edge pixels included, as the colour fills them.
  DrawHatch(painter, QRectF(band).adjusted(0, 0, 1, 1), *hatch, spacing);
}

// Writes `text` with its top left corner at `corner` on a pale box, so it stays legible over the
// hatching.
void DrawLabel(QPainter& painter, const QPoint& corner, const QString& text) {
  const QFontMetrics metrics(painter.font());
  const QRect box(corner, QSize(metrics.horizontalAdvance(text) + metrics.height() / 2, metrics.height()));
  painter.fillRect(box, QColor(255, 255, 255, 210));
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

TProfileDrawing WindowDrawing(const QSize& size) {
  TProfileDrawing drawing;
  drawing.Page = QRect(QPoint(0, 0), size);
  drawing.TextHeight = kWindowTextHeight;
  // Room above for the head label and below for the tip, a little at the sides.
  drawing.Area =
      drawing.Page.adjusted(kWindowTextHeight, 2 * kWindowTextHeight, -kWindowTextHeight, -2 * kWindowTextHeight);
  drawing.LabelX = drawing.Area.left() + kWindowTextHeight / 2;
  return drawing;
}

TProfileDrawing PageDrawing(const QRect& page, int pixelsPerInchY) {
  TProfileDrawing drawing;
  drawing.Page = page;
  drawing.Area = QRect(page.left() + page.width() / 10, page.top() + page.height() / 10, page.width() * 8 / 10,
                       page.height() * 8 / 10);
  drawing.LabelX = page.left() + page.width() * 15 / 100;
  drawing.TextHeight = kWindowTextHeight * pixelsPerInchY / kWindowPixelsPerInch;
  return drawing;
}

QPoint ProfilePixel(const TProfileDrawing& drawing, const TWorldWindow& view, double x, double depth) {
  return {drawing.Area.left() + WorldToPixel(x, view.XMin, view.XMax, drawing.Area.width()),
          drawing.Area.top() + WorldToPixel(depth, view.YMin, view.YMax, drawing.Area.height())};
}

std::optional<TWorldWindow> DrawSoilPileProfile(QPainter& painter, const TSoilPileProfile& profile,
                                                const TProfileDrawing& drawing) {
  painter.fillRect(drawing.Page, drawing.Background);
  const std::optional<TWorldWindow> fitted = FitView(profile.World, drawing.Area.width(), drawing.Area.height());
  if (!fitted) return std::nullopt;
  const TWorldWindow view = *fitted;
  const QRect& area = drawing.Area;
  const int text = drawing.TextHeight;
  const int lineWidth = std::max(1, text / 14);
  auto pixelY = [&](double depth) { return ProfilePixel(drawing, view, 0.0, depth).y(); };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(LabelFont(text));

  for (const TProfileLayer& layer : profile.Layers) {
    const QRect band =
        QRect(QPoint(area.left(), pixelY(layer.Top)), QPoint(area.right(), pixelY(layer.Bottom))).intersected(area);
    if (band.height() > 0) HatchLayer(painter, band, layer.SoilType, std::max(4, text * 2 / 3));
    painter.setPen(QPen(Qt::black, lineWidth));
    painter.drawLine(area.left(), pixelY(layer.Bottom), area.right(), pixelY(layer.Bottom));
  }

  // Ground surface: a heavy line with short strokes below it.
  const int ground = pixelY(0.0);
  painter.setPen(QPen(Qt::black, 2 * lineWidth));
  painter.drawLine(area.left(), ground, area.right(), ground);
  painter.setPen(QPen(Qt::black, lineWidth));
  const int stroke = std::max(4, text * 3 / 4);
  for (int x = area.left() + stroke; x + stroke <= area.right(); x += stroke * 3 / 2) {
    painter.drawLine(x, ground, x + stroke, ground + stroke / 2);
  }

  if (profile.WaterTable) {
    const int water = pixelY(*profile.WaterTable);
    painter.setPen(QPen(QColor(0, 90, 200), 2 * lineWidth, Qt::DashLine));
    painter.drawLine(area.left(), water, area.right(), water);
    // The label ends at the right edge of the drawing, the water-level symbol (a triangle
    // standing on its point on the line) just before it.
    // The analysis has no water table of its own: it is where the unit weights turn submerged.
    const QString label = QStringLiteral("water table (from unit weights)= %1 %2")
                              .arg(FormatGeneral(*profile.WaterTable, 15), profile.LengthUnit);
    const QFontMetrics metrics(painter.font());
    const int half = std::max(3, text / 2);
    const int labelX = area.right() - metrics.horizontalAdvance(label) - metrics.height() / 2 - half;
    const int markX = labelX - half * 2;
    painter.setPen(QPen(QColor(0, 90, 200), lineWidth));
    painter.setBrush(QColor(120, 180, 255));
    painter.drawPolygon(QPolygon(
        {QPoint(markX - half, water - half * 2), QPoint(markX + half, water - half * 2), QPoint(markX, water)}));
    painter.setPen(QColor(0, 60, 150));
    DrawLabel(painter, QPoint(labelX, water - text - text / 4 - lineWidth), label);
  }

  // Layer labels stand clear of the pile: left of it where they fit, else right of it; a label
  // that would overlap the one above (a thin layer) is left out.
  painter.setPen(Qt::black);
  const QFontMetrics labelMetrics(painter.font());
  const int pileLeft = ProfilePixel(drawing, view, -profile.PileWidth / 2.0, 0.0).x() - text / 2;
  const int pileRight = ProfilePixel(drawing, view, profile.PileWidth / 2.0, 0.0).x() + text / 2;
  int freeBelow = std::numeric_limits<int>::min();
  for (const TProfileLayer& layer : profile.Layers) {
    const QString label = LayerLabel(layer, profile.LengthUnit);
    const int top = pixelY(layer.Top) + lineWidth + 1;
    if (top < freeBelow) continue;
    const int width = labelMetrics.horizontalAdvance(label) + labelMetrics.height() / 2;
    const int x = drawing.LabelX + width <= pileLeft ? drawing.LabelX : pileRight;
    DrawLabel(painter, QPoint(x, top), label);
    freeBelow = top + labelMetrics.height();
  }

  painter.setPen(Qt::NoPen);
  painter.setBrush(drawing.PileColor);
  for (const auto& quadrilateral : profile.PileOutline) {
    QPolygon outline;
    for (const TFloatPoint& corner : quadrilateral) outline << ProfilePixel(drawing, view, corner.X, corner.Y);
    painter.drawPolygon(outline);
  }
  // Head and tip depths beside the pile.
  painter.setPen(Qt::black);
  const int besidePile = ProfilePixel(drawing, view, profile.PileWidth / 2.0, 0.0).x() + text / 2;
  DrawLabel(painter, QPoint(besidePile, pixelY(profile.HeadDepth) - text - 2),
            QStringLiteral("head= %1 %2").arg(FormatGeneral(profile.HeadDepth, 15), profile.LengthUnit));
  DrawLabel(painter, QPoint(besidePile, pixelY(profile.TipDepth) + 2),
            QStringLiteral("tip= %1 %2").arg(FormatGeneral(profile.TipDepth, 15), profile.LengthUnit));
  painter.restore();
  return view;
}

}  // namespace velto::frontend
