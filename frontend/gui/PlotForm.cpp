#include "PlotForm.h"

#include "Caption.h"
#include "ChangeActiveLines.h"
#include "ChangeLineNames.h"
#include "ChildWindows.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "PictureFile.h"
#include "PlotPainter.h"
#include "PltData.h"
#include "PrintPaper.h"
#include "PrintedSheet.h"
#include "ProjectHost.h"
#include "SaveAttb.h"

#include <QActionGroup>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace velto::frontend {
namespace {

constexpr int kScreenPixelsPerInch = 96;
constexpr int kLegendFontPixels = 15;

TPixelRect PageOf(const QSize& size) { return {0, 0, size.width() - 1, size.height() - 1}; }

// A curve's line in the on-screen legend: its name, marked with a star while it is drawn.
QString LegendItemText(const TLine& curve) {
  return curve.DisplayName() + (curve.Visible ? QStringLiteral(" *") : QString());
}

}  // namespace

// --- Legend -----------------------------------------------------------------------------------

TPlotLegend::TPlotLegend(QWidget* parent) : QListWidget(parent) {
  QFont font = GraphFont(kLegendFontPixels);
  setFont(font);
  setFrameShape(QFrame::Box);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::SizeAllCursor);
  viewport()->setCursor(Qt::SizeAllCursor);
}

void TPlotLegend::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    FGrab = event->position().toPoint();
    FDragging = true;
  }
  QListWidget::mousePressEvent(event);
}

void TPlotLegend::mouseMoveEvent(QMouseEvent* event) {
  if (!FDragging || parentWidget() == nullptr) return;
  const QPoint target = mapToParent(event->position().toPoint() - FGrab);
  const QSize room = parentWidget()->size() - size();
  move(std::clamp(target.x(), 0, std::max(0, room.width())), std::clamp(target.y(), 0, std::max(0, room.height())));
  FMoved = true;
}

void TPlotLegend::mouseReleaseEvent(QMouseEvent* event) {
  FDragging = false;
  QListWidget::mouseReleaseEvent(event);
}

// --- Canvas -----------------------------------------------------------------------------------

TPlotCanvas::TPlotCanvas(TPlotForm& form) : QWidget(&form), FForm(form) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  FForm.PaintWindow(painter, size());
  if (!FBandActive) return;
  const TPixelRect& plot = FForm.PlotRect();
  auto inside = [&](QPoint p) {
    return QPoint(std::clamp(p.x(), plot.Left, plot.Right), std::clamp(p.y(), plot.Top, plot.Bottom));
  };
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(QRect(inside(FBandStart), inside(FBandEnd)).normalized());
}

void TPlotCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FForm.Redraw();
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!FForm.PlotRect().Contains(at)) return;
  if (event->button() == Qt::LeftButton) {
    FBandStart = FBandEnd = at;
    FBandActive = true;
  } else if (event->button() == Qt::RightButton) {
    FForm.ZoomOutAt(at);
  }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
  FForm.ShowCoordinates(event->position().toPoint());
  if (!FBandActive) return;
  FBandEnd = event->position().toPoint();
  update();
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!FBandActive || event->button() != Qt::LeftButton) return;
  FBandActive = false;
  FForm.ZoomBand(FBandStart, event->position().toPoint());
  update();
}

// --- Window -----------------------------------------------------------------------------------

