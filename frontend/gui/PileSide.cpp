#include "PileSide.h"

#include "DialogFields.h"
#include "MessageBox.h"
#include "PictureFile.h"
#include "PrintPaper.h"
#include "PrintedSheet.h"
#include "ProfilePainter.h"
#include "ProgramData.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velto::frontend {

// Pictures are drawn as the window is, at the screen's 96 pixels per inch.
constexpr int kScreenPixelsPerInch = 96;

// The drawing surface of the elevation view.
class TProfileCanvas : public QWidget {
 public:
  explicit TProfileCanvas(TDlgSideView& view) : QWidget(&view), FView(view) {
    setMouseTracking(true);
    setMinimumSize(360, 420);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TProfileDrawing drawing = WindowDrawing(size());
    drawing.Background = palette().window().color();
    drawing.PileColor = palette().windowText().color();
    FView.FView = DrawSoilPileProfile(painter, FView.FProfile, drawing);
  }
  void mouseMoveEvent(QMouseEvent* event) override { FView.ShowDepthAt(event->position().toPoint()); }

 private:
  TDlgSideView& FView;
};

TDlgSideView::TDlgSideView(TProjectHost& host, QWidget* parent)
    : TDataDialog(host, parent),
      FPageLayout(DefaultPaperSize(), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch) {
  setWindowTitle(tr("Elevation View"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Pile Geometry"), this));
  FCanvas = new TProfileCanvas(*this);
  layout->addWidget(FCanvas, 1);
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(tr("&Print..."), this);
  auto* save = new QPushButton(tr("Sa&ve Picture..."), this);
  buttons->addWidget(print);
  buttons->addWidget(save);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton(this));
  layout->addLayout(buttons);
  connect(print, &QPushButton::clicked, this, &TDlgSideView::PrintClick);
  connect(save, &QPushButton::clicked, this, &TDlgSideView::SaveClick);
}

void TDlgSideView::ReadProject() {
  FProfile = BuildSoilPileProfile(Host().Project());
  if (!(FProfile.PileWidth > 0.0)) {
    FView.reset();
    ShowMessage(this, MessageKind::Warning, SideViewText::kNoSections);
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  FCanvas->update();
}

void TDlgSideView::ShowDepthAt(const QPoint& pixel) {
  if (!FView) return;
  const TProfileDrawing drawing = WindowDrawing(FCanvas->size());
  const double depth = PixelToWorld(pixel.y() - drawing.Area.top(), FView->YMin, FView->YMax, drawing.Area.height());
  setWindowTitle(QStringLiteral("  Depth: %1").arg(depth, 0, 'f', 1));
}

void TDlgSideView::PrintTo(QPrinter& printer) const {
  printer.setPageLayout(FPageLayout);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Soil-Pile Profile"));
  QPainter painter(&printer);
  const QRect paper(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const QRect page =
      DrawSheetTitle(painter, paper, printer.resolution(), SheetTitleOf(Host().Project(), QDate::currentDate()));
  DrawSoilPileProfile(painter, FProfile, PageDrawing(page, printer.resolution()));
}

bool TDlgSideView::SaveImage(const QString& fileName, const QSize& size, QString* error) const {
  const TProfileDrawing drawing = WindowDrawing(size);
  return WritePicture(
      fileName, size, QStringLiteral("Soil-Pile Profile"), kScreenPixelsPerInch,
      [&](QPainter& painter) { DrawSoilPileProfile(painter, FProfile, drawing); }, {}, error);
}

void TDlgSideView::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(FPageLayout);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  FPageLayout = printer.pageLayout();
  PrintTo(printer);
}

void TDlgSideView::SaveClick() {
  QString filter = tr("PNG image (*.png)");
  QString fileName = QFileDialog::getSaveFileName(this, tr("Save Picture"), QStringLiteral("Soil-Pile Profile.png"),
                                                  tr("PNG image (*.png);;SVG drawing (*.svg)"), &filter);
  if (fileName.isEmpty()) return;
  if (QFileInfo(fileName).suffix().isEmpty())
    fileName += filter.contains(QLatin1String("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
  QString error;
  if (!SaveImage(fileName, FCanvas->size(), &error)) ShowMessage(this, MessageKind::Warning, error);
}

}  // namespace velto::frontend
