#include "CoreTestSupport.h"
#include "ProjectTables.h"
#include "TableModel.h"

#include <gtest/gtest.h>

using namespace velto::frontend;

namespace {

// The soil-layer table of a new project seen through the item model.
struct SoilLayersModel : ::testing::Test {
  ProjectTables tables;
  std::unique_ptr<TGridTableModel> model;
  void SetUp() override {
    tables.D.FillToMinimum();
    model = std::make_unique<TGridTableModel>(tables.D);
  }
};

}  // namespace

TEST_F(SoilLayersModel, ShowsTheVisibleColumnsWithTheirUnits) {
  EXPECT_EQ(model->rowCount(), 1);
  EXPECT_EQ(model->columnCount(), 7);
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Depth at Bottom \nof each Layer (ft)  ");
  EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), "1");
  EXPECT_EQ(model->data(model->index(0, SoilColumn::LayerData)).toString(), "1: Sand Layer Data");
  EXPECT_EQ(model->data(model->index(0, SoilColumn::TipFactor)).toString(), "1");
  EXPECT_EQ(model->data(model->index(0, 0), static_cast<int>(TableRole::ChoiceItems)).toStringList(),
            (QStringList{"sand", "clay", "silt"}));
  EXPECT_FALSE(model->flags(model->index(0, SoilColumn::LayerData)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model->flags(model->index(0, SoilColumn::Bottom)) & Qt::ItemIsEditable);

  tables.D.SetUnits(2);
  model->Refresh();
  EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Max. Side Friction\n (kN/m^2)  ");
}

TEST_F(SoilLayersModel, EntriesAreEvaluatedOrRefused) {
  int changes = 0;
  QObject::connect(model.get(), &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
  EXPECT_TRUE(model->setData(model->index(0, SoilColumn::Bottom), "12*2"));
  EXPECT_EQ(tables.D.Cells(SoilColumn::Bottom, 0).AsFloat(), 24);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(model->setData(model->index(0, SoilColumn::Bottom), "abc"));
  EXPECT_EQ(model->LastError(), "abc is not a valid number.");
  EXPECT_EQ(tables.D.Cells(SoilColumn::Bottom, 0).AsFloat(), 24);
  EXPECT_TRUE(model->setData(model->index(0, SoilColumn::Type), "2"));
  EXPECT_EQ(model->data(model->index(0, SoilColumn::LayerData)).toString(), "1: Clay Layer Data");
  EXPECT_EQ(changes, 2);
}

TEST_F(SoilLayersModel, RowsStayWithinTheTableLimits) {
  EXPECT_FALSE(model->removeRows(0, 1));  // the minimum is one layer
  EXPECT_TRUE(model->insertRows(0, 39));
  EXPECT_EQ(tables.D.RowCount(), 40);
  EXPECT_FALSE(model->insertRows(40, 1));  // at most 40 layers
  EXPECT_TRUE(model->removeRows(5, 2));
  EXPECT_EQ(model->rowCount(), 38);
  EXPECT_EQ(tables.D.Cells(SoilColumn::LayerData, 37).AsTable()->RowNumber(), 38);
}
