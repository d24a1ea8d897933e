// The engine's public run function: hands the file names or the input texts to the engine, runs it
// and copies the status, the stop reason and the results out of the run state and the run's record.

#include "velto/Analysis.h"

#include "core/Engine.h"
#include "core/FortranFormat.h"

namespace velto {
namespace {

using engine::RunState;

// Skin friction, tip value and ultimate capacity at the deepest node of every method whose rows
// hold results of the run, in the order of the report's capacity tables.
std::vector<TipCapacity> tipCapacities(const RunState& S) {
  std::vector<TipCapacity> methods;
  if (S.NPEN < 1) return methods;
  const int tipNode = S.NPEN + 1;
  for (const MethodInfo& method : METHODS) {
    if (!S.CAP.COMPUTED[method.index]) continue;
    const int code = method.code;
    methods.push_back({code, S.METHOD[code] == 1, S.CAP.SKIN[method.index][tipNode], S.CAP.TIP[method.index][tipNode],
                       S.CAP.TOTAL[method.index][tipNode]});
  }
  return methods;
}

// The capacity table of every computed method at the printed nodes, and the zero rows that the
// plot data file holds for the user-specified method asked for without user values.
std::vector<MethodCapacity> capacityTables(const engine::Engine& engine) {
  const RunState& S = engine.S;
  std::vector<MethodCapacity> tables;
  if (S.NPEN < 1) return tables;
  for (const MethodInfo& method : METHODS) {
    const int m = method.index;
    const bool userWithoutValues = m == imeth::USER && S.METHOD[method.code] == 1 && S.IUSERINC == 0;
    if (!S.CAP.COMPUTED[m] && !userWithoutValues) continue;
    MethodCapacity& table = tables.emplace_back();
    table.methodCode = method.code;
    table.requested = S.METHOD[method.code] == 1;
    for (int k = 1; k <= S.NPEN + 1; ++k)
      if (engine.isPrintedNode(k))
        table.rows.push_back({S.ZPEN[k], S.CAP.SKIN[m][k], S.CAP.TIP[m][k], S.CAP.TOTAL[m][k], S.CAP.FUNIT[m][k],
                              m != imeth::USER && S.CAP.TIPFLAG[m][k] == 2});
  }
  return tables;
}

std::vector<TzCurve> curvesOf(const std::vector<engine::RecordedCurve>& recorded) {
  std::vector<TzCurve> curves;
  curves.reserve(recorded.size());
  for (const engine::RecordedCurve& curve : recorded)
    curves.push_back({curve.number, curve.depth, {curve.t.begin(), curve.t.end()}, {curve.z.begin(), curve.z.end()}});
  return curves;
}

// The results of the load-settlement analysis, in the report's units (the engine works in lb and
// in for English runs).
void copySettlement(const engine::Engine& engine, AnalysisResult& result) {
  const RunState& S = engine.S;
  const engine::SettlementState& T = S.SETL;
  const double toOutputLoad = S.IUNIT == 1 ? 1000.0 : 1.0;
  result.tzCurves = curvesOf(engine.record.loadTransferCurves);
  result.tzCurvesAtDepths = curvesOf(engine.record.curvesAtDepths);
  for (int k = 1; k <= engine::CURVEPOINTS; ++k) result.qwCurve.push_back({T.QWLOAD[k] / toOutputLoad, T.QWMOVE[k]});
  for (int i = 1; i <= engine::TIPMOVES; ++i)
    result.loadSettlement.push_back(
        {T.TOPLOAD[i] / toOutputLoad, T.TOPMOVE[i], T.TIPLOAD[i] / toOutputLoad, T.TIPMOVE[i]});
  const auto& elements = engine.record.loadDistribution;
  const size_t perCurve = T.NELEM > 0 ? size_t(T.NELEM) : 0;
  for (size_t first = 0; perCurve > 0 && first + perCurve <= elements.size(); first += perCurve) {
    std::vector<PileElement>& curve = result.loadDistribution.emplace_back();
    for (size_t e = first; e < first + perCurve; ++e)
      curve.push_back({elements[e].depth, elements[e].load, elements[e].movement});
  }
}

}  // namespace

Analysis::Analysis() : engine_(std::make_unique<engine::Engine>()) {}

Analysis::~Analysis() = default;

AnalysisResult Analysis::run(const RunFiles& files, std::ostream* console) {
  engine_->console = console;
  engine_->preset = files;
  AnalysisResult result;
  result.status = engine_->run();
  engine_->preset.reset();
  result.stopReason = engine_->stopReason;
  const RunState& S = engine_->S;
  result.english = S.IUNIT == 1;
  result.tension = S.ILOAD == 1;
  result.tipPenetration = S.NPEN * S.DZ;
  result.methods = tipCapacities(S);
  result.capacity = capacityTables(*engine_);
  if (result.status == 0) copySettlement(*engine_, result);
  result.warnings = engine_->record.warnings;
  result.stopLines = engine_->record.stopLines;
  return result;
}

AnalysisResult runAnalysis(const RunFiles& files, std::ostream* console) { return Analysis().run(files, console); }

std::string fixedField(double value, int width, int decimals) { return engine::fmt::F(value, width, decimals); }

}  // namespace velto
