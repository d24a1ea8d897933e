#pragma once
// A pile in a layered soil profile set directly in the run state, as the data-file reader and
// the driver leave it before the capacity methods: increments, stresses and penetration nodes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "EngineFixture.h"
#include "core/Engine.h"

namespace velto::engine::test {

class LayeredProfile : public ::testing::Test {
 protected:
  LayeredProfile() : engine(std::make_unique<Engine>()), S(engine->S) { reset(1); }

  // A cleared run state in unit system `unit` (1 English, 2 S.I.) with a closed-ended steel
  // pipe of 12 in (D = 1 ft) or 304.8 mm, DZ 1 ft or 1 m, no stick-up.
  void reset(int unit) {
    static const RunState cleared{};
    S = cleared;
    S.IUNIT = unit;
    S.DZ = 1.0;
    S.TENSFAC = 1.0;
    S.ODW = unit == 1 ? 12.0 : 304.8;
    S.IPILE = 1;
    S.ICLOSED = 1;
    S.NPRINT = 1;
  }

  // A layer: its top and bottom points with the same values except the depth. Unlimited FMAX
  // and QMAX unless given; factors 1.
  void addLayer(double top, double bottom, double soilType,
                std::initializer_list<std::pair<soil::Column, double>> given = {}) {
    SoilValues values{};
    values[soil::SOILTYPE] = soilType;
    values[soil::GAMMA] = S.IUNIT == 1 ? 120.0 : 18.0;
    values[soil::KO] = 1.0;
    values[soil::FMAX] = NOLIMIT;
    values[soil::QMAX] = NOLIMIT;
    values[soil::RFSIDE] = 1.0;
    values[soil::RFTIP] = 1.0;
    for (const auto& [column, value] : given) values[column] = value;
    test::addSoilLayer(S, top, bottom, values);
  }

  // Builds increments and stresses and the penetration nodes down to the embedded length.
  void build(double embeddedLength) {
    S.EMBED = embeddedLength;
    if (S.ESLW < 1e-5) {
      S.ESLW = S.EMBED - 1e-7;
      S.EIDW = S.IDW;
    }
    test::buildIncrements(*engine);
    S.NPEN = static_cast<int32_t>(S.EMBED / S.DZ + 1e-6);
  }

  const EndValues& at(const IncrementPairs& table, int i) const { return table[i]; }

  std::unique_ptr<Engine> engine;
  RunState& S;
};

}  // namespace velto::engine::test
