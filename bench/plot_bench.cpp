// From Run Analysis to a painted graph: the engine on the largest profile it accepts (500
// increments), the plot data file read into the result graphs, and the capacity graph painted
// offscreen, as a whole and by stage; and painting a graph of 87 t-z curves, whole and zoomed, as
// the plot window does.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchFiles.h"
#include "PlotGeometry.h"
#include "PlotPainter.h"
#include "ProgramData.h"
#include "ResultGraphs.h"

namespace {

namespace fs = std::filesystem;
using namespace velto::frontend;

// The plot window's drawing surface when it fills a common screen.
constexpr int kWidth = 1280;
constexpr int kHeight = 900;

TPlotDrawing WindowDrawing(const TPlotRange& view) {
  TPlotDrawing drawing;
  drawing.Page = {0, 0, kWidth - 1, kHeight - 1};
  drawing.View = view;
  return drawing;
}

void BM_RunReadAndPaintCapacityGraph(benchmark::State& state) {
  const fs::path folder = velto::bench::benchFolder() / "velto-plot-bench";
  const velto::RunFiles files = velto::bench::runFilesFor(velto::bench::writeLargestProfile(folder / "input"), folder);
  velto::Analysis analysis;
  const QString dataFile = QString::fromStdString(files.dataFile);
  auto project = TProgramData::CreateFromFile(dataFile, CurrentLayout);
  TResultGraphs graphs;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    const int status = analysis.run(files).status;
    QString error;
    if (status != 0 || !ReadPlotData(WithExtension(dataFile, QStringLiteral(".vt7p")), *project, graphs, &error)) {
      state.SkipWithError(("run status " + std::to_string(status) + ": " + error.toStdString()).c_str());
      break;
    }
    QPainter painter(&image);
    DrawGraph(painter, graphs.pltTotal, WindowDrawing(DataRange(graphs.pltTotal)));
  }
  state.counters["rows"] = graphs.pltTotal.PointCount();
  state.counters["curves"] = graphs.pltTotal.LineCount();
}

// The front end's two stages alone, after one run of the largest profile.
struct AfterLargestRun {
  AfterLargestRun() {
    const fs::path folder = velto::bench::benchFolder() / "velto-plot-bench";
    const velto::RunFiles files =
        velto::bench::runFilesFor(velto::bench::writeLargestProfile(folder / "input"), folder);
    const QString dataFile = QString::fromStdString(files.dataFile);
    project = TProgramData::CreateFromFile(dataFile, CurrentLayout);
    plotFile = WithExtension(dataFile, QStringLiteral(".vt7p"));
    ran = velto::runAnalysis(files).status == 0 && ReadPlotData(plotFile, *project, graphs);
  }
  std::unique_ptr<TProgramData> project;
  TResultGraphs graphs;
  QString plotFile;
  bool ran = false;
};

void BM_ReadPlotData(benchmark::State& state) {
  AfterLargestRun run;
  if (!run.ran) state.SkipWithError("the run or the reading failed");
  for (auto _ : state) benchmark::DoNotOptimize(ReadPlotData(run.plotFile, *run.project, run.graphs));
}

void BM_PaintCapacityGraph(benchmark::State& state) {
  AfterLargestRun run;
  if (!run.ran) state.SkipWithError("the run or the reading failed");
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const TPlotRange view = DataRange(run.graphs.pltTotal);
  for (auto _ : state) {
    QPainter painter(&image);
    DrawGraph(painter, run.graphs.pltTotal, WindowDrawing(view));
  }
}

// 87 t-z curves of ten points each, every one listed, as after Activate All.
void FillTzCurves(TGraphPlot& graph) {
  graph.XOnTop = false;
  graph.SetLineCount(87);
  graph.SetPointCount(10);
  for (int c = 0; c < 87; ++c) {
    graph.Curve(c).Listed = true;
    const double peak = 0.5 + 0.05 * c;
    for (int j = 0; j < 10; ++j) graph.Point(c, j) = {0.01 * j * j, peak * (1.0 - 1.0 / (1.0 + j))};
  }
}

void BM_PaintTzCurves(benchmark::State& state) {
  TGraphPlot graph;
  FillTzCurves(graph);
  const TPlotRange full = DataRange(graph);
  // Zoomed: a band over the first fifth of both axes, as dragged with the mouse.
  const TPlotRange view =
      state.range(0) == 0
          ? full
          : ZoomToBand(full, {full.XMin, full.YMin},
                       {full.XMin + (full.XMax - full.XMin) / 5, full.YMin + (full.YMax - full.YMin) / 5});
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    DrawGraph(painter, graph, WindowDrawing(view));
  }
}

BENCHMARK(BM_RunReadAndPaintCapacityGraph)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadPlotData)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintCapacityGraph)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintTzCurves)
    ->ArgName("zoomed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Painting needs fonts but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
