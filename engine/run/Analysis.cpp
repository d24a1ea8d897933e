// The engine's public run function: fills the file names in, runs the engine and reads the
// status, the stop reason and the capacities at the pile tip out of the run state.

#include "velto/Analysis.h"

#include "core/Engine.h"
#include "core/FortranFormat.h"

namespace velto {
namespace {

engine::RunNames namesOf(const RunFiles& files) {
  engine::RunNames names;
  names.VERSION = files.version;
  names.BANNER1 = files.bannerText1;
  names.BANNER2 = files.bannerText2;
  names.BANNERNO = files.bannerNumber;
  names.INFILE = files.dataFile;
  names.OUTFILE = files.reportFile;
  names.PLOTFILE = files.plotFile;
  names.CPTFILE = files.cptFile;
  return names;
}

// Skin friction, tip value and ultimate capacity at the deepest node of every method whose rows
// hold results of the run, in the order of the report's capacity tables.
std::vector<TipCapacity> tipCapacities(const engine::RunState& S) {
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

}  // namespace

Analysis::Analysis() : engine_(std::make_unique<engine::Engine>()) {}

Analysis::~Analysis() = default;

AnalysisResult Analysis::run(const RunFiles& files, std::ostream* console) {
  engine_->console = console;
  engine_->presetNames = namesOf(files);
  AnalysisResult result;
  result.status = engine_->run();
  result.stopReason = engine_->stopReason;
  const engine::RunState& S = engine_->S;
  result.english = S.IUNIT == 1;
  result.tension = S.ILOAD == 1;
  result.tipPenetration = S.NPEN * S.DZ;
  result.methods = tipCapacities(S);
  return result;
}

AnalysisResult runAnalysis(const RunFiles& files, std::ostream* console) { return Analysis().run(files, console); }

std::string fixedField(double value, int width, int decimals) { return engine::fmt::F(value, width, decimals); }

}  // namespace velto
