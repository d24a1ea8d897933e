// Writing a project as the analysis data file (the engine's input) and its CPT data file.
#include "CptFile.h"
#include "NumberText.h"
#include "ProgramData.h"
#include "TextFile.h"
#include "WordRead.h"

#include <optional>

namespace velto::frontend {
namespace {

// Reals of the project: 10 significant digits; integral values without a decimal point.
QString Real(double value) { return FormatGeneral(value, 10); }
QString Int(int value) { return QString::number(value); }
// Placeholder of a value that the soil type does not use.
const QString kUnused = QStringLiteral("0.0");

// Values separated by one blank; some records end with a blank as the engine's files always had.
QString Record(const QStringList& values, bool trailingBlank = false) {
  return values.join(QLatin1Char(' ')) + (trailingBlank ? QStringLiteral(" \r\n") : QStringLiteral("\r\n"));
}

QString SingleLine(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

// Line A and line B of one soil point, from the layer's row of D and its property table.
QString SoilPoint(const ProjectTables& tables, int layer, int point, const QString& depth) {
  const TGridTable& D = tables.D;
  const TGridTable& data = tables.LayerData(layer);
  auto text = [&](int column) { return data.Cells(column, point).Text(); };
  auto layerText = [&](int column) { return D.Cells(column, layer).Text(); };
  const QString maxSide = layerText(SoilColumn::MaxSideFriction);
  const QString maxTip = layerText(SoilColumn::MaxEndBearing);
  const QString sideFactor = layerText(SoilColumn::SideFactor);
  const QString tipFactor = layerText(SoilColumn::TipFactor);
  switch (D.Cells(SoilColumn::Type, layer).AsInteger()) {
    case Sand:
      return Record({depth, Int(Sand), text(SandColumn::Ko), text(SandColumn::UnitWeight), text(SandColumn::FrictionAngle),
                     text(SandColumn::Nq)}, true) +
             Record({maxSide, maxTip, kUnused, text(SandColumn::BlowCount), kUnused, kUnused, text(SandColumn::Qc),
                     text(SandColumn::UserSkinFriction), text(SandColumn::UserEndBearing), sideFactor, tipFactor, Int(0)},
                    true);
    case Clay:
      return Record({depth, Int(Clay), kUnused, text(ClayColumn::UnitWeight), kUnused, kUnused}, true) +
             Record({maxSide, maxTip, text(ClayColumn::Undrained), text(ClayColumn::Remolded),
                     text(ClayColumn::YieldStressRatio), text(ClayColumn::PlasticityIndex), text(ClayColumn::Qc),
                     text(ClayColumn::UserSkinFriction), text(ClayColumn::UserEndBearing), sideFactor, tipFactor,
                     text(ClayColumn::Adhesion)},
                    true);
    default:  // silt; other types are refused before writing
      return Record({depth, Int(Silt), text(SiltColumn::Ko), text(SiltColumn::UnitWeight), text(SiltColumn::FrictionAngle),
                     kUnused}, true) +
             Record({maxSide, maxTip, text(SiltColumn::Undrained), text(SiltColumn::BlowCount), kUnused, kUnused, kUnused,
                     kUnused, kUnused, sideFactor, tipFactor, Int(0)},
                    true);
  }
}

// The analysis data file of the project, after its values were normalised for writing.
QString AnalysisDataText(const TProgramData& p) {
  const ProjectTables& tables = p.Tables();
  const TGridTable& D = tables.D;
  const int layers = D.RowCount();
  QString text;
  text += SingleLine(p.TITLE) + QStringLiteral("\r\n") + SingleLine(p.DESIGNER) + QStringLiteral("\r\n") +
          SingleLine(p.JOBNUMBER) + QStringLiteral("\r\n");
  text += Record({Int(p.IUNIT), Int(p.NPRINT), Int(2 * layers), Int(p.ICLOSED ? 1 : 0)}, true);
  text += Record({p.ICIRCULAR ? QStringLiteral("0") : Real(p.PERIM), Real(p.TIPAREA), Real(p.OD), Real(p.ID), Real(p.EMOD),
                  Real(p.TL), Real(p.PSL)});
  text += Record({Real(p.ESL), Real(p.EID)});
  text += Record({Real(p.ZFL), Real(p.DZ), Int(p.IPILE), Real(p.TAPER), Int(p.ITZMETH), Int(p.IOFFSH), Int(p.IREDUCE)});
  QStringList methods;
  for (int code = 1; code <= 9; ++code) methods.append(Int(p.METHOD[static_cast<std::size_t>(code)]));
  text += Record(methods, true);
  const QString deepest = layers > 0 ? D.Cells(SoilColumn::Bottom, layers - 1).Text() : Real(p.DSOIL);
  text += Record({deepest, Real(p.AREA)});
  for (int layer = 0; layer < layers; ++layer) {
    const QString top = layer == 0 ? kUnused : D.Cells(SoilColumn::Bottom, layer - 1).Text();
    text += SoilPoint(tables, layer, 0, top);
    text += SoilPoint(tables, layer, 1, D.Cells(SoilColumn::Bottom, layer).Text());
  }
  text += Record({Int(p.ITZPRINT)});
  if (p.ITZPRINT == 1) {
    text += Record({Int(tables.TblTZDepth.RowCount())});
    for (int row = 0; row < tables.TblTZDepth.RowCount(); ++row) {
      text += Record({tables.TblTZDepth.Cells(0, row).Text()}, true);
    }
  }
  text += Record({Real(p.ILOAD), Real(p.TENSFAC)});
  text += Record({Real(p.IDRAINED), Real(p.IPLUG)});
  const TGridTable& sections = tables.Sectionaldata;
  text += Record({Real(sections.RowCount()), Real(p.ISECT)});
  if (sections.RowCount() > 1) {
    for (int row = 0; row < sections.RowCount(); ++row) {
      text += Record({sections.Cells(0, row).Text(), sections.Cells(1, row).Text()});
    }
  }
  text += Record({Real(p.ICRIT), Real(p.CRITDEPTH)});
  return text;
}

}  // namespace

void TProgramData::SaveToFile() {
  ProjectTables& tables = Tables();
  for (int layer = 0; layer < tables.D.RowCount(); ++layer) {
    const int type = tables.D.Cells(SoilColumn::Type, layer).AsInteger();
    if (type < Sand || type > Silt) {
      throw EInOutError(QStringLiteral("Cannot write %1: soil layer %2 has type %3; it must be sand (1), clay (2) or silt (3)")
                            .arg(DATAFILE)
                            .arg(layer + 1)
                            .arg(type));
    }
  }
  if (NPRINT == 0) NPRINT = 1;
  if (DZ == 0) DZ = 1.0;
  if (ICIRCULAR) TIPAREA = 0;
  // User-specified unit values take part only with the user-specified load-transfer method.
  if (ITZMETH != 5) {
    for (int layer = 0; layer < tables.D.RowCount(); ++layer) {
      const int type = tables.D.Cells(SoilColumn::Type, layer).AsInteger();
      if (type == Silt) continue;
      TGridTable& data = tables.LayerData(layer);
      for (int point = 0; point < 2; ++point) {
        data.Cells(SandColumn::UserSkinFriction, point).SetFloat(0);  // same columns in clay tables
        data.Cells(SandColumn::UserEndBearing, point).SetFloat(0);
      }
    }
  }

  std::optional<EInOutError> dataFileError;
  try {
    WriteTextFile(DATAFILE, AnalysisDataText(*this));
  } catch (const EInOutError& error) {
    dataFileError = error;
  }
  CPTFILE = WithExtension(DATAFILE, QStringLiteral(".cpt"));
  WriteCptFile(*this, CPTFILE);
  if (dataFileError) throw *dataFileError;
  SetModified(false);
}

}  // namespace velto::frontend
