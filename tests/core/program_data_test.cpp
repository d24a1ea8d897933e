#include "CoreTestSupport.h"
#include "SoilLayerEdits.h"

#include <gtest/gtest.h>

using namespace velto::frontend;
using namespace velto::frontend::test;

TEST(ProgramData, NewProjectDefaults) {
  const TProgramData p;
  EXPECT_EQ(p.DATAFILE, "NewVELTO.vt7d");
  EXPECT_EQ(p.TITLE, "New Pile");
  EXPECT_TRUE(p.DESIGNER.isEmpty() && p.JOBNUMBER.isEmpty() && p.GWIFILE.isEmpty() && p.CPTFILE.isEmpty());
  EXPECT_EQ(p.IUNIT, 1);
  EXPECT_EQ(p.NPRINT, 1);
  EXPECT_EQ(p.DZ, 1.0);
  EXPECT_EQ(p.ITZMETH, 4);
  EXPECT_EQ(p.METHOD, (std::array<int, 10>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.IPILE, 1);
  EXPECT_TRUE(p.ICIRCULAR);
  EXPECT_FALSE(p.ICLOSED);
  EXPECT_EQ(p.TENSFAC, 1.0);
  for (int value : {p.ITZPRINT, p.ILOAD, p.NCPT, p.IOFFSH, p.IDRAINED, p.IPLUG, p.ISECT, p.IREDUCE, p.ICRIT, p.NRES}) {
    EXPECT_EQ(value, 0);
  }
  for (double value :
       {p.PERIM, p.TIPAREA, p.OD, p.ID, p.EMOD, p.TL, p.PSL, p.ESL, p.EID, p.ZFL, p.TAPER, p.AREA, p.CRITDEPTH}) {
    EXPECT_EQ(value, 0.0);
  }
  const ProjectTables& t = p.Tables();
  EXPECT_EQ(t.D.RowCount(), 1);
  EXPECT_EQ(t.D.Cells(SoilColumn::Type, 0).AsInteger(), Sand);
  EXPECT_EQ(t.D.Cells(SoilColumn::TipFactor, 0).AsFloat(), 1.0);
  EXPECT_EQ(t.LayerData(0).RowCount(), 2);
  EXPECT_EQ(t.Sectionaldata.RowCount(), 2);
  EXPECT_EQ(t.TblTZDepth.RowCount(), 1);
  EXPECT_FALSE(p.IsModified());
}

TEST(ProgramData, UnitSwitchConvertsAndReturns) {
  auto p = SandClaySiltProject("unused.vt7d");
  p->PERIM = 75.3984;
  p->TIPAREA = 144;
  p->AREA = 36.9;
  p->TL = 10;
  p->SetUnits(1);  // already English: nothing changes
  EXPECT_EQ(p->TL, 10);
  EXPECT_EQ(p->OD, 24);

  p->SetUnits(2);
  EXPECT_EQ(p->IUNIT, 2);
  EXPECT_NEAR(p->TL, 3.048, 1e-12);
  EXPECT_NEAR(p->OD, 609.6, 1e-9);
  EXPECT_NEAR(p->EMOD, 199947978.756, 1e-3);
  EXPECT_NEAR(p->TIPAREA, 0.09290304, 1e-12);
  EXPECT_NEAR(p->DZ, 0.1524, 1e-12);
  EXPECT_NEAR(p->CRITDEPTH, 10.8204, 1e-10);
  EXPECT_EQ(p->TENSFAC, 1.0);
  EXPECT_EQ(p->NPRINT, 2);
  EXPECT_NEAR(p->Tables().D.Cells(SoilColumn::Bottom, 0).AsFloat(), 6.096, 1e-9);
  EXPECT_NEAR(p->Tables().LayerData(1).Cells(ClayColumn::Undrained, 0).AsFloat(), 47.8802631, 1e-6);
  EXPECT_EQ(p->Tables().LayerData(0).Units(), 2);

  p->SetUnits(7);  // clamped to S.I., already in force
  EXPECT_NEAR(p->TL, 3.048, 1e-12);
  p->SetUnits(0);  // clamped to English
  EXPECT_EQ(p->IUNIT, 1);
  // The factors there and back are given to 10 digits, so the values return within 1e-10.
  EXPECT_NEAR(p->TL, 10, 1e-9);
  EXPECT_NEAR(p->OD, 24, 24e-10);
  EXPECT_NEAR(p->EMOD, 29000000, 29e-3);
  EXPECT_NEAR(p->PERIM, 75.3984, 75e-10);
  EXPECT_NEAR(p->AREA, 36.9, 37e-10);
  EXPECT_NEAR(p->Tables().LayerData(1).Cells(ClayColumn::Undrained, 0).AsFloat(), 1000, 1e-9);
}

// The rules that follow from the chosen methods: silt layers only while USACE (code 2) is the
// one capacity method, and the offshore load-transfer methods (codes 6 to 9) only offshore.
TEST(ProgramData, MethodRules) {
  struct SiltCase {
    std::array<int, 10> switches;
    bool allowed;
  };
  for (const SiltCase& c :
       {SiltCase{{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, true}, SiltCase{{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, false},
        SiltCase{{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, false}, SiltCase{{0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, false},
        SiltCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false}})
    EXPECT_EQ(SiltAllowed(c.switches), c.allowed) << c.switches[1] << c.switches[2] << c.switches[9];

  for (int code : {1, 2, 3, 4, 5}) EXPECT_FALSE(OffshoreOnlyLoadTransfer(code)) << code;
  for (int code : {6, 7, 8, 9}) EXPECT_TRUE(OffshoreOnlyLoadTransfer(code)) << code;

  // The remolded-strength check names the first chosen method that needs it, in code order.
  const std::array<int, 10> fhwaIcpUwa{0, 1, 0, 0, 0, 0, 0, 1, 0, 1};
  ASSERT_NE(FirstChosenUsing(fhwaIcpUwa, &velto::MethodUses::remoldedStrength), nullptr);
  EXPECT_STREQ(FirstChosenUsing(fhwaIcpUwa, &velto::MethodUses::remoldedStrength)->name, "ICP/MTD");
  EXPECT_EQ(FirstChosenUsing({0, 1, 1, 1, 1, 1, 1, 0, 0, 0}, &velto::MethodUses::remoldedStrength), nullptr);
}
