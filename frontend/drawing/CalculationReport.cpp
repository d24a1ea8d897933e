#include "CalculationReport.h"

#include "EngineReport.h"
#include "NumberText.h"
#include "PlotGeometry.h"
#include "PlotPainter.h"
#include "PrintedSheet.h"
#include "ProfilePainter.h"
#include "ProgramData.h"
#include "ProgramIdentity.h"
#include "ReportDocument.h"
#include "ResultGraphs.h"
#include "SoilPileProfile.h"
#include "UnitTokens.h"
#include "velto/Methods.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace velto::frontend {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("Report", text); }

// A value of the project as entered: up to six significant digits.
QString Value(double value) { return FormatGeneral(value, 6); }

// A value of the engine's tables with the decimals the engine prints; asterisks when it printed
// them.
QString Fixed(double value, int decimals) {
  return std::isnan(value) ? QStringLiteral("******") : QString::number(value, 'f', decimals);
}

const MethodInfo* MethodOfCode(int code) {
  for (const MethodInfo& method : METHODS)
    if (method.code == code) return &method;
  return nullptr;
}

QString MethodName(int code) {
  const MethodInfo* method = MethodOfCode(code);
  return method != nullptr ? QString::fromLatin1(method->name) : tr("method %1").arg(code);
}

// The unit names of the project's unit system.
struct Units {
  QString length, smallLength, force, area, modulus;
  explicit Units(int unitSystem) {
    const bool english = unitSystem == English;
    length = english ? QStringLiteral("ft") : QStringLiteral("m");
    smallLength = english ? QStringLiteral("in") : QStringLiteral("mm");
    force = english ? QStringLiteral("kips") : QStringLiteral("kN");
    area = english ? QStringLiteral("in^2") : QStringLiteral("m^2");
    modulus = english ? QStringLiteral("lb/in^2") : QStringLiteral("kPa");
  }
};

QString PileType(const TProgramData& p) {
  switch (p.IPILE) {
    case 1: return tr("Steel pipe pile or non-tapered portion of monotube pile");
    case 2: return tr("Timber pile");
    case 3:
      return p.ICIRCULAR ? tr("Precast concrete pile (circular/tubular)")
                         : tr("Precast concrete pile (square/rectangular/orthogonal)");
    case 4: return tr("Raymond step-taper pile");
    case 5: return tr("Raymond uniform taper pile");
    case 6: return tr("H-pile/steel pile");
    case 7: return tr("Tapered portion of monotube pile");
    default: return tr("pile type %1").arg(p.IPILE);
  }
}

// Pipe piles and circular precast piles have a wall, an open or closed tip and a soil plug.
bool HasWall(const TProgramData& p) { return p.IPILE == 1 || (p.IPILE == 3 && p.ICIRCULAR); }

bool Tension(const TProgramData& p) { return p.ILOAD == 1; }

// The methods whose capacity switch is on, the offshore ones only with the offshore switch.
QStringList ChosenMethods(const TProgramData& p) {
  QStringList names;
  for (const MethodInfo& method : METHODS)
    if (p.METHOD[static_cast<std::size_t>(method.code)] == 1 && (!method.offshore || p.IOFFSH == 1))
      names << QString::fromLatin1(method.name);
  return names;
}

TReportTable ItemTable(const QString& heading, const std::vector<std::pair<QString, QString>>& items) {
  TReportTable table{{heading, QString()}, {0.45, 0.55}, {}, 2};
  for (const auto& [item, value] : items) table.Rows.push_back({item, value});
  return table;
}

