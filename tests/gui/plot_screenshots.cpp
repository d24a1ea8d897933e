// Pictures of every result graph of each example as the plot window shows it (legend and markers
// on, the legend where the window puts it), whole and zoomed to the upper left quarter, with the
// soil-layer strip on the capacity graphs, and each graph printed to PDF with the example's title
// block: for looking at them, and for the user guide.
//   plot_screenshots OUTPUT_FOLDER
#include "ExampleRun.h"
#include "PlotForm.h"
#include "PltData.h"
#include "TestHost.h"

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

void Shoot(TGraphPlot& graph, TProjectHost& host, const QString& prefix) {
  auto* form = new TPlotForm(graph, &host);
  form->resize(1000, 700);
  form->show();
  QApplication::processEvents();
  auto save = [&](const char* suffix) {
    QApplication::processEvents();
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
    TestHost host;
    host.project.Replace(std::move(run.project));
    for (TGraphPlot* graph : run.graphs.All()) {
      if (graph->LineCount() == 0) continue;
      Shoot(*graph, host, output.filePath(QString::fromLatin1(example) + QLatin1Char('-') + FileStem(graph->Caption)));
    }
  }
  return 0;
}
