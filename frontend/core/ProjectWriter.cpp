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
      return Record({depth, Int(Sand), text(SandColumn::Ko), text(SandColumn::UnitWeight),
                     text(SandColumn::FrictionAngle), text(SandColumn::Nq)},
                    true) +
             Record(
                 {maxSide, maxTip, kUnused, text(SandColumn::BlowCount), kUnused, kUnused, text(SandColumn::Qc),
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
      return Record({depth, Int(Silt), text(SiltColumn::Ko), text(SiltColumn::UnitWeight),
                     text(SiltColumn::FrictionAngle), kUnused},
                    true) +
             Record({maxSide, maxTip, text(SiltColumn::Undrained), text(SiltColumn::BlowCount), kUnused, kUnused,
                     kUnused, kUnused, kUnused, sideFactor, tipFactor, Int(0)},
                    true);
  }
}

// The analysis data file of the project, after its values were normalised for writing.
QString AnalysisDataText(const TProgramData& project) {
  const ProjectTables& tables = project.Tables();
  const TGridTable& D = tables.D;
  const int layers = D.RowCount();
  QString text;
  text += SingleLine(project.TITLE) + QStringLiteral("\r\n") + SingleLine(project.DESIGNER) + QStringLiteral("\r\n") +
          SingleLine(project.JOBNUMBER) + QStringLiteral("\r\n");
  text += Record({Int(project.IUNIT), Int(project.NPRINT), Int(2 * layers), Int(project.ICLOSED ? 1 : 0)}, true);
  text += Record({project.ICIRCULAR ? QStringLiteral("0") : Real(project.PERIM), Real(project.TIPAREA),
                  Real(project.OD), Real(project.ID), Real(project.EMOD), Real(project.TL), Real(project.PSL)});
  text += Record({Real(project.ESL), Real(project.EID)});
  text += Record({Real(project.ZFL), Real(project.DZ), Int(project.IPILE), Real(project.TAPER), Int(project.ITZMETH),
                  Int(project.IOFFSH), Int(project.IREDUCE)});
  QStringList methods;
  for (int code = 1; code <= METHOD_SWITCHES; ++code)
    methods.append(Int(project.METHOD[static_cast<std::size_t>(code)]));
  text += Record(methods, true);
  const QString deepest = layers > 0 ? D.Cells(SoilColumn::Bottom, layers - 1).Text() : Real(project.DSOIL);
  text += Record({deepest, Real(project.AREA)});
  for (int layer = 0; layer < layers; ++layer) {
    const QString top = layer == 0 ? kUnused : D.Cells(SoilColumn::Bottom, layer - 1).Text();
    text += SoilPoint(tables, layer, 0, top);
    text += SoilPoint(tables, layer, 1, D.Cells(SoilColumn::Bottom, layer).Text());
  }
  text += Record({Int(project.ITZPRINT)});
  if (project.ITZPRINT == 1) {
    text += Record({Int(tables.TblTZDepth.RowCount())});
    for (int row = 0; row < tables.TblTZDepth.RowCount(); ++row) {
      text += Record({tables.TblTZDepth.Cells(0, row).Text()}, true);
    }
  }
  text += Record({Real(project.ILOAD), Real(project.TENSFAC)});
  text += Record({Real(project.IDRAINED), Real(project.IPLUG)});
  const TGridTable& sections = tables.Sectionaldata;
  text += Record({Real(sections.RowCount()), Real(project.ISECT)});
  if (sections.RowCount() > 1) {
    for (int row = 0; row < sections.RowCount(); ++row) {
      text += Record({sections.Cells(0, row).Text(), sections.Cells(1, row).Text()});
    }
  }
  text += Record({Real(project.ICRIT), Real(project.CRITDEPTH)});
  return text;
}

}  // namespace

TProgramData::FileTexts TProgramData::PrepareFileTexts() {
  ProjectTables& tables = Tables();
  for (int layer = 0; layer < tables.D.RowCount(); ++layer) {
    const int type = tables.D.Cells(SoilColumn::Type, layer).AsInteger();
    if (type < Sand || type > Silt) {
      throw EInOutError(
          QStringLiteral("Cannot write %1: soil layer %2 has type %3; it must be sand (1), clay (2) or silt (3)")
              .arg(DATAFILE)
              .arg(layer + 1)
              .arg(type));
    }
  }
  if (NPRINT == 0) NPRINT = 1;
  if (DZ == 0) DZ = 1.0;
  if (ICIRCULAR) TIPAREA = 0;
  // User-specified unit values take part only with the user-specified load-transfer method.
  if (!MethodUsesOf(ITZMETH, &MethodUses::userValues)) {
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

  return {AnalysisDataText(*this), CptFileText(*this)};
}

void TProgramData::SaveToFile() {
  const FileTexts texts = PrepareFileTexts();
  std::optional<EInOutError> dataFileError;
  try {
    WriteTextFile(DATAFILE, texts.data);
  } catch (const EInOutError& error) {
    dataFileError = error;
  }
  CPTFILE = WithExtension(DATAFILE, QStringLiteral(".cpt"));
  try {
    WriteTextFile(CPTFILE, texts.cpt);
  } catch (const EInOutError&) {
    if (!dataFileError) throw;  // the data file's failure is the one to report when both fail
  }
  if (dataFileError) throw *dataFileError;
  SetModified(false);
}

}  // namespace velto::frontend
