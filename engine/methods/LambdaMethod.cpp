// Revised Lambda method for driven piles (after Kraft, Focht and Amerasinghe, 1981): the total
// side capacity at a penetration L is
//     Qs = lambda x (mean effective stress + 2 x mean strength) x perimeter x L,
// with the means taken over the embedded length, the strength being Su for clay and silt and
// Ko x sigma'v x tan(phi) for sand, and lambda depending on the relative compressibility
//     Pi = pi x OD x L^2 x mean strength / (EMOD x section area x reference displacement)
// and on the ratio mean strength / mean stress. Units: English ft, ksf, kips, OD in in, EMOD in
// lb/in^2, area in in^2, reference displacement 0.1 in; S.I. m, kPa, kN, OD in mm, EMOD in kPa,
// area in mm^2, reference displacement 2.54 mm. Under tension every node total is TENSFAC times
// the compression total. The unit end bearing is the API RP 2A rule of the common capacity steps.

#include "methods/LambdaMethod.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/MethodConstants.h"
#include "core/Engine.h"

namespace velto::engine {

namespace lambda {

double coefficient(double relativeCompressibility, double meanStrength, double meanStress) {
  if (relativeCompressibility == 0.0) return 0.0;
  const bool stiffSoil = meanStress == 0.0 ? meanStrength > 0.0 : meanStrength / meanStress >= double(0.4f);
  const double value = stiffSoil ? double(0.232f) - double(0.032f) * std::log(relativeCompressibility)
                                 : double(0.178f) - double(0.016f) * std::log(relativeCompressibility);
  return value < LAMBDA_FLOOR ? LAMBDA_FLOOR : value;
}

}  // namespace lambda

// Fills the Revised Lambda side capacities and unit frictions at the penetration nodes 1..NPEN+1
// from the increment table (stresses, strengths, FMAX, RFSIDE and the thicknesses DZINC).
void LAMBDAMETHOD(Engine& engine) {
  RunState& S = engine.S;
  using namespace soil;
  const bool english = S.IUNIT == 1;
  const double diameterToLength = constants::diameterPerLength(english);

  // Strength value of each increment and its stress and strength integrals over the increment.
  OneBased<double, MAXINCROWS> strength{};
  OneBased<double, MAXINCROWS> stressIntegral{};
  OneBased<double, MAXINCROWS> strengthIntegral{};
  for (int i = 1; i <= S.NINC; ++i) {
    SoilValues& increment = S.SOILI[i];
    // Order dependency: a missing Ko becomes 1 in the increment table itself, so the plug
    // friction of the Revised Lambda capacity sequence that follows in this pass reads 1; the
    // next pass rebuilds the table.
    if (increment[KO] == 0.0) increment[KO] = 1.0;
    const double meanStress = (S.SIGVTOP[i] + S.SIGVBOT[i]) / 2.0;
    const double frictionAngle = increment[PHI] / constants::DEGREES_PER_RADIAN;
    strength[i] =
        increment[SOILTYPE] - 1.0 > 0.0 ? increment[SU] : increment[KO] * meanStress * std::tan(frictionAngle);
  }
  // No strength value inside the zero-friction length: every increment whose bottom lies at or
  // above ZFL (the stresses there still count).
  for (int i = 1; i <= S.NINC; ++i) {
    const double bottom = S.ZBOT[i];
    if (std::abs(S.ZFL - bottom) <= 1e-6) {
      strength[i] = 0.0;
      break;
    }
    if (S.ZFL - bottom <= 1e-6) break;
    strength[i] = 0.0;
  }
  for (int i = 1; i <= S.NINC; ++i) {
    stressIntegral[i] = (S.SIGVTOP[i] + S.SIGVBOT[i]) / 2.0 * S.DZINC[i];
    strengthIntegral[i] = strength[i] * S.DZINC[i];
  }

  // Axial stiffness times the reference displacement: lb x in, or kPa x mm^3.
  const double sectionArea = S.TIPAREAW > 1e-4 ? S.TIPAREAW * constants::areaPerSquareLength(english)
                                               : constants::PI / 4.0 * (S.ODW * S.ODW - S.EIDW * S.EIDW);
  const double stiffness = S.EMOD * sectionArea * (english ? double(0.1f) : double(2.54f));
  const double compressibilityUnit = english ? 1000.0 : 1e6;  // ksf to lb/ft^2, or m^2 to mm^2
  const double perimeter = constants::PI * S.ODW / diameterToLength;
  const double nodeForce = perimeter * S.DZ;  // force of a unit friction over one increment

  auto& sideCapacity = S.CAP.QSIDETZ[imeth::LAMBDA];  // QSLAM, the lambda side capacity at each node
  NodeRow& unitFriction = S.CAP.FNODE;                // FLAM, the node unit friction
  // The compression totals and frictions of the node above. Under tension the stored node values
  // are TENSFAC times these, and the next node is still measured against the compression chain:
  // measuring it against the reduced total would apply TENSFAC again at every node wherever a
  // friction limit holds the chain back, and the side capacity would shrink towards the force of
  // a single increment.
  double compressionTotalAbove = 0.0;
  double compressionFrictionAbove = 0.0;
  int j = 1;                   // increment holding the tip
  double stressAbove = 0.0;    // stress integral of the increments above j
  double strengthAbove = 0.0;  // strength integral of the increments above j
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    const double L = S.ZPEN[k];
    while (j < S.NINC && L - S.ZBOT[j] > 1e-6) {
      stressAbove += stressIntegral[j];
      strengthAbove += strengthIntegral[j];
      ++j;
    }
    const double inIncrement = L - S.ZTOP[j];
    const double tipStress = S.SIGVTOP[j] + (S.SIGVBOT[j] - S.SIGVTOP[j]) * inIncrement / S.DZINC[j];
    double meanStress = (S.SIGVTOP[j] + tipStress) / 2.0;
    double meanStrength = strength[j];
    if (j > 1) {
      meanStress = (stressAbove + (S.SIGVTOP[j] + tipStress) / 2.0 * inIncrement) / L;
      meanStrength = (strengthAbove + strength[j] * inIncrement) / L;
    }
    // A zero numerator gives Pi = 0 even for a zero stiffness, so no 0/0 reaches the results.
    const double compressibilityNumerator = constants::PI * S.ODW * L * L * meanStrength * compressibilityUnit;
    const double relativeCompressibility = compressibilityNumerator == 0.0 ? 0.0 : compressibilityNumerator / stiffness;
    const double lambdaValue = lambda::coefficient(relativeCompressibility, meanStrength, meanStress);
    const double lambdaTotal = (2.0 * meanStrength + meanStress) * lambdaValue * perimeter * L;

    // Node friction: the increase of the lambda total over the total of the node above.
    double friction = (lambdaTotal - compressionTotalAbove) / perimeter / S.DZ;
    if (friction < 1e-7) friction = compressionFrictionAbove;
    // The maximum of the increment below each node; a tip node at the bottom of the increment
    // table takes the deepest increment's.
    const double limit = S.SOILI[incrementBelowNode(k, S.NINC)][FMAX];
    const double forceLimit = (S.SOILI[incrementBelowNode(k - 1, S.NINC)][FMAX] + limit) / 2.0 * nodeForce;
    if (friction > limit) friction = limit;
    if (friction * nodeForce - forceLimit > 1e-6) friction = forceLimit / nodeForce;
    double total = compressionTotalAbove + friction * nodeForce;
    compressionTotalAbove = total;
    compressionFrictionAbove = friction;
    if (S.ILOAD == 1) {
      const double totalAbove = k > 1 ? sideCapacity[k - 1] : 0.0;
      total *= S.TENSFAC;
      friction = (total - totalAbove) / perimeter / S.DZ;
      if (friction < 1e-7) friction = k > 1 ? unitFriction[k - 1] : 0.0;
    }
    sideCapacity[k] = total;
    unitFriction[k] = friction;
    S.CAP.FNODELIM[k] = friction;
  }

  // Side factors on the increases; the printed side capacity always carries them, the load
  // transfer only with IREDUCE = 1.
  NodeRow& printedSide = S.CAP.QSIDE;
  double factored = 0.0;
  for (int k = 1; k <= S.NPEN + 1; ++k) {
    const double increase = sideCapacity[k] - (k > 1 ? sideCapacity[k - 1] : 0.0);
    factored += increase * S.SOILI[incrementBelowNode(k, S.NINC)][RFSIDE];
    printedSide[k] = factored;
  }
  if (S.IREDUCE == 1)
    for (int k = 1; k <= S.NPEN + 1; ++k) sideCapacity[k] = printedSide[k];
}

}  // namespace velto::engine
