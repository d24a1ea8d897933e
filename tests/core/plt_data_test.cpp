#include "CoreTestSupport.h"
#include "PltData.h"

#include <gtest/gtest.h>

using namespace velto::frontend;

TEST(GraphPlot, CurvesAndPointsGrowAndShrink) {
  TGraphPlot graph;
  graph.SetLineCount(3);
  EXPECT_EQ(graph.LineCount(), 3);
  EXPECT_EQ(graph.PointCount(), 0);
  graph.SetPointCount(10);
  for (int line = 0; line < 3; ++line) {
    ASSERT_EQ(graph.Curve(line).PointCount(), 10);
    EXPECT_EQ(graph.Point(line, 9).X, 0.0);
    EXPECT_EQ(graph.Point(line, 9).Y, 0.0);
  }
  graph.SetLineCount(5);
  EXPECT_EQ(graph.Curve(4).PointCount(), 10);  // new curves get the graph's point count
  graph.Curve(1).LineName = "API";
  graph.SetLineCount(2);
  graph.SetLineCount(4);
  EXPECT_EQ(graph.Curve(1).DisplayName(), "API");
  EXPECT_EQ(graph.Curve(2).DisplayName(), "Curve #3");
  EXPECT_EQ(graph.Curve(3).DisplayName(), "Curve #4");
  EXPECT_TRUE(graph.Curve(3).Visible && graph.Curve(3).Listed);
  graph.SetLineCount(-1);
  EXPECT_EQ(graph.LineCount(), 0);
  EXPECT_EQ(graph.PointCount(), 0);
}

TEST(GraphPlot, UnitsAreClampedAndLayerStripsSized) {
  TGraphPlot graph;
  graph.SetUnits(0);
  EXPECT_EQ(graph.Units(), 1);
  graph.SetUnits(7);
  EXPECT_EQ(graph.Units(), 3);
  graph.SetLayerCount(4);
  graph.SetLayerPointCount(1);
  EXPECT_EQ(graph.LayerCount(), 4);
  EXPECT_EQ(graph.LayerLine(3).PointCount(), 1);
}