std::vector<std::pair<QString, QString>> PileItems(const TProgramData& p, const Units& u) {
  std::vector<std::pair<QString, QString>> items{{tr("Pile type"), PileType(p)}};
  if (p.ICIRCULAR) {
    items.push_back({tr("Outside diameter"), Value(p.OD) + ' ' + u.smallLength});
    if (HasWall(p)) items.push_back({tr("Inside diameter"), Value(p.ID) + ' ' + u.smallLength});
  } else {
    items.push_back({tr("Perimeter"), Value(p.PERIM) + ' ' + u.smallLength});
    items.push_back({tr("Tip area"), Value(p.TIPAREA) + ' ' + u.area});
  }
  items.push_back({tr("Total length"), Value(p.TL) + ' ' + u.length});
  items.push_back({tr("Stick-up length"), Value(p.PSL) + ' ' + u.length});
  items.push_back({tr("Embedded length"), Value(p.TL - p.PSL) + ' ' + u.length});
  items.push_back({tr("Zero friction length"), Value(p.ZFL) + ' ' + u.length});
  if (HasWall(p) && p.ESL > 0) {
    items.push_back({tr("Enhanced end section: length"), Value(p.ESL) + ' ' + u.length});
    items.push_back({tr("Enhanced end section: inside diameter"), Value(p.EID) + ' ' + u.smallLength});
  }
  items.push_back({tr("Modulus of elasticity"), Value(p.EMOD) + ' ' + u.modulus});
  if (p.ISECT == 1) items.push_back({tr("Cross-section area"), Value(p.AREA) + ' ' + u.area});
  if (p.ISECT >= 2) items.push_back({tr("Cross-section area"), tr("varies along the pile (table below)")});
  if (p.IPILE == 2 || p.IPILE == 4 || p.IPILE == 5 || p.IPILE == 7)
    items.push_back({tr("Taper angle"), Value(p.TAPER) + QStringLiteral(" deg")});
  if (HasWall(p)) {
    items.push_back({tr("Tip"), p.ICLOSED ? tr("closed-ended") : tr("open-ended")});
    if (!p.ICLOSED) {
      const QString plug[] = {tr("internal plug calculated by the program"), tr("plugged"), tr("unplugged")};
      items.push_back({tr("Soil plug"), plug[std::clamp(p.IPLUG, 0, 2)]});
    }
  } else {
    items.push_back({tr("Tip"), tr("closed section")});
  }
  items.push_back({tr("Increment of pile length"), Value(p.DZ) + ' ' + u.length});
  return items;
}

std::vector<std::pair<QString, QString>> AnalysisItems(const TProgramData& p) {
  QString loading = Tension(p) ? tr("Tension") : tr("Compression");
  const MethodInfo* reducedInTension = FirstChosenUsing(p.METHOD, &MethodUses::tensionFactor);
  if (Tension(p) && reducedInTension != nullptr)
    loading += tr(" (%1 reduction factor %2)").arg(QLatin1String(reducedInTension->name), Value(p.TENSFAC));
  return {{tr("Loading"), loading},
          {tr("Unit system"), p.IUNIT == English ? tr("English (ft, in, kips)") : tr("S.I. (m, mm, kN)")},
          {tr("Capacity methods"), ChosenMethods(p).join(QStringLiteral(", "))},
          {tr("Load-transfer method"), MethodName(p.ITZMETH)},
          {tr("Unit side friction"), p.IREDUCE == 1 ? tr("reduced by the factors") : tr("unfactored")}};
}

