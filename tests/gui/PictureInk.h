#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QSvgRenderer>
#include <cstdlib>
#include <map>

namespace velto::frontend::test {

// An SVG file drawn into an image of `size` on white, as a viewer shows it.
inline QImage RenderSvg(const QString& fileName, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QSvgRenderer renderer(fileName);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// Pixels of `area` within `tolerance` of `color` in each of red, green and blue.
inline int PixelsNear(const QImage& image, const QRect& area, const QColor& color, int tolerance) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c(image.pixel(x, y));
      count += std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance &&
                       std::abs(c.blue() - color.blue()) <= tolerance
                   ? 1
                   : 0;
    }
  }
  return count;
}

// The colour that most pixels of `area` have: the background of a hatched fill.
inline QColor MostCommonColor(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  QRgb most = 0;
  int mostCount = -1;
  for (const auto& [rgb, count] : counts) {
    if (count > mostCount) most = rgb, mostCount = count;
  }
  return QColor::fromRgb(most);
}

// Pixels of `area` that stand out from its background by more than `tolerance` in red, green or
// blue: the ink of a hatching.
inline int InkPixels(const QImage& image, const QRect& area, int tolerance = 40) {
  const QRect inside = area.intersected(image.rect());
  return inside.width() * inside.height() - PixelsNear(image, inside, MostCommonColor(image, inside), tolerance);
}

}  // namespace velto::frontend::test
