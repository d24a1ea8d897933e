// Pictures of every result graph of each example as the plot window shows it (legend and markers
// on), whole and zoomed to the upper left quarter, with the soil-layer strip on the capacity
// graphs, and each graph printed to PDF: for looking at them, and for the user guide.
//   plot_screenshots OUTPUT_FOLDER
#include "ExampleRun.h"
#include "PlotForm.h"
#include "PltData.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTextStream>

using namespace velto::frontend;

namespace {

QString FileStem(const QString& caption) {
  QString stem = caption.toLower();
  stem.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
  return stem;
}

// Ink of the curves (not white and not the grey of the grid) inside a rectangle of the canvas.
int CurveInk(const QImage& canvas, const QRect& area) {
  int ink = 0;
  for (int y = std::max(0, area.top()); y <= std::min(canvas.height() - 1, area.bottom()); ++y) {
    for (int x = std::max(0, area.left()); x <= std::min(canvas.width() - 1, area.right()); ++x) {
      const QColor c(canvas.pixel(x, y));
      ink += c.red() != c.green() || c.green() != c.blue() || c.red() < 100 ? 1 : 0;
    }
  }
  return ink;
}

// Drags the legend into the corner of the plot area where it hides the least of the curves, as
// the user does before printing or saving a graph.
void MoveLegendToFreeCorner(TPlotForm& form) {
  TPlotLegend* legend = form.Legend();
  if (!legend->isVisible()) return;
  legend->hide();
  const QImage canvas = form.Canvas()->grab().toImage();
  legend->show();
  const TPixelRect plot = form.PlotRect();
  const int margin = 12;  // clear of the tick marks along the edges
  const QPoint corners[] = {{plot.Right - legend->width() - margin, plot.Bottom - legend->height() - margin},
                            {plot.Left + margin, plot.Bottom - legend->height() - margin},
                            {plot.Right - legend->width() - margin, plot.Top + margin},
                            {plot.Left + margin, plot.Top + margin}};
  QPoint best = corners[0];
  int leastInk = CurveInk(canvas, QRect(best, legend->size()));
  for (const QPoint& corner : corners) {
    const int ink = CurveInk(canvas, QRect(corner, legend->size()));
    if (ink < leastInk) {
      leastInk = ink;
      best = corner;
    }
  }
  legend->move(best);
}

void Shoot(TGraphPlot& graph, const QString& prefix) {
  auto* form = new TPlotForm(graph);
  form->resize(1000, 700);
  form->show();
  QApplication::processEvents();
  auto save = [&](const char* suffix) {
    MoveLegendToFreeCorner(*form);
    form->grab().save(prefix + QLatin1String(suffix) + QStringLiteral(".png"));
  };
  save("");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(prefix + QStringLiteral(".pdf"));
  form->PrintTo(printer);
  if (graph.LayerCount() > 0) {
    form->SetShowLayers(true);
    QApplication::processEvents();
    save("-layers");
    form->SetShowLayers(false);
    QApplication::processEvents();
  }
  const TPixelRect plot = form->PlotRect();
  form->ZoomBand(QPoint(plot.Left + 1, plot.Top + 1),
                 QPoint((plot.Left + plot.Right) / 2, (plot.Top + plot.Bottom) / 2));
  QApplication::processEvents();
  save("-zoomed");
  form->close();
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: plot_screenshots OUTPUT_FOLDER\n";
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(output.path());
  for (const char* example :
       {"pipe_sand_over_clay_english", "closed_pile_layered_si", "offshore_pipe_english", "offshore_pipe_si"}) {
    test::ExampleRun run{QString::fromLatin1(example)};
    if (!run.read) {
      QTextStream(stderr) << example << ": " << run.error << '\n';
      return 1;
    }
    for (TGraphPlot* graph : run.graphs.All()) {
      if (graph->LineCount() == 0) continue;
      Shoot(*graph, output.filePath(QString::fromLatin1(example) + QLatin1Char('-') + FileStem(graph->Caption)));
    }
  }
  return 0;
}
