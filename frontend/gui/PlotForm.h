#pragma once

#include "PlotGeometry.h"

#include <QImage>
#include <QListWidget>
#include <QPageLayout>
#include <QPointer>
#include <QWidget>
#include <vector>

class QMenu;
class QPrinter;

namespace velto::frontend {

class TGraphPlot;
class TPlotForm;
class TProjectHost;

// The legend on screen: one entry per listed curve in its colour, " *" after a visible one; it is
// moved by dragging, and a double click shows or hides the curve.
class TPlotLegend : public QListWidget {
  Q_OBJECT
 public:
  explicit TPlotLegend(QWidget* parent);
  // True once the user has dragged the legend to a place of their own.
  bool Moved() const { return FMoved; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint FGrab;
  bool FDragging = false;
  bool FMoved = false;
};

// The drawing surface of a plot window: paints the graph and handles the rubber band and
// zooming.
class TPlotCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit TPlotCanvas(TPlotForm& form);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TPlotForm& FForm;
  QPoint FBandStart;
  QPoint FBandEnd;
  bool FBandActive = false;
};

// A window that draws one graph: axes, grid, curves with markers, a movable legend, the soil-layer
// strip and a title; zoom with the mouse, print, save as an image, and the Plot menu. The project
// of `host` (none in a window of its own) names the printed sheet.
class TPlotForm : public QWidget {
  Q_OBJECT
 public:
  explicit TPlotForm(TGraphPlot& graph, TProjectHost* host = nullptr, QWidget* parent = nullptr);
  ~TPlotForm() override;
  // A plot opens large enough to read, also inside the main window's workspace.
  QSize sizeHint() const override { return {900, 650}; }

  TGraphPlot& Graph() const { return FGraph; }
  const TPlotRange& FullRange() const { return FFullRange; }
  const TPlotRange& ViewRange() const { return FViewRange; }
  void SetViewRange(const TPlotRange& range);
  // Plot area of the window's last layout.
  const TPixelRect& PlotRect() const { return FLayout.Plot; }
  TPlotLegend* Legend() const { return FLegend; }
  QMenu* PlotMenu() const { return FPlotMenu; }
  TPlotCanvas* Canvas() const { return FCanvas; }

  // Zooms to the band between two window pixels; a band without width or height does nothing.
  void ZoomBand(QPoint corner1, QPoint corner2);
  // Zooms out around a window pixel.
  void ZoomOutAt(QPoint pixel);
  // The caption with the data coordinates of a window pixel.
  void ShowCoordinates(QPoint pixel);

  // Curve of legend entry / menu item `position` among the listed curves.
  int ListedCurve(int position) const { return FListed.at(static_cast<std::size_t>(position)); }
  int ListedCount() const { return static_cast<int>(FListed.size()); }
  void ToggleCurve(int curve);
  // Rebuilds the legend and the curve items of the Plot menu from the listed curves.
  void RebuildLegend();
  // Applies the names of the Legend dialog and the listing of the Active Curves dialog.
  void SetLineNames(const QStringList& names);
  void SetListed(const std::vector<bool>& listed);
  void SetMarkers(int interval);
  void SetFontSize(int size);
  void SetLineWidth(int width);
  void SetShowLegend(bool show);
  void SetShowLayers(bool show);
  void SetTitle(const QString& title, bool onTop);

  // Draws the graph on a printer (a PDF printer in tests) on the paper and margins of the page
  // setup (at first the default paper in landscape), with the legend box and, under the graph,
  // the title block of the project.
  void PrintTo(QPrinter& printer);
  // Saves the graph as a BMP, PNG or SVG image (by the extension) of `widthInches` x
  // `heightInches` at `pixelsPerInch`; `colors` is the Save Attributes colour choice. Returns
  // false with `error` naming the file when it cannot be written.
  bool SaveImage(const QString& fileName, double widthInches, double heightInches, int pixelsPerInch, int colors,
                 QString* error);

  // Paints the window surface into `painter` (used by the canvas).
  void PaintWindow(QPainter& painter, const QSize& size);
  void Redraw();

 private:
  void BuildMenu();
  void RefreshMenu();
  void ResizeLegend();
  void KeepLegendInside();
  QPointF LegendFraction() const;
  void PrintClick();
  void PageSetupClick();
  void SaveClick();

  TGraphPlot& FGraph;
  TProjectHost* FHost;
  TPlotRange FFullRange;
  TPlotRange FViewRange;
  TPlotLayout FLayout;
  std::vector<int> FListed;
  TPlotCanvas* FCanvas;
  TPlotLegend* FLegend;
  QMenu* FPlotMenu = nullptr;
  QAction* FShowLegend = nullptr;
  QAction* FShowLayers = nullptr;
  QAction* FCurveSeparator = nullptr;
  std::vector<QAction*> FCurveActions;
  std::vector<std::pair<QAction*, int>> FMarkerActions;
  QMenu* FFontMenu = nullptr;
  QMenu* FWidthMenu = nullptr;
  bool FLegendAtOpening = false;
  QPageLayout FPageLayout;
  QImage FCache;  // the graph as last painted, so the rubber band does not repaint the curves
};

}  // namespace velto::frontend
