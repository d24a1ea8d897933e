// Cone resistance at a depth from the CPT record, and the cone resistance of an increment from
// the soil data, the CPT record or the blow count.

#include "core/Engine.h"

namespace velto::engine {

// Cone resistance at `depth` (ksf / kPa as the CPT data file holds it), interpolated between the
// CPT points and held constant above the first and below the last. Without CPT points the
// previous result stands (0 at the start of a run).
double Engine::CPTQC(double depth) {
  if (S.NCPT < 1) return S.CPTLAST;
  const auto& z = S.CPTZ;
  const auto& q = S.CPTQ;
  if (depth <= z[1]) {
    S.CPTLAST = q[1];
    return S.CPTLAST;
  }
  S.CPTLAST = q[S.NCPT];
  for (int m = 2; m <= S.NCPT; ++m)
    if (depth <= z[m]) {
      S.CPTLAST = q[m] - (q[m] - q[m - 1]) * (z[m] - depth) / (z[m] - z[m - 1]);
      break;
    }
  return S.CPTLAST;
}

// Cone resistance of increment i (ksf / kPa): the soil data's Qc, else the CPT record at the top of
// the increment, else 2.8 N pa from the blow count. The top of increment i is the depth
// (i - 1) x DZ, also for the increments below the pile tip that the three-diameter average of the
// end bearing reaches (the penetration nodes stop at the tip). The atmospheric pressure pa differs
// between the skin-friction routines (100/47.88 ksf) and the end-bearing and annulus steps
// (2.1168 ksf); S.I. runs use 100 kPa in both.
double Engine::QCINC(int i, ConeStep step) {
  const bool english = S.IUNIT == 1;
  const SoilValues& increment = S.SOILI[i];
  if (increment[soil::QC] >= 1e-5) return english ? increment[soil::QC] / 1000.0 : increment[soil::QC];
  if (S.NCPT > 0) return CPTQC(S.ZPEN[i]);
  const double pa = !english ? 100.0 : (step == ConeStep::skinFriction ? double(2.0885546f) : double(2.1168f));
  return double(2.8f) * increment[soil::YSR] * pa;
}

}  // namespace velto::engine