// A column of a layer property table: its caption, unit pattern and when the methods use it.
enum class Use { Always, Offshore, UserSpecified };
struct PropertyColumn {
  int column;
  const char* caption;
  const char* unit;
  Use use;
  bool integer = false;  // an integer column (blow count, adhesion method)
};
constexpr PropertyColumn kSandColumns[] = {
    {SandColumn::UnitWeight, "Eff. unit\nweight", "F/L2^3", Use::Always},
    {SandColumn::FrictionAngle, "Friction\nangle", "deg", Use::Always},
    {SandColumn::BlowCount, "Blow\ncount", "", Use::Always, true},
    {SandColumn::Ko, "Ko", "", Use::Always},
    {SandColumn::Nq, "Nq\n(API)", "", Use::Always},
    {SandColumn::Qc, "Qc\nfrom CPT", "F/L2^2", Use::Offshore},
    {SandColumn::UserSkinFriction, "User unit\nskin friction", "F/L2^2", Use::UserSpecified},
    {SandColumn::UserEndBearing, "User unit\nend bearing", "F/L2^2", Use::UserSpecified},
};
constexpr PropertyColumn kClayColumns[] = {
    {ClayColumn::UnitWeight, "Eff. unit\nweight", "F/L2^3", Use::Always},
    {ClayColumn::Undrained, "Undrained\nstrength", "F/L2^2", Use::Always},
    {ClayColumn::Remolded, "Remolded\nstrength", "F/L2^2", Use::Always},
    {ClayColumn::PlasticityIndex, "Plasticity\nindex", "%", Use::Offshore},
    {ClayColumn::YieldStressRatio, "Yield stress\nratio", "", Use::Offshore},
    {ClayColumn::Qc, "Qc\nfrom CPT", "F/L2^2", Use::Offshore},
    {ClayColumn::UserSkinFriction, "User unit\nskin friction", "F/L2^2", Use::UserSpecified},
    {ClayColumn::UserEndBearing, "User unit\nend bearing", "F/L2^2", Use::UserSpecified},
    {ClayColumn::Adhesion, "Adhesion\nmethod", "", Use::Always, true},
};
constexpr PropertyColumn kSiltColumns[] = {
    {SiltColumn::UnitWeight, "Eff. unit\nweight", "F/L2^3", Use::Always},
    {SiltColumn::FrictionAngle, "Friction\nangle", "deg", Use::Always},
    {SiltColumn::BlowCount, "Blow\ncount", "", Use::Always, true},
    {SiltColumn::Ko, "Ko", "", Use::Always},
    {SiltColumn::Undrained, "Undrained\nstrength", "F/L2^2", Use::Always},
    {SiltColumn::UserSkinFriction, "User unit\nskin friction", "F/L2^2", Use::UserSpecified},
    {SiltColumn::UserEndBearing, "User unit\nend bearing", "F/L2^2", Use::UserSpecified},
};

QString UnitText(const char* unit, int unitSystem) {
  const QString pattern = QString::fromLatin1(unit);
  if (pattern.isEmpty() || pattern == QLatin1String("deg") || pattern == QLatin1String("%")) return pattern;
  return TableUnitText(pattern, unitSystem);
}

QString SoilName(int type) {
  switch (type) {
    case Sand: return tr("Sand");
    case Clay: return tr("Clay");
    case Silt: return tr("Silt");
    default: return tr("type %1").arg(type);
  }
}

TReportTable LayerTable(const TProgramData& p, const Units& u) {
  const QString stress = TableUnitText(QStringLiteral("F/L2^2"), p.IUNIT);
  TReportTable table{{tr("Layer"), tr("Soil\ntype"), tr("Top\n(%1)").arg(u.length), tr("Bottom\n(%1)").arg(u.length),
                      tr("Max. side\nfriction\n(%1)").arg(stress), tr("Max. end\nbearing\n(%1)").arg(stress),
                      tr("Factor on\nside friction"), tr("Factor on\nend bearing")},
                     {0.6, 0.7, 0.8, 0.8, 1.2, 1.2, 1.0, 1.0},
                     {},
                     2};
  const TGridTable& layers = p.Tables().D;
  double top = 0;
  // A maximum of 0 means that the user sets no limit.
  auto limit = [](double value) { return value == 0 ? tr("no limit") : Value(value); };
  for (int row = 0; row < layers.RowCount(); ++row) {
    const double bottom = layers.Cells(SoilColumn::Bottom, row).AsFloat();
    table.Rows.push_back({QString::number(row + 1), SoilName(layers.Cells(SoilColumn::Type, row).AsInteger()),
                          Value(top), Value(bottom), limit(layers.Cells(SoilColumn::MaxSideFriction, row).AsFloat()),
                          limit(layers.Cells(SoilColumn::MaxEndBearing, row).AsFloat()),
                          Value(layers.Cells(SoilColumn::SideFactor, row).AsFloat()),
                          Value(layers.Cells(SoilColumn::TipFactor, row).AsFloat())});
    top = bottom;
  }
  return table;
}

