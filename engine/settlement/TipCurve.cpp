// The tip load-movement (Q-w) curve from the end bearing at the pile tip, in working units
// (English lb and in, S.I. kN and m), and its table in the report.

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/FortranFormat.h"

namespace velto::engine {
namespace {

// Points 2..10 of the tip curve of every method except USACE: movement as a fraction of the
// pile diameter and load as a fraction of the maximum tip load.
constexpr float DIAMETER_W[9] = {0.0005f, 0.001f, 0.002f, 0.013f, 0.042f, 0.073f, 0.1f, 0.15f, 0.2f};
constexpr float DIAMETER_Q[9] = {0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f, 1.0f, 1.0f};
// Movements (in) of points 2..10 of the USACE tip curves.
constexpr float USACE_W[9] = {0.0001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f, 2.0f};

}  // namespace

int Engine::tipSoilType() const {
  // The soil type of the first point at or below the tip, or of the deepest point.
  for (int p = 1; p <= S.NSOIL; ++p)
    if (S.SOILW[p][soil::DEPTH] >= S.EMBED) return soilTypeCode(S.SOILW[p][soil::SOILTYPE]);
  return soilTypeCode(S.SOILW[S.NSOIL][soil::SOILTYPE]);
}

void Engine::QWCURVE() {
  SettlementState& T = S.SETL;
  const bool english = S.IUNIT == 1;
  // Under tension the tip value is the self weight, negative when buoyancy exceeds it; a tip
  // curve with a negative maximum would push the pile, so it is held at zero.
  T.QTIPMAX = std::max(0.0, T.ENDPEN[S.NPEN + 1] * (english ? 1000.0 : 1.0));
  T.QWLOAD[1] = 0.0;
  T.QWMOVE[1] = 0.0;
  if (S.ITZMETH != methodCode(imeth::USACE)) {
    for (int k = 2; k <= CURVEPOINTS; ++k) {
      T.QWMOVE[k] = double(DIAMETER_W[k - 2]) * S.ODTZ;
      T.QWLOAD[k] = double(DIAMETER_Q[k - 2]) * T.QTIPMAX;
    }
  } else {
    const int soilType = tipSoilType();
    for (int k = 2; k <= CURVEPOINTS; ++k) {
      const double w = english ? double(USACE_W[k - 2]) : double(USACE_W[k - 2]) / double(39.37f);
      double ratio;
      if (soilType == 1 || soilType == 3) {
        // Sand and silt: Q / Qmax = (w / wc)^n with wc = 5 % of the diameter, not limited.
        const double phi = T.NCURVE > 0 ? T.PHICURVE[T.NCURVE] : 0.0;
        const double exponent = phi <= 31.0 ? 0.5 : phi <= 38.0 ? double(0.333f) : 0.25;
        ratio = std::pow(w / (double(0.05f) * S.ODTZ), exponent);
      } else {
        // Clay: Q / Qmax = 0.5 sqrt(w / (2 x 0.005 D)), reaching the maximum at w = 4 % of D.
        ratio = std::min(1.0, 0.5 * std::sqrt(w / (2.0 * double(0.005f) * S.ODTZ)));
      }
      T.QWMOVE[k] = w;
      T.QWLOAD[k] = ratio * T.QTIPMAX;
    }
  }

  report.line("");
  report.line("");
  report.line("");
  report.line(fmt::X(8) + "TIP   LOAD" + fmt::X(8) + "TIP MOVEMENT");
  report.line(fmt::X(12) + (english ? "KIP" : "KN.") + fmt::X(15) + (english ? "IN." : "M. "));
  report.line("");
  const double toReportLoad = english ? 1000.0 : 1.0;
  for (int k = 1; k <= CURVEPOINTS; ++k)
    report.line(fmt::E(T.QWLOAD[k] / toReportLoad, 18, 4) + fmt::E(T.QWMOVE[k], 19, 4));
}

}  // namespace velto::engine
