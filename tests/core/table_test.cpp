#include "CoreTestSupport.h"
#include "Expression.h"
#include "ProjectTables.h"

#include <gtest/gtest.h>

using namespace velto::frontend;

namespace {

QString AssignErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EAssignError& error) {
    return error.Message();
  }
  return QStringLiteral("(no error)");
}

// The program's tables with one row in D, as a new project has them.
struct OneLayerProfile : ::testing::Test {
  ProjectTables tables;
  void SetUp() override {
    for (TGridTable* table : tables.All()) table->FillToMinimum();
  }
};

}  // namespace

TEST(ColumnStream, ProgramTablesWriteBackTheirDefinition) {
  TTableRegistry registry;
  const std::pair<const char*, TColumnStream> definitions[] = {
      {"soil layers", SoilLayersDefinition()}, {"sand", SandLayerDefinition()},
      {"clay", ClayLayerDefinition()},         {"silt", SiltLayerDefinition()},
      {"t-z depths", TZDepthDefinition()},     {"sections", SectionAreaDefinition()}};
  for (const auto& [name, definition] : definitions) {
    SCOPED_TRACE(name);
    TGridTable table(registry);
    TColumnStream stream = definition;
    table.ReadColumns(stream);
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_TRUE(table.WriteColumns() == definition);
  }
}

TEST(ColumnStream, OlderFormsWithoutMarkers) {
  TTableRegistry registry;
  TGridTable layers(registry);
  // clang-format off
  TColumnStream stream{3,
                       EnumColumnCode, QStringList{"Soil Type"}, true, false, QStringList{"sand", "clay"},
                       FloatColumnCode, QStringList{"Depth"}, true, false, false, QString("L2"),
                       TableColumnCode, QStringList{"Layer Data"}, true, false, 7};
  // clang-format on
  layers.ReadColumns(stream);
  const auto& depth = dynamic_cast<const TFloatColumn&>(layers.Column(1));
  EXPECT_EQ(depth.UnitToken, "L2");
  EXPECT_EQ(depth.Default, 0.0);
  // One template identifier serves every choice of the first column.
  EXPECT_EQ(dynamic_cast<const TTableColumn&>(layers.Column(2)).Templates, (std::vector<int>{7, 7}));
}

TEST(ColumnStream, BadStreamsAreRefused) {
  TTableRegistry registry;
  TGridTable table(registry);
  TColumnStream noCount{QString("x")};
  EXPECT_THROW(table.ReadColumns(noCount), ETableError);
  TColumnStream unknownClass{1, 9, QStringList{"?"}, true, false};
  try {
    table.ReadColumns(unknownClass);
    ADD_FAILURE();
  } catch (const ETableError& error) {
    EXPECT_STREQ(error.what(), "Error occured when creating column 0: Error Column Class not defined");
  }
  EXPECT_THROW(table.SetMinRows(0), ETableError);
}

TEST_F(OneLayerProfile, ChangingTheSoilTypeBringsAFreshTableOfThatType) {
  TGridTable& D = tables.D;
  D.SetRowCount(3);
  TGridTable* sand = D.Cells(SoilColumn::LayerData, 2).AsTable();
  EXPECT_EQ(sand->Caption, "Sand Layer Data");
  EXPECT_EQ(sand->RowNumber(), 3);
  sand->Cells(SandColumn::UnitWeight, 0).SetFloat(110);
  D.Cells(SoilColumn::Type, 2).SetInteger(Sand);  // unchanged choice: the table stays
  EXPECT_EQ(D.Cells(SoilColumn::LayerData, 2).AsTable(), sand);

  D.Cells(SoilColumn::Type, 2).SetText("2");
  TGridTable* clay = D.Cells(SoilColumn::LayerData, 2).AsTable();
  EXPECT_EQ(clay->Caption, "Clay Layer Data");
  EXPECT_EQ(clay->ColumnCount(), 9);
  EXPECT_EQ(clay->RowCount(), 2);
  EXPECT_EQ(clay->RowNumber(), 3);
  EXPECT_EQ(clay->Cells(ClayColumn::UnitWeight, 0).AsFloat(), 0.0);

  D.DeleteRowGroup(0);  // the following layers are renumbered
  EXPECT_EQ(D.Cells(SoilColumn::LayerData, 1).AsTable()->RowNumber(), 2);
  D.InsertRowGroup(0);
  EXPECT_EQ(D.RowCount(), 3);
  EXPECT_EQ(D.Cells(SoilColumn::LayerData, 2).AsTable()->Caption, "Clay Layer Data");
  EXPECT_EQ(D.Cells(SoilColumn::LayerData, 2).AsTable()->RowNumber(), 3);
  EXPECT_EQ(D.Cells(SoilColumn::Type, 0).AsInteger(), Sand);
  EXPECT_EQ(D.Cells(SoilColumn::SideFactor, 0).AsFloat(), 1.0);
}

