// The t-z curves at the user's print depths, built with the rules of the load-settlement curves,
// for checking them against the user's own load-transfer data.

#include <string>

#include "core/Engine.h"
#include "core/FortranFormat.h"
#include "core/StarFrame.h"

namespace velto::engine {
namespace {

constexpr double MINLAYER = double(0.11f);  // ft / m: the layer of a depth is at least this thick

}  // namespace

void Engine::TZVERIFY() {
  writeResultPartHeading(report, "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *",
                         "* (t-z) CURVES FOR VERIFICATION                 *");
  TZATDEPTHS();
}

void Engine::TZATDEPTHS() {
  SettlementState& T = S.SETL;
  const double toWorking = S.IUNIT == 1 ? 12.0 : 1.0;
  const double deepestSoil = S.SOILW[S.NSOIL][soil::DEPTH];
  T.NCURVE = S.NTZDEPTH;
  int inSoil = 0;
  for (int k = 1; k <= S.NTZDEPTH; ++k) {
    const double depth = S.TZDEPTH[k];
    T.INSOIL[k] = 0;
    if (depth < 0.0 || depth > deepestSoil) continue;
    // The layer is the first one of at least 0.11 whose bottom is at or below the depth, so a
    // depth on a layer boundary belongs to the layer above. A depth with no such layer (only
    // thinner layers below it) has no soil type and is treated as outside the profile.
    int m = 1;
    while (m < S.NSOIL &&
           !(S.SOILW[m + 1][soil::DEPTH] - S.SOILW[m][soil::DEPTH] >= MINLAYER && depth <= S.SOILW[m + 1][soil::DEPTH]))
      ++m;
    if (m >= S.NSOIL) continue;
    const SoilValues& top = S.SOILW[m];
    const SoilValues& bottom = S.SOILW[m + 1];
    T.INSOIL[k] = 1;
    ++inSoil;
    T.CURVETYPE[k] = top[soil::SOILTYPE] == 1.0 && bottom[soil::SOILTYPE] == 1.0 ? 1 : 2;
    T.PHICURVE[k] = top[soil::PHI] + (bottom[soil::PHI] - top[soil::PHI]) * (depth - top[soil::DEPTH]) /
                                         (bottom[soil::DEPTH] - top[soil::DEPTH]);
    T.TMAXC[k] = UNITSIDE(depth * toWorking);
    T.CURVENO[k] = k;
    T.NPTC[k] = CURVEPOINTS;
    if (T.CURVETYPE[k] == 1)
      TZSAND(k);
    else
      TZCLAY(k);
  }

  // Report: every depth in input order, the curve or why it is missing.
  writeTzTableHeading();
  for (int k = 1; k <= S.NTZDEPTH; ++k) {
    if (T.INSOIL[k] == 1) {
      writeTzCurve(report, k, S.TZDEPTH[k]);
      recordCurve(record.curvesAtDepths, k, S.TZDEPTH[k]);
    } else {
      report.line(fmt::X(8) + fmt::I(k, 5) + fmt::I(CURVEPOINTS, 11) + fmt::E(S.TZDEPTH[k], 16, 4));
      report.line(fmt::X(15) + "CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
    }
  }
  // Plot data file: the curves inside the soil only, with their count first.
  plot.line(fmt::I(inSoil, 12));
  for (int k = 1; k <= S.NTZDEPTH; ++k)
    if (T.INSOIL[k] == 1) writeTzCurve(plot, k, S.TZDEPTH[k]);
}

}  // namespace velto::engine
