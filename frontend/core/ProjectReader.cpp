// Reading a project from an analysis data file in the current, previous or oldest layout.
#include "CptFile.h"
#include "ProgramData.h"
#include "WordRead.h"

#include <QFileInfo>
#include <cmath>

namespace velto::frontend {
namespace {

const char* const kOffshoreNotice =
    "File was created using VELTO offshore version\nusing an offshore computation method,\nso the computation method "
    "will default to FHWA and\noffshore parameters will not be considered.\n\nIf you do not want to lose the previous "
    "information,\nplease do not save this file!!.";

constexpr int kMaxSoilPoints = 80;  // two points per layer, 40 layers

// Reads the two points of one soil layer into row `layer` of D and its property table.
void ReadLayer(TWordReader& reader, ProjectTables& tables, int layer, int version) {
  TGridTable& D = tables.D;
  int type = Sand;
  for (int point = 0; point < 2; ++point) {
    const double depth = reader.ReadFloat();
    const int pointType = reader.ReadInteger();
    if (point == 0) {
      // The top point decides the layer's type; the bottom point's values are read by it.
      if (pointType < Sand || pointType > Silt) {
        reader.FailAtLastItem(
            QStringLiteral("A soil type of 1 (sand), 2 (clay) or 3 (silt) was expected but not found."));
      }
      type = pointType;
      D.Cells(SoilColumn::Type, layer).SetInteger(type);
    } else {
      D.Cells(SoilColumn::Bottom, layer).SetFloat(depth);
    }
    TGridTable& data = tables.LayerData(layer);
    auto set = [&](int column, double value) { data.Cells(column, point).SetFloat(value); };

    const double earthPressureCoefficient = reader.ReadFloat();
    const double unitWeight = reader.ReadFloat();
    const double frictionAngle = reader.ReadFloat();
    const double bearingCapacityFactor = reader.ReadFloat();

    const double maxSide = reader.ReadFloat();
    const double maxTip = reader.ReadFloat();
    const double undrained = reader.ReadFloat();
    // The fourth value is the blow count of sand and silt, the remolded strength of clay.
    const double fourth = type == Clay ? reader.ReadFloat() : reader.ReadInteger();
    const double yieldStressRatio = reader.ReadFloat();
    const double plasticityIndex = reader.ReadFloat();
    const double coneResistance = reader.ReadFloat();
    const double userSkin = reader.ReadFloat();
    const double userTip = reader.ReadFloat();
    D.Cells(SoilColumn::MaxSideFriction, layer).SetFloat(maxSide);
    D.Cells(SoilColumn::MaxEndBearing, layer).SetFloat(maxTip);
    if (version <= PreviousLayout || type == Silt) {
      D.Cells(SoilColumn::SideFactor, layer).SetFloat(reader.ReadFloat());
      D.Cells(SoilColumn::TipFactor, layer).SetFloat(reader.ReadFloat());
    }
    int adhesion = 0;
    if (version == CurrentLayout) {
      // Sand and silt lines end with a placeholder: read as any number, never converted, as its
      // value may lie beyond an integer's range.
      if (type == Clay)
        adhesion = reader.ReadInteger();
      else
        reader.ReadFloat();
    }

    switch (type) {
      case Sand:
        set(SandColumn::UnitWeight, unitWeight);
        set(SandColumn::FrictionAngle, frictionAngle);
        data.Cells(SandColumn::BlowCount, point).SetInteger(static_cast<int>(fourth));
        set(SandColumn::Ko, earthPressureCoefficient);
        set(SandColumn::Nq, bearingCapacityFactor);
        set(SandColumn::Qc, coneResistance);
        set(SandColumn::UserSkinFriction, userSkin);
        set(SandColumn::UserEndBearing, userTip);
        break;
      case Clay:
        set(ClayColumn::UnitWeight, unitWeight);
        set(ClayColumn::Undrained, undrained);
        set(ClayColumn::Remolded, fourth);
        set(ClayColumn::PlasticityIndex, plasticityIndex);
        set(ClayColumn::YieldStressRatio, yieldStressRatio);
        set(ClayColumn::Qc, coneResistance);
        set(ClayColumn::UserSkinFriction, userSkin);
        set(ClayColumn::UserEndBearing, userTip);
        data.Cells(ClayColumn::Adhesion, point).SetInteger(adhesion);
        break;
      default:
        set(SiltColumn::UnitWeight, unitWeight);
        set(SiltColumn::FrictionAngle, frictionAngle);
        data.Cells(SiltColumn::BlowCount, point).SetInteger(static_cast<int>(fourth));
        set(SiltColumn::Ko, earthPressureCoefficient);
        set(SiltColumn::Undrained, undrained);
        break;
    }
  }
}

// A count that sets the rows of a table, refused when the table or the file cannot hold it.
int ReadCount(TWordReader& reader, int maximum, const char* what) {
  const int count = reader.ReadInteger();
  if (count < 0 || count > maximum) {
    reader.FailAtLastItem(QStringLiteral("The number of %1 (%2) must be between 0 and %3.")
                              .arg(QLatin1String(what))
                              .arg(count)
                              .arg(maximum));
  }
  return count;
}

void ReadRecords(TWordReader& reader, TProgramData& project, int version, QStringList& notices) {
  ProjectTables& tables = project.Tables();
  project.TITLE = reader.ReadLine();
  project.DESIGNER = reader.ReadLine();
  project.JOBNUMBER = reader.ReadLine();

  project.SetUnits(reader.ReadInteger());
  project.NPRINT = reader.ReadInteger();
  const int soilPoints = ReadCount(reader, kMaxSoilPoints, "soil points");
  if (reader.WordCount() == 4) project.ICLOSED = reader.ReadInteger() == 1;
  tables.D.SetRowCount(static_cast<int>(std::nearbyint(soilPoints / 2.0)));

  project.PERIM = reader.ReadFloat();
  project.ICIRCULAR = project.PERIM == 0;
  project.TIPAREA = reader.ReadFloat();
  project.OD = reader.ReadFloat();
  project.ID = reader.ReadFloat();
  project.EMOD = reader.ReadFloat();
  project.TL = reader.ReadFloat();
  if (version <= PreviousLayout) project.PSL = reader.ReadFloat();
  project.ESL = reader.ReadFloat();
  project.EID = reader.ReadFloat();
  project.ZFL = reader.ReadFloat();
  project.DZ = reader.ReadFloat();
  project.IPILE = reader.ReadInteger();
  project.TAPER = reader.ReadFloat();
  project.ITZMETH = reader.ReadInteger();
  const int fileOffshore = reader.ReadInteger();
  if (OffshoreOnlyLoadTransfer(project.ITZMETH) && project.IOFFSH == 0 && fileOffshore == 1) {
    notices.append(QLatin1String(kOffshoreNotice));
    project.ITZMETH = methodCode(imeth::FHWA);
  }
  if (version <= PreviousLayout) {
    project.IREDUCE = reader.ReadInteger();
    for (int code = 1; code <= METHOD_SWITCHES; ++code)
      project.METHOD[static_cast<std::size_t>(code)] = reader.ReadInteger();
  } else {
    // The oldest layout has no switches: every method it can compute is chosen, the offshore ones
    // with the offshore mode, the user-specified one when it is the load-transfer method.
    for (const MethodInfo& method : METHODS) {
      const bool selected = method.offshore          ? project.IOFFSH == 1
                            : method.uses.userValues ? project.ITZMETH == method.code
                                                     : true;
      project.METHOD[static_cast<std::size_t>(method.code)] = selected ? 1 : 0;
    }
  }
  project.DSOIL = reader.ReadFloat();
  project.AREA = reader.ReadFloat();

  for (int layer = 0; layer < tables.D.RowCount(); ++layer) ReadLayer(reader, tables, layer, version);

  project.ITZPRINT = reader.ReadInteger();
  if (project.ITZPRINT == 1) {
    const auto linesLeft = static_cast<int>(std::min<qsizetype>(reader.LinesLeft(), 1 << 30));
    tables.TblTZDepth.SetRowCount(ReadCount(reader, linesLeft, "t-z print depths"));
    for (int row = 0; row < tables.TblTZDepth.RowCount(); ++row)
      tables.TblTZDepth.Cells(0, row).SetFloat(reader.ReadFloat());
  }
  project.ILOAD = reader.ReadInteger();
  project.TENSFAC = reader.ReadFloat();
  project.IDRAINED = reader.ReadInteger();
  project.IPLUG = reader.ReadInteger();
  const int sections = ReadCount(reader, tables.Sectionaldata.MaxRows, "cross-section rows");
  tables.Sectionaldata.SetRowCount(sections);
  if (reader.WordCount() >= 2) {
    project.ISECT = reader.ReadInteger();
  } else {
    project.ISECT = sections >= 2 ? 2 : (project.AREA != 0 ? 1 : 0);
  }
  if (sections > 1) {
    for (int row = 0; row < sections; ++row) {
      tables.Sectionaldata.Cells(0, row).SetFloat(reader.ReadFloat());
      tables.Sectionaldata.Cells(1, row).SetFloat(reader.ReadFloat());
    }
  }
  if (version <= PreviousLayout) {
    project.ICRIT = reader.ReadInteger();
    project.CRITDEPTH = reader.ReadFloat();
  }
}

}  // namespace

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(const QString& fileName, int version, QStringList* notices,
                                                           bool offshoreMode) {
  auto project = std::make_unique<TProgramData>();
  project->DATAFILE = fileName;
  project->IOFFSH = offshoreMode ? 1 : 0;
  for (TGridTable* table : {&project->Tables().D, &project->Tables().TblTZDepth, &project->Tables().Sectionaldata}) {
    table->SetRowCount(0);
  }
  QStringList readNotices;
  try {
    TWordReader reader(fileName);
    ReadRecords(reader, *project, version, readNotices);
  } catch (const EInOutError& error) {
    throw EInOutError(QStringLiteral("%1: %2").arg(fileName, error.Message()));
  }
  for (TGridTable* table : project->Tables().All()) table->FillToMinimum();
  project->Tables().VisibleOffshoreColumns(project->IOFFSH, project->ITZMETH);

  // The CPT points the project was last saved with, so that saving it again keeps them.
  const QString cptFile = WithExtension(fileName, QStringLiteral(".cpt"));
  if (QFileInfo::exists(cptFile)) {
    try {
      ReadCptFile(*project, cptFile);
    } catch (const EInOutError& error) {
      project->NCPT = 0;
      project->Tables().MotionInput.SetPointCount(0);
      readNotices.append(QStringLiteral("%1: the CPT points were not read: %2").arg(cptFile, error.Message()));
    }
  }
  project->SetModified(false);
  if (notices != nullptr) notices->append(readNotices);
  return project;
}

}  // namespace velto::frontend