TEST_F(OneLayerProfile, UnitConversionOfEveryColumnType) {
  TGridTable& D = tables.D;
  D.Cells(SoilColumn::Type, 0).SetInteger(Clay);
  D.Cells(SoilColumn::Bottom, 0).SetFloat(10);             // ft
  D.Cells(SoilColumn::MaxSideFriction, 0).SetFloat(1000);  // lbs/ft^2
  D.Cells(SoilColumn::SideFactor, 0).SetFloat(0.8);
  TGridTable& clay = tables.LayerData(0);
  clay.Cells(ClayColumn::UnitWeight, 1).SetFloat(120);  // lbs/ft^3
  clay.Cells(ClayColumn::Adhesion, 1).SetInteger(3);
  tables.Sectionaldata.Cells(1, 0).SetFloat(144);  // in^2

  for (TGridTable* table : tables.All()) table->SetUnits(2);
  EXPECT_NEAR(D.Cells(SoilColumn::Bottom, 0).AsFloat(), 3.048, 1e-9);
  EXPECT_NEAR(D.Cells(SoilColumn::MaxSideFriction, 0).AsFloat(), 47.8802631, 1e-6);
  EXPECT_DOUBLE_EQ(D.Cells(SoilColumn::SideFactor, 0).AsFloat(), 0.8);          // unitless
  EXPECT_EQ(D.Cells(SoilColumn::Type, 0).AsInteger(), Clay);                    // choices do not convert
  EXPECT_NEAR(clay.Cells(ClayColumn::UnitWeight, 1).AsFloat(), 18.8505, 1e-4);  // kN/m^3
  EXPECT_EQ(clay.Cells(ClayColumn::Adhesion, 1).AsInteger(), 3);
  EXPECT_NEAR(tables.Sectionaldata.Cells(1, 0).AsFloat(), 0.09290304, 1e-10);  // m^2
  EXPECT_EQ(clay.Units(), 2);

  for (TGridTable* table : tables.All()) table->SetUnits(2);  // already S.I.: nothing changes
  EXPECT_NEAR(D.Cells(SoilColumn::Bottom, 0).AsFloat(), 3.048, 1e-9);
  for (TGridTable* table : tables.All()) table->SetUnits(1);
  EXPECT_NEAR(D.Cells(SoilColumn::Bottom, 0).AsFloat(), 10, 1e-9);
  EXPECT_NEAR(D.Cells(SoilColumn::MaxSideFriction, 0).AsFloat(), 1000, 1e-7);
  EXPECT_NEAR(clay.Cells(ClayColumn::UnitWeight, 1).AsFloat(), 120, 1e-9);
}

TEST_F(OneLayerProfile, CellTextIsEvaluatedAndChecked) {
  TGridTable& sand = tables.LayerData(0);
  sand.Cells(SandColumn::UnitWeight, 0).SetText("12*2");
  EXPECT_EQ(sand.Cells(SandColumn::UnitWeight, 0).AsFloat(), 24);
  EXPECT_EQ(sand.Cells(SandColumn::UnitWeight, 0).Text(), "24");
  EXPECT_EQ(AssignErrorOf([&] { sand.Cells(SandColumn::UnitWeight, 0).SetText(""); }), "Entry cannot be blank.");
  EXPECT_EQ(AssignErrorOf([&] { sand.Cells(SandColumn::UnitWeight, 0).SetText("abc"); }), "abc is not a valid number.");
  // Values beyond the range of a double (about 1.8E308) would be kept as infinity and saved as a
  // text that no reader accepts; they are refused and the cell keeps its value.
  for (const char* huge : {"1E400", "1E308*10", "-2E308"}) {
    SCOPED_TRACE(huge);
    EXPECT_EQ(AssignErrorOf([&] { sand.Cells(SandColumn::UnitWeight, 0).SetText(huge); }),
              QString::fromLatin1(huge) + " is not a valid number.");
    EXPECT_EQ(sand.Cells(SandColumn::UnitWeight, 0).AsFloat(), 24);
  }

  sand.EditorOpen = true;
  EXPECT_EQ(AssignErrorOf([&] { sand.Cells(SandColumn::BlowCount, 0).SetText("150"); }),
            "Entry must be between 0 and 100.");
  EXPECT_EQ(AssignErrorOf([&] { sand.Cells(SandColumn::BlowCount, 0).SetText("2.5"); }), "Entry must be an integer.");
  sand.Cells(SandColumn::BlowCount, 0).SetText("3*4");
  EXPECT_EQ(sand.Cells(SandColumn::BlowCount, 0).AsInteger(), 12);
  EXPECT_EQ(AssignErrorOf([&] { tables.D.Cells(SoilColumn::Type, 0).SetText("1.5"); }), "Value must be an integer.");
  EXPECT_THROW(sand.Cells(SandColumn::UnitWeight, 0).AsTable(), ETableError);
  EXPECT_THROW(sand.Cells(SandColumn::UnitWeight, 5).AsFloat(), ETableError);
}