TPlotForm::TPlotForm(TGraphPlot& graph, TProjectHost* host, QWidget* parent)
    : QWidget(parent), FGraph(graph), FHost(host) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(graph.Caption);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  FFullRange = FViewRange = DataRange(graph);
  MarkListedCurves(graph);

  FCanvas = new TPlotCanvas(*this);
  FLegend = new TPlotLegend(FCanvas);
  connect(FLegend, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ToggleCurve(ListedCurve(FLegend->row(item))); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(FCanvas);
  FPlotMenu = menuBar->addMenu(tr("&Plot"));
  BuildMenu();

  FPageLayout = QPageLayout(DefaultPaperSize(), QPageLayout::Landscape, QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
  RebuildLegend();
  FLegendAtOpening = graph.LineCount() > 0 && graph.ShowLegend;
  FLegend->setVisible(FLegendAtOpening);
  resize(900, 650);
}

TPlotForm::~TPlotForm() = default;

void TPlotForm::BuildMenu() {
  FShowLegend = FPlotMenu->addAction(tr("Show &Legend"), this, [this](bool on) { SetShowLegend(on); });
  FShowLegend->setCheckable(true);
  FShowLayers = FPlotMenu->addAction(tr("Show &Soil Layer"), this, [this](bool on) { SetShowLayers(on); });
  FShowLayers->setCheckable(true);

  QMenu* markers = FPlotMenu->addMenu(tr("Show &Markers"));
  auto* markerGroup = new QActionGroup(markers);
  const std::pair<const char*, int> markerItems[] = {{"&Never", 0},
                                                     {"Every &Increment", 1},
                                                     {"Every &2 Increments", 2},
                                                     {"Every &3 Incrments", 3},
                                                     {"Every &5 Increments", 5},
                                                     {"Every &10 Incements", 10}};
  for (const auto& [text, value] : markerItems) {
    QAction* action = markers->addAction(QString::fromLatin1(text), this, [this, value = value] { SetMarkers(value); });
    action->setCheckable(true);
    markerGroup->addAction(action);
    FMarkerActions.emplace_back(action, value);
  }
  FFontMenu = FPlotMenu->addMenu(tr("&Font Size"));
  const std::pair<const char*, int> fontItems[] = {{"&Default", 10},      {"1.5 * Default", 15}, {"2 * Default", 20},
                                                   {"2.5 * Default", 25}, {"3 * Default", 30},   {"4 * Default", 40}};
  for (const auto& [text, value] : fontItems)
    FFontMenu->addAction(QString::fromLatin1(text), this, [this, value = value] { SetFontSize(value); });
  FWidthMenu = FPlotMenu->addMenu(tr("&Line Width"));
  const std::pair<const char*, int> widthItems[] = {
      {"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10}};
  for (const auto& [text, value] : widthItems)
    FWidthMenu->addAction(QString::fromLatin1(text), this, [this, value = value] { SetLineWidth(value); });

  FPlotMenu->addAction(tr("&Graph Title"), this, [this] {
    TfrmGraphCaption dialog(FGraph.Title, FGraph.TitleOnTop, this);
    dialog.exec();
    SetTitle(dialog.Title(), dialog.TitleOnTop());
  });
  FPlotMenu->addAction(tr("&Edit Legend"), this, [this] {
    TfrmLineNames dialog(FGraph, this);
    if (dialog.exec() == QDialog::Accepted) SetLineNames(dialog.Names());
  });
  FPlotMenu->addAction(tr("&Active Curves"), this, [this] {
    TfrmActiveLines dialog(FGraph, this);
    if (dialog.exec() == QDialog::Accepted) SetListed(dialog.Listed());
  });
  // The print dialog always offers printing to a PDF file, so both stay enabled without an
  // installed printer.
  FPlotMenu->addAction(tr("&Print..."), this, &TPlotForm::PrintClick);
  FPlotMenu->addAction(tr("P&age Setup"), this, &TPlotForm::PageSetupClick);
  FPlotMenu->addAction(tr("&Save To Disk..."), this, &TPlotForm::SaveClick);
  FCurveSeparator = FPlotMenu->addSeparator();
  connect(FPlotMenu, &QMenu::aboutToShow, this, &TPlotForm::RefreshMenu);
  RefreshMenu();
}

void TPlotForm::RefreshMenu() {
  FShowLegend->setChecked(FLegend->isVisible());
  FShowLegend->setVisible(FLegendAtOpening);
  FShowLayers->setChecked(FGraph.ShowLayers);
  FShowLayers->setVisible(FGraph.LayerCount() > 0);
  for (const auto& [action, value] : FMarkerActions) action->setChecked(FGraph.Markers == value);
  FFontMenu->menuAction()->setVisible(FGraph.ShowFontWidth);
  FWidthMenu->menuAction()->setVisible(FGraph.ShowFontWidth);
  for (std::size_t i = 0; i < FCurveActions.size(); ++i) FCurveActions[i]->setChecked(FGraph.Curve(FListed[i]).Visible);
}

void TPlotForm::RebuildLegend() {
  FListed.clear();
  FLegend->clear();
  for (QAction* action : FCurveActions) delete action;
  FCurveActions.clear();
  for (const TLegendEntry& entry : FGraph.LegendEntries()) {
    FListed.push_back(entry.Curve);
    const TLine& curve = FGraph.Curve(entry.Curve);
    auto* item = new QListWidgetItem(LegendItemText(curve), FLegend);
    item->setForeground(CurveColor(entry.Position));
    QAction* action = FPlotMenu->addAction(curve.DisplayName(), this, [this, c = entry.Curve] { ToggleCurve(c); });
    action->setCheckable(true);
    action->setChecked(curve.Visible);
    FCurveActions.push_back(action);
  }
  ResizeLegend();
}

void TPlotForm::ResizeLegend() {
  FGraph.LegendFont = FLegend->font().pointSize() > 0 ? FLegend->font().pointSize() : FGraph.LegendFont;
  const QFontMetrics metrics(FLegend->font());
  // The height the list gives its rows, once it has one.
  const int itemHeight =
      FLegend->count() > 0 && FLegend->sizeHintForRow(0) > 0 ? FLegend->sizeHintForRow(0) : metrics.height() + 2;
  int width = 0;
  for (int row = 0; row < FLegend->count(); ++row) {
    width = std::max(width, metrics.horizontalAdvance(FLegend->item(row)->text().remove(QStringLiteral(" *")) +
                                                      QStringLiteral(" *")) +
                                kScreenPixelsPerInch / 4);
  }
  FLegend->setFixedSize(std::max(width, 40), FLegend->count() * itemHeight + 3 + 2 * FLegend->frameWidth());
}

void TPlotForm::KeepLegendInside() {
  const QSize room = FCanvas->size() - FLegend->size();
  FLegend->move(std::max(0, std::min(FLegend->x(), room.width())), std::max(0, std::min(FLegend->y(), room.height())));
}

QPointF TPlotForm::LegendFraction() const {
  const QSize size = FCanvas->size();
  return {double(FLegend->x()) / std::max(1, size.width()), double(FLegend->y()) / std::max(1, size.height())};
}

void TPlotForm::Redraw() {
  FCache = QImage();
  FLayout = LayoutPlot(PageOf(FCanvas->size()), GraphTextHeight(FGraph, kScreenPixelsPerInch), kScreenPixelsPerInch,
                       kScreenPixelsPerInch, FGraph, PlotSurface::Window);
  // Until the user drags it, the legend stands in the corner of the plot area where it covers the
  // fewest curve points (bottom right when that is free), so it neither hides the ends of the
  // capacity curves nor the soil-layer strip, nor floats mid-window after the window grows.
  if (!FLegend->Moved())
    FLegend->move(FreeLegendCorner(FGraph, FViewRange, FLayout.Plot, FLegend->size(), 2).toPoint());
  KeepLegendInside();
  FCanvas->update();
}

void TPlotForm::PaintWindow(QPainter& painter, const QSize& size) {
  if (FCache.size() != size) {
    FCache = QImage(size, QImage::Format_RGB32);
    QPainter cachePainter(&FCache);
    TPlotDrawing drawing;
    drawing.Page = PageOf(size);
    drawing.View = FViewRange;
    FLayout = DrawGraph(cachePainter, FGraph, drawing);
  }
  painter.drawImage(0, 0, FCache);
}

void TPlotForm::SetViewRange(const TPlotRange& range) {
  FViewRange = range;
  Redraw();
}

void TPlotForm::ZoomBand(QPoint corner1, QPoint corner2) {
  if (corner1.x() == corner2.x() || corner1.y() == corner2.y()) return;
  const QPointF a = PixelToData(FViewRange, FLayout.Plot, FGraph.XOnTop, corner1);
  const QPointF b = PixelToData(FViewRange, FLayout.Plot, FGraph.XOnTop, corner2);
  SetViewRange(ZoomToBand(FFullRange, a, b));
}

void TPlotForm::ZoomOutAt(QPoint pixel) {
  SetViewRange(ZoomOut(FFullRange, FViewRange, PixelToData(FViewRange, FLayout.Plot, FGraph.XOnTop, pixel)));
}

void TPlotForm::ShowCoordinates(QPoint pixel) {
  const QPointF at = PixelToData(FViewRange, FLayout.Plot, FGraph.XOnTop, pixel);
  setWindowTitle(FGraph.Caption + QStringLiteral(" X: ") + FormatGeneral(at.x(), 5) + QStringLiteral(" Y: ") +
                 FormatGeneral(at.y(), 5));
}

void TPlotForm::ToggleCurve(int curve) {
  TLine& line = FGraph.Curve(curve);
  line.Visible = !line.Visible;
  for (std::size_t p = 0; p < FListed.size(); ++p) {
    if (FListed[p] != curve) continue;
    FLegend->item(static_cast<int>(p))->setText(LegendItemText(line));
    FCurveActions[p]->setChecked(line.Visible);
  }
  Redraw();
}

void TPlotForm::SetLineNames(const QStringList& names) {
  for (int c = 0; c < FGraph.LineCount() && c < names.size(); ++c) FGraph.Curve(c).LineName = names[c];
  RebuildLegend();
  Redraw();
}

void TPlotForm::SetListed(const std::vector<bool>& listed) {
  for (int c = 0; c < FGraph.LineCount() && c < static_cast<int>(listed.size()); ++c)
    FGraph.Curve(c).Listed = listed[static_cast<std::size_t>(c)];
  RebuildLegend();
  KeepLegendInside();
  Redraw();
}

void TPlotForm::SetMarkers(int interval) {
  FGraph.Markers = interval;
  Redraw();
}

void TPlotForm::SetFontSize(int size) {
  FGraph.SizeFont = size;
  FLegend->setFont(GraphFont(kLegendFontPixels * size / 10));
  ResizeLegend();
  Redraw();
}

void TPlotForm::SetLineWidth(int width) {
  FGraph.WidthLine = width;
  Redraw();
}

void TPlotForm::SetShowLegend(bool show) {
  FGraph.ShowLegend = show;
  FLegend->setVisible(show && FGraph.LineCount() > 0);
}

void TPlotForm::SetShowLayers(bool show) {
  FGraph.ShowLayers = show;
  Redraw();
}

void TPlotForm::SetTitle(const QString& title, bool onTop) {
  FGraph.Title = title;
  FGraph.TitleOnTop = onTop;
  Redraw();
}

void TPlotForm::PrintTo(QPrinter& printer) {
  printer.setDocName(FGraph.Caption);
  printer.setPageLayout(FPageLayout);
  QPainter painter(&printer);
  const QRect paper(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const TSheetTitle title = FHost != nullptr ? SheetTitleOf(FHost->Project(), QDate::currentDate())
                                             : TSheetTitle{{}, {}, QDate::currentDate().toString(Qt::ISODate), {}};
  const QRect page = DrawSheetTitle(painter, paper, printer.resolution(), title);
  TPlotDrawing drawing;
  drawing.Page = {page.left(), page.top(), page.right(), page.bottom()};
  drawing.PixelsPerInchX = drawing.PixelsPerInchY = printer.resolution();
  drawing.Surface = PlotSurface::Printout;
  drawing.View = FViewRange;
  drawing.LegendBox = FLegend->isVisible();
  drawing.LegendFraction = LegendFraction();
  DrawGraph(painter, FGraph, drawing);
}

bool TPlotForm::SaveImage(const QString& fileName, double widthInches, double heightInches, int pixelsPerInch,
                          int colors, QString* error) {
  const QSize size(static_cast<int>(std::lround(pixelsPerInch * widthInches)),
                   static_cast<int>(std::lround(pixelsPerInch * heightInches)));
  TPlotDrawing drawing;
  drawing.Page = PageOf(size);
  drawing.Surface = PlotSurface::Bitmap;
  drawing.View = FViewRange;
  drawing.LegendBox = FLegend->isVisible();
  drawing.LegendFraction = LegendFraction();
  return WritePicture(
      fileName, size, FGraph.Caption, kScreenPixelsPerInch,
      [&](QPainter& painter) { DrawGraph(painter, FGraph, drawing); },
      [&](QImage image) {
        image.setDotsPerMeterX(static_cast<int>(std::lround(pixelsPerInch / 0.0254)));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        return ReduceColors(image, colors);
      },
      error);
}

void TPlotForm::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(FPageLayout);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  FPageLayout = printer.pageLayout();
  PrintTo(printer);
}

void TPlotForm::PageSetupClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(FPageLayout);
  QPageSetupDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) FPageLayout = printer.pageLayout();
}

void TPlotForm::SaveClick() {
  QString filter = tr("Bitmap (*.bmp)");
  const QString fileName =
      QFileDialog::getSaveFileName(this, tr("Save Graph"), FGraph.Caption + QStringLiteral(".bmp"),
                                   tr("Bitmap (*.bmp);;PNG image (*.png);;SVG drawing (*.svg)"), &filter);
  if (fileName.isEmpty()) return;
  TdlgFormat attributes(this);
  if (attributes.exec() != QDialog::Accepted) return;
  QString error;
  if (!SaveImage(fileName, attributes.WidthInches(), attributes.HeightInches(), attributes.PixelsPerInch(),
                 attributes.Colors(), &error)) {
    ShowMessage(this, MessageKind::Warning, error);
  }
}

QWidget* CreatePlotWindow(TGraphPlot& graph, TProjectHost& host) { return new TPlotForm(graph, &host); }

}  // namespace velto::frontend