// The properties of the layers of one soil type at their top and bottom, in the columns the
// chosen methods use; no rows when the profile has no layer of that type.
template <std::size_t N>
TReportTable PropertyTable(const TProgramData& p, int soilType, const PropertyColumn (&columns)[N]) {
  const bool userSpecified =
      AnyChosenUses(p.METHOD, &MethodUses::userValues) || MethodUsesOf(p.ITZMETH, &MethodUses::userValues);
  TReportTable table{{tr("Layer"), tr("Point")}, {0.6, 0.7}, {}, 2};
  std::vector<const PropertyColumn*> shown;
  for (const PropertyColumn& column : columns) {
    if ((column.use == Use::Offshore && p.IOFFSH != 1) || (column.use == Use::UserSpecified && !userSpecified))
      continue;
    shown.push_back(&column);
    const QString unit = UnitText(column.unit, p.IUNIT);
    table.Headings << tr(column.caption) + (unit.isEmpty() ? QString() : QStringLiteral("\n(%1)").arg(unit));
    table.Widths.push_back(1.0);
  }
  const TGridTable& layers = p.Tables().D;
  for (int row = 0; row < layers.RowCount(); ++row) {
    if (layers.Cells(SoilColumn::Type, row).AsInteger() != soilType) continue;
    const TGridTable& data = p.Tables().LayerData(row);
    for (int point = 0; point < 2 && point < data.RowCount(); ++point) {
      QStringList cells{QString::number(row + 1), point == 0 ? tr("top") : tr("bottom")};
      for (const PropertyColumn* column : shown) {
        const TData cell = data.Cells(column->column, point);
        cells << (column->integer ? QString::number(cell.AsInteger()) : Value(cell.AsFloat()));
      }
      table.Rows.push_back(cells);
    }
  }
  return table;
}

TReportTable SectionAreaTable(const TProgramData& p, const Units& u) {
  TReportTable table{{tr("Depth below pile head (%1)").arg(u.length), tr("Area (%1)").arg(u.area)}, {1, 1}, {}, 0};
  const TGridTable& sections = p.Tables().Sectionaldata;
  for (int row = 0; row < sections.RowCount(); ++row)
    table.Rows.push_back({Value(sections.Cells(0, row).AsFloat()), Value(sections.Cells(1, row).AsFloat())});
  return table;
}

QString TipHeading(const TProgramData& p, const Units& u) {
  return (Tension(p) ? tr("Self weight\n(%1)") : tr("End bearing\n(%1)")).arg(u.force);
}

TReportTable SummaryTable(const TProgramData& p, const TEngineReport& report, const Units& u) {
  TReportTable table{{tr("Method"), tr("Penetration\n(%1)").arg(u.length), tr("Skin friction\n(%1)").arg(u.force),
                      TipHeading(p, u), tr("Ultimate capacity\n(%1)").arg(u.force)},
                     {1.4, 1, 1, 1, 1},
                     {},
                     1};
  for (const TCapacityTable& capacity : report.CapacityTables) {
    if (capacity.Rows.empty()) continue;
    const TCapacityRow& last = capacity.Rows.back();
    table.Rows.push_back({MethodName(capacity.MethodCode), Fixed(last.Penetration, 2), Fixed(last.SkinFriction, 1),
                          Fixed(last.Tip, 1), Fixed(last.Total, 1)});
  }
  return table;
}

TReportTable TargetTable(const TEngineReport& report, double target, const Units& u) {
  TReportTable table{
      {tr("Method"), tr("Penetration reaching %1 %2\n(%3)").arg(Value(target), u.force, u.length)}, {1.4, 2}, {}, 1};
  for (const TCapacityTable& capacity : report.CapacityTables) {
    const std::optional<double> depth = PenetrationReaching(capacity.Rows, target);
    table.Rows.push_back({MethodName(capacity.MethodCode), depth ? Fixed(*depth, 2) : tr("not reached")});
  }
  return table;
}

