#include "CoreTestSupport.h"
#include "PlotGeometry.h"
#include "PltData.h"

#include <gtest/gtest.h>

using namespace velto::frontend;

namespace {

void ExpectRange(const TPlotRange& actual, const TPlotRange& expected) {
  EXPECT_NEAR(actual.XMin, expected.XMin, 1e-12);
  EXPECT_NEAR(actual.XMax, expected.XMax, 1e-12);
  EXPECT_NEAR(actual.YMin, expected.YMin, 1e-12);
  EXPECT_NEAR(actual.YMax, expected.YMax, 1e-12);
}

}  // namespace

TEST(DataRange, ContainsTheOriginAndRoundsOutwardToTheRangesStep) {
  struct Case {
    const char* why;
    std::vector<TFloatPoint> points;
    TPlotRange expected;
  };
  const Case cases[] = {
      {"every point at the origin: widened by 0.01", {{0, 0}, {0, 0}}, {-0.01, 0.01, -0.01, 0.01}},
      {"0 .. 1234: leading digits 12 give a step of 100", {{1234, 80}, {0, 0}}, {0, 1300, 0, 80}},
      {"-0.37 .. 0 keeps its two decimals", {{-0.37, 45.5}}, {-0.37, 0, 0, 50}},
      {"a range starting with 3 or more keeps its own power of ten", {{355, 2.53}}, {0, 400, 0, 2.6}},
      {"a decimal quotient that is an integer is not pushed a step out", {{1.1, -0.7}}, {0, 1.1, -0.7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TGraphPlot graph;
    graph.SetLineCount(1);
    graph.SetPointCount(static_cast<int>(c.points.size()));
    graph.Curve(0).Points = c.points;
    ExpectRange(DataRange(graph), c.expected);
  }
}

TEST(TickSteps, LabelledStepIsOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    const char* why;
    double min, max;
    int extent;
    double labelled;
  };
  // Text height 14: one label per 84 pixels at most.
  const Case cases[] = {
      {"7 steps over 1300: raw 185.7 gives 100", 0, 1300, 600, 100},
      {"3 steps over 10: raw 3.33 gives 2", 0, 10, 300, 2},
      {"5 steps over 1: raw 0.2 gives 0.2", 0, 1, 500, 0.2},
      {"raw 6 gives 5", 0, 30, 420, 5},
      {"one step over 900: raw 900 gives 1000", 0, 900, 100, 1000},
      {"negative depths count like positive ones", -0.37, 0, 340, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TTickStep step;
    ASSERT_TRUE(TickSteps(c.min, c.max, c.extent, 14, step));
    EXPECT_NEAR(step.Labelled, c.labelled, 1e-12);
    EXPECT_NEAR(step.Minor, c.labelled / 5, 1e-12);
  }
  TTickStep step;
  EXPECT_FALSE(TickSteps(0, 100, 83, 14, step)) << "narrower than six text heights: no grid";
}

TEST(TickSteps, EveryFifthMinorTickCarriesALabel) {
  std::vector<bool> labelled;
  const std::vector<double> ticks = TickValues(-0.37, 0, {0.1, 0.02}, &labelled);
  ASSERT_EQ(ticks.size(), 19u);  // -0.36 .. 0 in steps of 0.02
  EXPECT_NEAR(ticks.front(), -0.36, 1e-12);
  EXPECT_NEAR(ticks.back(), 0, 1e-12);
  std::vector<double> labels;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (labelled[i]) labels.push_back(ticks[i]);
  }
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_NEAR(labels[0], -0.3, 1e-12);
  EXPECT_NEAR(labels[3], 0, 1e-12);
}

TEST(LayoutPlot, MarginsForLabelsTitlesAndTheSoilStrip) {
  // A 1000 x 700 page at 96 pixels per inch, text 14 pixels high.
  const TPixelRect page{0, 0, 999, 699};
  struct Case {
    const char* why;
    bool xOnTop;
    QString title;
    bool titleOnTop;
    bool layers;
    PlotSurface surface;
    TPixelRect plot;
  };
  // clang-format off
  const Case cases[] = {
      {"depth graph in a window: labels above and left", true, "", false, false, PlotSurface::Window, {41, 41, 968, 668}},
      {"x axis below in a window", false, "", false, false, PlotSurface::Window, {41, 31, 968, 658}},
      {"depth graph printed: the page edges right and below", true, "", false, false, PlotSurface::Printout, {41, 41, 999, 699}},
      {"x axis below printed: the page edge on top", false, "", false, false, PlotSurface::Printout, {41, 0, 999, 658}},
      {"title above in a window", true, "Pile 3", true, false, PlotSurface::Window, {41, 56, 968, 668}},
      {"title below in a window", false, "Pile 3", false, false, PlotSurface::Window, {41, 31, 968, 644}},
      {"title above printed", true, "Pile 3", true, false, PlotSurface::Printout, {41, 65, 999, 699}},
      {"soil strip in a window: one inch", true, "", false, true, PlotSurface::Window, {41, 41, 872, 668}},
      {"soil strip in a saved picture: half an inch", true, "", false, true, PlotSurface::Bitmap, {41, 41, 920, 668}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TGraphPlot graph;
    graph.XOnTop = c.xOnTop;
    graph.Title = c.title;
    graph.TitleOnTop = c.titleOnTop;
    graph.ShowLayers = c.layers;
    graph.SetLayerCount(1);
    const TPlotLayout layout = LayoutPlot(page, 14, 96, 96, graph, c.surface);
    EXPECT_EQ(layout.Plot.Left, c.plot.Left);
    EXPECT_EQ(layout.Plot.Top, c.plot.Top);
    EXPECT_EQ(layout.Plot.Right, c.plot.Right);
    EXPECT_EQ(layout.Plot.Bottom, c.plot.Bottom);
    EXPECT_EQ(layout.HasLayers, c.layers);
    if (c.layers) {
      EXPECT_EQ(layout.Layers.Left, c.plot.Right + 19);
      EXPECT_EQ(layout.Layers.Right, 968);
    }
  }
}

TEST(Mapping, DepthGrowsDownwardWhenTheXAxisIsOnTop) {
  const TPlotRange view{0, 100, 0, 50};
  const TPixelRect plot{100, 50, 1100, 550};
  EXPECT_EQ(DataToPixel(view, plot, true, 25, 10), QPointF(350, 150));
  EXPECT_EQ(DataToPixel(view, plot, false, 25, 10), QPointF(350, 450));
  EXPECT_EQ(PixelToData(view, plot, true, {350, 150}), QPointF(25, 10));
  EXPECT_EQ(PixelToData(view, plot, false, {350, 450}), QPointF(25, 10));
  EXPECT_EQ(PixelToData(view, plot, true, {0, 9999}), QPointF(0, 50)) << "limited to the plot area";
}

TEST(Zoom, RubberBandAndZoomOut) {
  const TPlotRange full{0, 1000, -50, 0};
  struct Case {
    const char* why;
    QPointF a, b;
    TPlotRange expected;
  };
  const Case bands[] = {
      {"a band of 3 units: 1/20 of the range, centred", {500, -30}, {503, -10}, {476.5, 526.5, -30, -10}},
      {"corners in any order", {700, -5}, {600, -45}, {600, 700, -45, -5}},
      {"a narrow band at the edge is shifted inside", {0, -50}, {2, -49.5}, {0, 50, -50, -47.5}},
  };
  for (const Case& c : bands) {
    SCOPED_TRACE(c.why);
    ExpectRange(ZoomToBand(full, c.a, c.b), c.expected);
  }
  const Case outs[] = {
      {"twice as wide around the pointer", {150, -20}, {}, {50, 250, -30, -10}},
      {"kept inside the full range", {990, -1}, {}, {0, 1000, -50, 0}},
  };
  const TPlotRange views[] = {{100, 200, -25, -15}, {0, 600, -40, -10}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(outs[i].why);
    ExpectRange(ZoomOut(full, views[i], outs[i].a), outs[i].expected);
  }
  ExpectRange(ZoomOut(full, {0, 600, -50, 0}, {800, -10}), full);
}

TEST(Markers, KindFromTheCurveIndexAndVerticesOneThirtySecondInchOut) {
  EXPECT_EQ(MarkerKind(0), 1);
  EXPECT_EQ(MarkerKind(1), 2);
  EXPECT_EQ(MarkerKind(10), 1);
  EXPECT_EQ(MarkerKind(12), 3);
  // 64 pixels per inch: vertices 2 pixels from the centre.
  const std::vector<QPointF> triangle = MarkerVertices(1, {10, 10}, 64, 64);
  ASSERT_EQ(triangle.size(), 3u);
  EXPECT_NEAR(triangle[0].x(), 8, 1e-9);  // 180 degrees: left
  EXPECT_NEAR(triangle[0].y(), 10, 1e-9);
  EXPECT_NEAR(triangle[1].y(), 10 + std::sqrt(3.0), 1e-9);  // 300 degrees: below on the screen
  const std::vector<QPointF> pointingRight = MarkerVertices(3, {0, 0}, 64, 64);
  ASSERT_EQ(pointingRight.size(), 3u);
  EXPECT_NEAR(pointingRight[0].x(), 2, 1e-9);
  EXPECT_NEAR(pointingRight[0].y(), 0, 1e-9);
  EXPECT_EQ(MarkerVertices(2, {0, 0}, 64, 64).size(), 4u);
  EXPECT_EQ(MarkerVertices(10, {0, 0}, 64, 64).size(), 10u);
}

TEST(MarkListedCurves, TwentyOfEightySevenCurvesAreListedAtOpening) {
  TGraphPlot graph;
  graph.SetLineCount(87);
  MarkListedCurves(graph);
  int listed = 0;
  for (int c = 0; c < 87; ++c) listed += graph.Curve(c).Listed ? 1 : 0;
  EXPECT_EQ(listed, 20);
  EXPECT_TRUE(graph.Curve(19).Listed);
  EXPECT_FALSE(graph.Curve(20).Listed);
  graph.LimitListed = false;
  MarkListedCurves(graph);
  EXPECT_TRUE(graph.Curve(86).Listed);
}
