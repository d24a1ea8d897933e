#pragma once

#include "NumberText.h"
#include "ProgramData.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace velto::frontend::test {

inline QByteArray FileBytes(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void WriteFile(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

inline QString CoreData(const char* name) { return QStringLiteral(VELTO_CORE_DATA_DIR "/") + QLatin1String(name); }

// A steel pipe pile, English units, in sand over clay over silt, with every kind of value set:
// user-specified load transfer, t-z print depths, an area table and two CPT points.
inline std::unique_ptr<TProgramData> SandClaySiltProject(const QString& fileName) {
  auto p = std::make_unique<TProgramData>();
  p->DATAFILE = fileName;
  p->TITLE = "Test pile A, pier 3";
  p->DESIGNER = "R. Engineer";
  p->JOBNUMBER = "J-2026-7";
  p->NPRINT = 2;
  p->DZ = 0.5;
  p->ICLOSED = true;
  p->OD = 24;
  p->ID = 23.25;
  p->EMOD = 29000000;
  p->TL = 60;
  p->PSL = 5;
  p->ESL = 3;
  p->EID = 22;
  p->ZFL = 2;
  p->ITZMETH = 5;
  p->METHOD = {0, 1, 0, 0, 1, 1, 0, 0, 0, 0};
  p->IREDUCE = 1;
  p->IDRAINED = 1;
  p->IPLUG = 2;
  p->ISECT = 2;
  p->ICRIT = 2;
  p->CRITDEPTH = 35.5;
  p->ITZPRINT = 1;
  ProjectTables& t = p->Tables();
  t.TblTZDepth.SetRowCount(2);
  t.TblTZDepth.Cells(0, 0).SetFloat(10);
  t.TblTZDepth.Cells(0, 1).SetFloat(20.5);

  TGridTable& D = t.D;
  D.SetRowCount(3);
  D.Cells(SoilColumn::Type, 1).SetInteger(Clay);
  D.Cells(SoilColumn::Type, 2).SetInteger(Silt);
  const double bottoms[] = {20, 50.25, 75};
  for (int layer = 0; layer < 3; ++layer) {
    D.Cells(SoilColumn::Bottom, layer).SetFloat(bottoms[layer]);
    D.Cells(SoilColumn::MaxSideFriction, layer).SetFloat(1500 + layer);
    D.Cells(SoilColumn::MaxEndBearing, layer).SetFloat(100000 + layer);
    D.Cells(SoilColumn::SideFactor, layer).SetFloat(0.9);
    D.Cells(SoilColumn::TipFactor, layer).SetFloat(0.85);
  }
  TGridTable& sand = t.LayerData(0);
  TGridTable& clay = t.LayerData(1);
  TGridTable& silt = t.LayerData(2);
  for (int point = 0; point < 2; ++point) {
    sand.Cells(SandColumn::UnitWeight, point).SetFloat(115 + point);
    sand.Cells(SandColumn::FrictionAngle, point).SetFloat(32 + point);
    sand.Cells(SandColumn::BlowCount, point).SetInteger(14 + 8 * point);
    sand.Cells(SandColumn::Ko, point).SetFloat(0.8 + 0.1 * point);
    sand.Cells(SandColumn::Nq, point).SetFloat(20 + 5 * point);
    sand.Cells(SandColumn::Qc, point).SetFloat(200 + point);
    sand.Cells(SandColumn::UserSkinFriction, point).SetFloat(500 + 200 * point);
    sand.Cells(SandColumn::UserEndBearing, point).SetFloat(40000 + 10000 * point);
    clay.Cells(ClayColumn::UnitWeight, point).SetFloat(120 + 2 * point);
    clay.Cells(ClayColumn::Undrained, point).SetFloat(1000 + 800.5 * point);
    clay.Cells(ClayColumn::Remolded, point).SetFloat(600 + 300 * point);
    clay.Cells(ClayColumn::PlasticityIndex, point).SetFloat(20);
    clay.Cells(ClayColumn::YieldStressRatio, point).SetFloat(1.5);
    clay.Cells(ClayColumn::Qc, point).SetFloat(30);
    clay.Cells(ClayColumn::UserSkinFriction, point).SetFloat(800);
    clay.Cells(ClayColumn::UserEndBearing, point).SetFloat(9000);
    clay.Cells(ClayColumn::Adhesion, point).SetInteger(2);
    silt.Cells(SiltColumn::UnitWeight, point).SetFloat(110);
    silt.Cells(SiltColumn::FrictionAngle, point).SetFloat(28);
    silt.Cells(SiltColumn::BlowCount, point).SetInteger(10 + 5 * point);
    silt.Cells(SiltColumn::Ko, point).SetFloat(0.5);
    silt.Cells(SiltColumn::Undrained, point).SetFloat(300 + 150 * point);
  }
  TGridTable& sections = t.Sectionaldata;
  sections.SetRowCount(3);
  const double distances[] = {0, 30, 65};
  const double areas[] = {36.9, 40.2, 40.2};
  for (int row = 0; row < 3; ++row) {
    sections.Cells(0, row).SetFloat(distances[row]);
    sections.Cells(1, row).SetFloat(areas[row]);
  }
  TGraphPlot& cpt = t.MotionInput;
  cpt.SetLineCount(1);
  cpt.SetPointCount(2);
  cpt.Point(0, 0) = {246, 12.5};
  cpt.Point(0, 1) = {300, 20};
  p->NCPT = 2;
  return p;
}

// Every value a project file carries, compared as the file writes it.
inline void ExpectSameProject(const TProgramData& a, const TProgramData& b) {
  auto real = [](double value) { return FormatGeneral(value, 10); };
  EXPECT_EQ(a.TITLE, b.TITLE);
  EXPECT_EQ(a.DESIGNER, b.DESIGNER);
  EXPECT_EQ(a.JOBNUMBER, b.JOBNUMBER);
  EXPECT_EQ(a.IUNIT, b.IUNIT);
  EXPECT_EQ(a.NPRINT, b.NPRINT);
  EXPECT_EQ(a.ICIRCULAR, b.ICIRCULAR);
  EXPECT_EQ(a.ICLOSED, b.ICLOSED);
  EXPECT_EQ(a.IPILE, b.IPILE);
  for (auto field : {&TProgramData::PERIM, &TProgramData::TIPAREA, &TProgramData::OD, &TProgramData::ID,
                     &TProgramData::EMOD, &TProgramData::TL, &TProgramData::PSL, &TProgramData::ESL, &TProgramData::EID,
                     &TProgramData::ZFL, &TProgramData::DZ, &TProgramData::TAPER, &TProgramData::AREA,
                     &TProgramData::TENSFAC, &TProgramData::CRITDEPTH}) {
    EXPECT_EQ(real(a.*field), real(b.*field));
  }
  for (auto field : {&TProgramData::ITZMETH, &TProgramData::IOFFSH, &TProgramData::IREDUCE, &TProgramData::ILOAD,
                     &TProgramData::IDRAINED, &TProgramData::IPLUG, &TProgramData::ISECT, &TProgramData::ICRIT,
                     &TProgramData::ITZPRINT, &TProgramData::NCPT}) {
    EXPECT_EQ(a.*field, b.*field);
  }
  EXPECT_EQ(a.METHOD, b.METHOD);
  auto& ta = a.Tables();
  auto& tb = b.Tables();
  for (auto table : {&ProjectTables::D, &ProjectTables::TblTZDepth, &ProjectTables::Sectionaldata}) {
    const TGridTable& first = ta.*table;
    const TGridTable& second = tb.*table;
    ASSERT_EQ(first.RowCount(), second.RowCount()) << first.Caption.toStdString();
    for (int column = 0; column < first.ColumnCount(); ++column) {
      if (first.Column(column).TypeCode() == TableColumnCode) continue;
      for (int row = 0; row < first.RowCount(); ++row) {
        EXPECT_EQ(first.Cells(column, row).Text(), second.Cells(column, row).Text())
            << first.Caption.toStdString() << " " << column << "," << row;
      }
    }
  }
  for (int layer = 0; layer < ta.D.RowCount(); ++layer) {
    const TGridTable& first = ta.LayerData(layer);
    const TGridTable& second = tb.LayerData(layer);
    ASSERT_EQ(first.Caption, second.Caption);
    for (int column = 0; column < first.ColumnCount(); ++column) {
      for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(first.Cells(column, row).Text(), second.Cells(column, row).Text())
            << "layer " << layer + 1 << " " << column << "," << row;
      }
    }
  }
  ASSERT_EQ(ta.MotionInput.PointCount(), tb.MotionInput.PointCount());
  for (int point = 0; point < ta.MotionInput.PointCount(); ++point) {
    EXPECT_EQ(FormatExponent(ta.MotionInput.Point(0, point).X, 3, 2),
              FormatExponent(tb.MotionInput.Point(0, point).X, 3, 2));
    EXPECT_EQ(FormatExponent(ta.MotionInput.Point(0, point).Y, 3, 2),
              FormatExponent(tb.MotionInput.Point(0, point).Y, 3, 2));
  }
}

}  // namespace velto::frontend::test

// Lets GoogleTest show Qt strings as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '{';
  for (const QString& text : list) *out << '"' << text.toStdString() << "\", ";
  *out << '}';
}