TReportTable CapacityRowsTable(const TProgramData& p, const TCapacityTable& capacity, const Units& u) {
  TReportTable table{{tr("Penetration\n(%1)").arg(u.length), tr("Skin friction\n(%1)").arg(u.force), TipHeading(p, u),
                      tr("Ultimate capacity\n(%1)").arg(u.force)},
                     {1, 1, 1, 1},
                     {},
                     0};
  for (const TCapacityRow& row : capacity.Rows)
    table.Rows.push_back({Fixed(row.Penetration, 2), Fixed(row.SkinFriction, 1), Fixed(row.Tip, 1),
                          (row.PlugGoverned ? QStringLiteral("* ") : QString()) + Fixed(row.Total, 1)});
  return table;
}

// A graph drawn as the printout draws it, over its whole data range with its legend box.
TFigurePainter GraphFigure(const TGraphPlot& graph) {
  return [&graph](QPainter& painter, const QRect& area, int pixelsPerInch) {
    TPlotDrawing drawing;
    drawing.Page = {area.left(), area.top(), area.right(), area.bottom()};
    drawing.PixelsPerInchX = drawing.PixelsPerInchY = pixelsPerInch;
    drawing.Surface = PlotSurface::Printout;
    drawing.View = DataRange(graph);
    drawing.LegendBox = graph.ShowLegend && graph.LineCount() > 0;
    drawing.LegendInFreeCorner = true;
    DrawGraph(painter, graph, drawing);
  };
}

TFigurePainter ProfileFigure(const TSoilPileProfile& profile) {
  return [profile](QPainter& painter, const QRect& area, int pixelsPerInch) {
    DrawSoilPileProfile(painter, profile, PageDrawing(area, pixelsPerInch));
  };
}

QString FileFingerprint(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return tr("Input file %1 could not be read: %2").arg(fileName, file.errorString());
  const QByteArray data = file.readAll();
  return tr("Input file %1, %2 bytes, SHA-256 %3")
      .arg(QFileInfo(fileName).fileName())
      .arg(data.size())
      .arg(QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()));
}