TEST_F(OneLayerProfile, CaptionsCarryTheUnitOfTheTable) {
  EXPECT_EQ(tables.D.Column(SoilColumn::MaxSideFriction).CaptionLines(1),
            (QStringList{"Max. Side Friction", " (lbs/ft^2)  "}));
  EXPECT_EQ(tables.D.Column(SoilColumn::Bottom).CaptionLines(2),
            (QStringList{"Depth at Bottom ", "of each Layer (m)  "}));
  EXPECT_EQ(tables.D.Column(SoilColumn::SideFactor).CaptionLines(1),
            (QStringList{"Reduction/Resistance ", "Factors on Side Friction"}));
  EXPECT_EQ(tables.Sectionaldata.Column(1).CaptionLines(2), (QStringList{"Cross section area, (m^2)  "}));
}

TEST_F(OneLayerProfile, ModifiedMarksReachIntoLayerTables) {
  for (TGridTable* table : tables.All()) table->SetModified(false);
  EXPECT_FALSE(tables.D.IsModified());
  tables.LayerData(0).Cells(SandColumn::Ko, 1).SetFloat(0.5);
  EXPECT_TRUE(tables.D.IsModified());
  tables.D.SetModified(false);
  EXPECT_FALSE(tables.LayerData(0).IsModified());
}

TEST_F(OneLayerProfile, OffshoreAndUserColumnsFollowTheSwitches) {
  tables.D.SetRowCount(2);
  tables.D.Cells(SoilColumn::Type, 1).SetInteger(Clay);
  tables.VisibleOffshoreColumns(0, 4);
  EXPECT_FALSE(tables.tblDataSand.Column(SandColumn::Qc).Visible);
  EXPECT_FALSE(tables.LayerData(0).Column(SandColumn::UserSkinFriction).Visible);
  EXPECT_FALSE(tables.LayerData(1).Column(ClayColumn::PlasticityIndex).Visible);
  EXPECT_EQ(tables.LayerData(1).VisibleColumnCount(), 4);
  tables.VisibleOffshoreColumns(1, 5);
  EXPECT_TRUE(tables.LayerData(1).Column(ClayColumn::YieldStressRatio).Visible);
  EXPECT_TRUE(tables.tblDataClay.Column(ClayColumn::UserEndBearing).Visible);
  EXPECT_EQ(tables.LayerData(1).VisibleColumnCount(), 9);
  EXPECT_EQ(&tables.LayerData(1).VisibleColumn(8), &tables.LayerData(1).Column(ClayColumn::Adhesion));
  EXPECT_THROW(tables.LayerData(1).VisibleColumn(9), ETableError);
}

TEST(GridTable, GroupedColumnsAndContiguousLayers) {
  TTableRegistry registry;
  TGridTable table(registry);
  // clang-format off
  TColumnStream stream{3,
                       IntColumnCode, QStringList{"Pile group"}, true, true, 0, 0, 9,
                       FloatColumnCode, QStringList{"Top"}, true, false, true, QString("FLOATCOLUMN2"), QString("L2"), 0.0,
                       FloatColumnCode, QStringList{"Bottom"}, true, false, false, QString("FLOATCOLUMN2"), QString("L2"), 0.0};
  // clang-format on
  table.ReadColumns(stream);
  table.RowGroup = 2;
  table.AppendRowGroup();
  table.AppendRowGroup();
  ASSERT_EQ(table.RowCount(), 4);
  table.Cells(0, 3).SetInteger(5);  // the whole group of rows 2 and 3
  EXPECT_EQ(table.Cells(0, 2).AsInteger(), 5);
  EXPECT_EQ(table.Cells(0, 1).AsInteger(), 0);
  table.Cells(2, 0).SetFloat(10);  // the bottom of layer 1 is the top of layer 2
  EXPECT_EQ(table.Cells(1, 1).AsFloat(), 10);
  table.Cells(1, 2).SetFloat(25);  // the top of layer 3 is the bottom of layer 2
  EXPECT_EQ(table.Cells(2, 1).AsFloat(), 25);
  table.DeleteRowGroup(1);
  EXPECT_EQ(table.RowCount(), 2);
}

TEST(GridTable, IdentifiersStayUnique) {
  TTableRegistry registry;
  TGridTable first(registry, 5);
  TGridTable second(registry);
  EXPECT_EQ(second.Identifier(), 6);
  second.SetIdentifier(5);
  EXPECT_EQ(first.Identifier(), 6);
  EXPECT_EQ(registry.Find(5), &second);
}
