#pragma once
// An engine whose soil points, penetration nodes and load-transfer input are set directly, with
// its report and plot data file open in a folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Engine.h"
#include "core/InputError.h"

namespace velto::engine::test {

class LoadTransferState : public ::testing::Test {
 protected:
  LoadTransferState() : engine(std::make_unique<Engine>()), S(engine->S) {
    folder_ = scratchFolder("settlement-test");
    engine->report.open(folder_ / "report.vt7o");
    engine->plot.open(folder_ / "plot.vt7p");
    S.IUNIT = 1;
    S.ITZMETH = 4;
    S.EMOD = 29000000.0;
  }
  ~LoadTransferState() override {
    engine->report.close();
    engine->plot.close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Adds a layer: a top and a bottom soil point of one type and friction angle.
  void addLayer(double top, double bottom, double soilType, double phiTop = 0.0, double phiBottom = 0.0) {
    for (auto [depth, phi] : {std::pair{top, phiTop}, std::pair{bottom, phiBottom}}) {
      SoilValues& point = S.SOILW[++S.NSOIL];
      point[soil::DEPTH] = depth;
      point[soil::SOILTYPE] = soilType;
      point[soil::PHI] = phi;
    }
  }

  // Penetration nodes every dz from the ground with the given cumulative skin friction (and
  // end bearing, default zero) of the load-transfer method; the embedded length ends at the
  // last node.
  void setNodes(double dz, const std::vector<double>& skin, const std::vector<double>& end = {}) {
    S.DZ = dz;
    S.NPEN = static_cast<int32_t>(skin.size()) - 1;
    S.EMBED = S.NPEN * dz;
    for (int k = 1; k <= S.NPEN + 1; ++k) {
      S.ZPEN[k] = (k - 1) * dz;
      S.SETL.SKINPEN[k] = skin[static_cast<size_t>(k - 1)];
      S.SETL.ENDPEN[k] = k <= static_cast<int>(end.size()) ? end[static_cast<size_t>(k - 1)] : 0.0;
    }
  }

  std::vector<std::string> reportLines() {
    engine->report.close();
    return splitLines(readFile(folder_ / "report.vt7o"));
  }
  std::vector<std::string> plotLines() {
    engine->plot.close();
    return splitLines(readFile(folder_ / "plot.vt7p"));
  }

  std::unique_ptr<Engine> engine;
  RunState& S;

 private:
  std::filesystem::path folder_;
};

}  // namespace velto::engine::test