TReportDocument BuildDocument(const TProgramData& p, const TResultGraphs& graphs, const TEngineReport& report,
                              std::optional<double> target, const TSoilPileProfile& profile) {
  const Units u(p.IUNIT);
  TReportDocument document;
  document.AddHeading(tr("Calculation report: axial capacity of a driven pile"));
  document.AddParagraph(p.TITLE);
  document.AddTable(ItemTable(tr("Pile"), PileItems(p, u)));
  document.AddTable(ItemTable(tr("Analysis"), AnalysisItems(p)));
  document.AddHeading(tr("Capacity at the embedded length"));
  document.AddTable(SummaryTable(p, report, u));
  if (target) {
    document.AddHeading(tr("Penetration for the target capacity"));
    document.AddParagraph(tr("Depth at which each method's ultimate capacity first reaches %1 %2, interpolated "
                             "linearly between the printed rows of its capacity table.")
                              .arg(Value(*target), u.force));
    document.AddTable(TargetTable(report, *target, u));
  }

  document.AddPageBreak();
  document.AddHeading(tr("Input: soil layers"));
  document.AddTable(LayerTable(p, u));
  const std::pair<int, TReportTable> properties[] = {{Sand, PropertyTable(p, Sand, kSandColumns)},
                                                     {Clay, PropertyTable(p, Clay, kClayColumns)},
                                                     {Silt, PropertyTable(p, Silt, kSiltColumns)}};
  for (const auto& [type, table] : properties) {
    if (table.Rows.empty()) continue;
    document.AddHeading(tr("Input: %1 layer properties").arg(SoilName(type).toLower()));
    document.AddTable(table);
  }
  if (p.ISECT >= 2) {
    document.AddHeading(tr("Input: cross-section area along the pile"));
    document.AddTable(SectionAreaTable(p, u));
  }
  document.AddHeading(tr("Soil-pile profile"));
  document.AddFigure(0.5, ProfileFigure(profile));
  const TGraphPlot& cpt = p.Tables().MotionInput;
  if (p.NCPT > 0 && cpt.LineCount() > 0 && cpt.PointCount() > 0) {
    document.AddHeading(tr("CPT cone resistance against depth"));
    document.AddFigure(0.42, GraphFigure(cpt));
  }

  document.AddPageBreak();
  document.AddHeading(tr("Results: capacity against penetration"));
  bool plugNote = false;
  for (const TCapacityTable& capacity : report.CapacityTables) {
    document.AddHeading(MethodName(capacity.MethodCode));
    document.AddTable(CapacityRowsTable(p, capacity, u));
    for (const TCapacityRow& row : capacity.Rows) plugNote = plugNote || row.PlugGoverned;
  }
  if (plugNote)
    document.AddParagraph(tr("* The tip resistance is governed by the friction of the soil plug inside the pile."));

  const TGraphPlot* shown[] = {&graphs.pltTotal, &graphs.pltCombine,  &graphs.pltAxial,
                               &graphs.pltLoad,  &graphs.pltTZcurves, &graphs.PltExtraTZ};
  for (const TGraphPlot* graph : shown) {
    if (graph == &graphs.PltExtraTZ && p.ITZPRINT != 1) continue;
    if (graph->LineCount() == 0 || graph->PointCount() == 0) continue;
    document.AddHeading(graph->Caption);
    document.AddFigure(0.42, GraphFigure(*graph));
  }

  document.AddHeading(tr("Warnings and stops of the engine"));
  if (report.Notices.isEmpty()) document.AddParagraph(tr("The engine wrote no warnings."));
  // A warning that a method writes at many depths is quoted once with its count.
  for (qsizetype i = 0; i < report.Notices.size();) {
    qsizetype repeats = 1;
    while (i + repeats < report.Notices.size() && report.Notices[i + repeats] == report.Notices[i]) ++repeats;
    QString quoted = QStringLiteral("\"%1\"").arg(report.Notices[i]);
    if (repeats > 1) quoted += tr(" (written %1 times in a row)").arg(repeats);
    document.AddParagraph(quoted, true);
    i += repeats;
  }
  document.AddHeading(tr("Input data"));
  document.AddParagraph(FileFingerprint(p.DATAFILE));
  return document;
}

}  // namespace

bool WriteCalculationReport(const TProgramData& project, const TResultGraphs& graphs, const QString& pdfFile,
                            std::optional<double> targetCapacity, QString* error) {
  auto fail = [&](const QString& reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  TEngineReport report;
  QString reason;
  const QString reportFile = WithExtension(project.DATAFILE, QStringLiteral(".vt7o"));
  if (!ReadEngineReport(reportFile, report, &reason)) return fail(reason);
  if (report.CapacityTables.empty())
    return fail(QDir::toNativeSeparators(reportFile) +
                tr(": the report holds no capacity table; run the project first"));

  QSaveFile file(pdfFile);
  if (!file.open(QIODevice::WriteOnly))
    return fail(
        tr("The report %1 could not be written: %2").arg(QDir::toNativeSeparators(pdfFile), file.errorString()));
  {
    QPdfWriter writer(&file);
    writer.setPageSize(LocalePageSize());
    writer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(tr("Calculation report: %1").arg(project.TITLE));
    const QString program =
        QLatin1String(identity::kProductName) + QLatin1Char(' ') + QLatin1String(identity::kVersion);
    writer.setCreator(program);
    const TTitleBlock titleBlock{project.TITLE,     project.DESIGNER,
                                 project.JOBNUMBER, QFileInfo(project.DATAFILE).fileName(),
                                 report.RunDate,    program};
    BuildDocument(project, graphs, report, targetCapacity, BuildSoilPileProfile(project)).Print(writer, titleBlock);
  }
  if (!file.commit())
    return fail(
        tr("The report %1 could not be written: %2").arg(QDir::toNativeSeparators(pdfFile), file.errorString()));
  return true;
}

}  // namespace velto::frontend
