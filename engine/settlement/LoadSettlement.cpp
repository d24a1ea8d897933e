// The load-settlement analysis of the pile head: the pile is cut into elements of equal length,
// and for nine assumed tip movements each element's movement is found by fixed-point iteration
// from the tip up, through the t-z curves on the shaft and the Q-w curve at the tip. Working
// units: English lb, in, lb/in^2; S.I. kN, m, kPa.

#include <cmath>
#include <string>

#include "core/Engine.h"
#include "core/FortranFormat.h"
#include "core/InputError.h"
#include "core/StarFrame.h"
#include "velto/RunMessages.h"

namespace velto::engine {
namespace {

constexpr float TIP_MOVEMENTS_IN[TIPMOVES] = {0.0001f, 0.001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.5f, 1.0f, 2.0f};
constexpr int MAXITERATIONS = 1000;  // per element; the last value is kept when reached

// The value of a curve (points 1..count) at `x`: linear between points, flat beyond the last
// point and at the first point's value before it.
template <typename Array>
double curveValueAt(const Array& xs, const Array& ys, int count, double x) {
  if (x <= xs[1]) return ys[1];
  for (int k = 2; k <= count; ++k) {
    if (x == xs[k]) return ys[k];
    if (x < xs[k]) return ys[k - 1] + (ys[k] - ys[k - 1]) / (xs[k] - xs[k - 1]) * (x - xs[k - 1]);
  }
  return ys[count];
}

}  // namespace

void Engine::runLoadSettlement() {
  SETTLEMENT();
  if (S.NTZDEPTH > 0)
    TZVERIFY();
  else if (S.ITZPRINT == 1)
    plot.line(fmt::I(0, 12));  // the front end expects the block
}

void Engine::SETTLEMENT() {
  const std::string notes[] = {"NOTES:", "- AN ASTERISK IS PLACED IN THE END-BEARING COLUMN",
                               "  IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION",
                               "  OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE."};
  report.line("");
  report.line("");
  for (const std::string& note : notes) report.line(fmt::X(12) + note);
  report.line("");
  if (S.ILOAD == 1) {
    report.line("");
    report.line(fmt::X(12) + "- A NEGATIVE SELF-WEIGHT VALUE IS DUE TO THE");
    report.line(fmt::X(12) + "  BOUYANCY EFFECT.");
    report.line("");
  }
  writeResultPartHeading(report, "* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *",
                         "* CURVES FOR AXIAL LOADING                      *");

  LOADTRANSFER();

  const bool english = S.IUNIT == 1;
  report.line("");
  report.line("");
  report.line("");
  report.line(fmt::X(22) + "LOAD VERSUS SETTLEMENT CURVE");
  report.line(fmt::X(22) + std::string(28, '*'));
  report.line("");
  report.line("");
  report.line("");
  report.line(fmt::X(8) + "TOP  LOAD     TOP MOVEMENT       TIP  LOAD " + fmt::X(5) + "TIP MOVEMENT");
  const char* force = english ? "KIP" : "KN.";
  const char* movement = english ? "IN." : "M. ";
  report.line(fmt::X(11) + force + fmt::X(13) + movement + fmt::X(14) + force + fmt::X(12) + movement);
  for (int i = 1; i <= TIPMOVES; ++i) report.line(loadSettlementLine(i));
  for (int i = 1; i <= TIPMOVES; ++i)
    plotLine(loadSettlementLine(i), {"TOP LOAD", "TOP MOVEMENT", "TIP LOAD", "TIP MOVEMENT"},
             " OF THE LOAD-SETTLEMENT CURVE");
}

std::string Engine::loadSettlementLine(int i) const {
  const SettlementState& T = S.SETL;
  const double toOutputLoad = S.IUNIT == 1 ? 1000.0 : 1.0;
  return fmt::E(T.TOPLOAD[i] / toOutputLoad, 17, 4) + fmt::E(T.TOPMOVE[i], 16, 4) +
         fmt::E(T.TIPLOAD[i] / toOutputLoad, 16, 4) + fmt::E(T.TIPMOVE[i], 16, 4);
}

void Engine::LOADTRANSFER() {
  SettlementState& T = S.SETL;
  const bool english = S.IUNIT == 1;
  const double toWorking = english ? 12.0 : 1.0;
  T.LHEAD = (S.PSL + S.EMBED) * toWorking;
  TZCURVES();
  buildStiffnessTable();
  QWCURVE();
  T.TOLMOVE = double(0.0001f);
  for (int i = 1; i <= TIPMOVES; ++i) {
    const double movement_in = double(TIP_MOVEMENTS_IN[i - 1]);
    T.TIPMOVE[i] = english ? movement_in : movement_in / double(39.37f);
  }
  T.NELEM = S.NROWS;
  T.HELEM = T.LHEAD / T.NELEM;
  for (int i = 1; i <= TIPMOVES; ++i) sweepFromTip(i);
}

void Engine::buildStiffnessTable() {
  SettlementState& T = S.SETL;
  const bool english = S.IUNIT == 1;
  if (S.ISECT < 2) {
    // Uniform pile: the section area, replaced by the tip area, replaced by the stiffness area.
    double area = double(3.1416f) / 4.0 * (S.ODTZ * S.ODTZ - S.IDTZ * S.IDTZ);
    if (S.TIPAREAW > double(0.00001f)) area = S.TIPAREAW * (english ? 144.0 : 1.0);
    if (S.AREAK > double(0.00001f)) area = S.AREAK;
    T.NSECAE = 2;
    T.ZSECAE[1] = 0.0;
    T.ZSECAE[2] = T.LHEAD;
    T.AESECT[1] = T.AESECT[2] = area * S.EMOD;
  } else {
    T.NSECAE = S.NSECT;
    for (int i = 1; i <= S.NSECT; ++i) {
      T.ZSECAE[i] = S.SECDIST[i] * (english ? 12.0 : 1.0);
      T.AESECT[i] = S.SECAREA[i] * S.EMOD;
    }
  }
  if (T.NSECAE < 1) throw RunStop(std::string(message::noAreaRows));
}

double Engine::axialStiffnessAt(double depth) const {
  const SettlementState& T = S.SETL;
  if (T.NSECAE == 1) return T.AESECT[1];
  int j = 2;
  while (j <= T.NSECAE && T.ZSECAE[j] < depth) ++j;
  if (j > T.NSECAE) return T.AESECT[T.NSECAE];  // below the last row its stiffness holds
  return T.AESECT[j - 1] +
         (T.AESECT[j] - T.AESECT[j - 1]) * (depth - T.ZSECAE[j - 1]) / (T.ZSECAE[j] - T.ZSECAE[j - 1]);
}

CurveBracket Engine::curvesAround(double depth) const {
  const SettlementState& T = S.SETL;
  CurveBracket bracket;
  // No side load above the zero-friction length, measured from the pile head.
  if (depth < S.ZFL * (S.IUNIT == 1 ? 12.0 : 1.0) || T.NCURVE < 1) return bracket;
  bracket.acting = true;
  int j = 1;
  while (j <= T.NCURVE && T.ZCURVE[j] < depth) ++j;
  if (j > T.NCURVE) j = T.NCURVE;     // below the deepest curve: it alone
  bracket.upper = bracket.lower = j;  // on a curve, or above the first one
  if (T.ZCURVE[j] > depth && j > 1) {
    bracket.upper = j - 1;
    bracket.offset = depth - T.ZCURVE[j - 1];
    bracket.span = T.ZCURVE[j] - T.ZCURVE[j - 1];
  }
  return bracket;
}

double Engine::unitLoadTransfer(const CurveBracket& curves, double movement) const {
  const SettlementState& T = S.SETL;
  if (!curves.acting) return 0.0;
  auto onCurve = [&](int j) { return curveValueAt(T.TZZ[j], T.TZT[j], T.NPTC[j], movement); };
  const double upper = onCurve(curves.upper);
  if (curves.lower == curves.upper) return upper;
  return upper + (onCurve(curves.lower) - upper) / curves.span * curves.offset;
}

// The tip load at a tip movement: linear on the segment ending at the first point of the Q-w
// curve at or beyond the movement (also when the movement is that point's own), flat beyond the
// last point.
double Engine::tipLoadAt(double movement) const {
  const SettlementState& T = S.SETL;
  const auto& load = T.QWLOAD;
  const auto& move = T.QWMOVE;
  for (int k = 2; k <= CURVEPOINTS; ++k)
    if (move[k] >= movement)
      return load[k - 1] + (load[k] - load[k - 1]) * (movement - move[k - 1]) / (move[k] - move[k - 1]);
  return load[CURVEPOINTS];
}

void Engine::sweepFromTip(int i) {
  SettlementState& T = S.SETL;
  const bool english = S.IUNIT == 1;
  double bottomLoad = tipLoadAt(T.TIPMOVE[i]);
  double bottomMove = T.TIPMOVE[i];
  T.TIPLOAD[i] = bottomLoad;
  double guess = bottomMove;
  std::string row;  // one buffer for the plot rows of all elements
  for (int s = 1; s <= T.NELEM; ++s) {
    const double depth = T.LHEAD - (s - 0.5) * T.HELEM;
    const double stiffness = axialStiffnessAt(depth);
    const CurveBracket curves = curvesAround(depth);
    if (!(stiffness > 0.0))
      throw RunStop(std::string(message::stiffnessNotPositive) + fmt::F(depth / (english ? 12.0 : 1.0), 10, 2) +
                    (english ? " FT." : " M.") + std::string(message::belowPileHead));
    double topLoad = bottomLoad, averageLoad = bottomLoad, topMove = bottomMove, midMove = bottomMove;
    for (int iteration = 1;; ++iteration) {
      // Load passed to the soil along the element: t x perimeter (pi x OD) x element length.
      const double transfer = unitLoadTransfer(curves, guess) * double(3.1416f) * S.ODTZ * T.HELEM;
      topLoad = bottomLoad + transfer;
      averageLoad = bottomLoad + transfer / 2.0;
      // Top: the bottom movement plus the shortening of the element under its average load;
      // mid-depth: the shortening of the lower half under the lower half's average load.
      topMove = bottomMove + T.HELEM * averageLoad / stiffness;
      midMove = bottomMove + (T.HELEM / 2.0) * ((bottomLoad + (bottomLoad + topLoad) / 2.0) / 2.0) / stiffness;
      const bool converged = std::fabs(midMove - guess) <= T.TOLMOVE;
      guess = midMove;
      if (converged) break;
      if (iteration == MAXITERATIONS) {
        warnIterationCap(depth, T.TIPMOVE[i]);
        break;
      }
    }
    const double toOutputLength = english ? 12.0 : 1.0;
    const double toOutputLoad = english ? 1000.0 : 1.0;
    row.clear();
    const RecordedElement element{depth / toOutputLength, averageLoad / toOutputLoad, midMove};
    record.loadDistribution.push_back(element);
    for (double value : {element.depth, element.load, element.movement}) {
      fmt::appendX(row, 3);
      fmt::appendE(row, value, 10, 3);
    }
    plotLine(row, {"DEPTH", "AXIAL LOAD", "MOVEMENT"}, " OF THE LOAD DISTRIBUTION");
    bottomLoad = topLoad;
    bottomMove = topMove;
    guess = topMove;
  }
  T.TOPLOAD[i] = bottomLoad;
  T.TOPMOVE[i] = bottomMove;
}

void Engine::warnIterationCap(double depth, double tipMovement) {
  if (S.SETL.ITERWARNED) return;
  S.SETL.ITERWARNED = true;
  const bool english = S.IUNIT == 1;
  reportWarning({fmt::X(10) + "WARNING - ELEMENT MOVEMENT NOT CONVERGED IN " + std::to_string(MAXITERATIONS) +
                 " ITERATIONS AT " + fmt::F(depth / (english ? 12.0 : 1.0), 8, 2) + (english ? " FT." : " M. ") +
                 " FOR TIP MOVEMENT " + fmt::E(tipMovement, 10, 3) + (english ? " IN." : " M.") +
                 "; LAST VALUE KEPT."});
}

}  // namespace velto::engine
