// The t-z curves along the shaft: where they are placed, the maximum unit side load transfer of
// each curve from the load-transfer method's cumulative skin friction, and the normalised sand
// and clay curve shapes. Working units: English lb, in, lb/in^2; S.I. kN, m, kPa.

#include <string>

#include "core/Engine.h"
#include "core/FortranFormat.h"
#include "core/InputError.h"

namespace velto::engine {
namespace {

constexpr double INCHES_PER_METRE = double(39.37f);
constexpr double PSF_PER_KPA = double(20.89f);   // lb/ft^2 per kPa, as the USACE sand curve uses it
constexpr double MINLAYER = double(0.11f);       // ft / m: thinner layers get no t-z curves
constexpr double NOSTICKUP = double(0.000001f);  // ft / m: a smaller stick-up counts as none
constexpr double DEPTH_TOLERANCE = 1e-6;         // ft / m: depths closer than this are one depth

// Movements (in) and t / TMAXC of points 2..10 of the normalised curves.
constexpr float SAND_USACE_Z[9] = {0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.16f, 0.5f, 10.0f};
constexpr float SAND_LINEAR_Z[9] = {0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.09f, 0.10f, 0.5f, 2.0f};
constexpr float SAND_LINEAR_T[9] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f};
constexpr float CLAY_USACE_Z[9] = {0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.16f, 0.5f, 10.0f};
constexpr float CLAY_USACE_T[9] = {0.18f, 0.38f, 0.79f, 0.97f, 1.0f, 0.97f, 0.93f, 0.93f, 0.93f};
// Clay curve of the other methods: movement as a fraction of the pile diameter.
constexpr float CLAY_DIAMETER_Z[9] = {0.0016f, 0.0031f, 0.0057f, 0.008f, 0.01f, 0.02f, 0.03f, 0.05f, 0.2f};
constexpr float CLAY_DIAMETER_T[9] = {0.3f, 0.5f, 0.75f, 0.9f, 1.0f, 0.9f, 0.9f, 0.9f, 0.9f};

}  // namespace

double Engine::usaceSandStiffness(double phi) {
  // Initial stiffness of the USACE hyperbolic sand curve (lb/ft^2 per in) from the friction
  // angle: plateaus of 6000, 10000, 14000 and 18000 joined by ramps of slope 1333.3 per degree.
  const double slope = double(1333.3f);
  if (phi <= 28.0) return 6000.0;
  if (phi <= 31.0) return 6000.0 + slope * (phi - 28.0);
  if (phi <= 32.0) return 10000.0;
  if (phi <= 34.0) return 10000.0 + slope * (phi - 32.0);
  if (phi <= 35.0) return 14000.0;
  if (phi <= 38.0) return 14000.0 + slope * (phi - 35.0);
  return 18000.0;
}

int Engine::countLoadTransferCurves() const {
  int count = S.PSL > NOSTICKUP ? 3 : 0;
  for (int m = 1; m < S.NSOIL; ++m)
    if (S.SOILW[m + 1][soil::DEPTH] - S.SOILW[m][soil::DEPTH] >= MINLAYER) count += 3;
  return count;
}

void Engine::TZCURVES() {
  SettlementState& T = S.SETL;
  const bool english = S.IUNIT == 1;
  const double toWorking = english ? 12.0 : 1.0;  // ft to in, or m stays m
  const bool stickUp = S.PSL > NOSTICKUP;
  const int needed = countLoadTransferCurves();
  if (needed > MAXCURVE)
    throw RunStop(std::string(message::curvesNeeded) + std::to_string(needed) + std::string(message::curvesNeededEnd) +
                  std::string(message::engineHoldsAtMost) + std::to_string(MAXCURVE) + ".");

  T.NCURVE = 0;
  auto addCurve = [&](double depthBelowHead, int type, double phi) {
    const int j = ++T.NCURVE;
    T.ZCURVE[j] = depthBelowHead;
    T.CURVETYPE[j] = type;
    T.PHICURVE[j] = phi;
    T.TMAXC[j] = 0.0;
  };

  // The free length above the ground: three clay-type curves without resistance.
  if (stickUp) {
    addCurve(0.0, 2, 0.0);
    addCurve(english ? 6.0 * S.PSL : S.PSL / 2.0, 2, 0.0);
    addCurve(english ? 12.0 * S.PSL - double(0.1f) : S.PSL - double(0.1f), 2, 0.0);
  }

  // Top, middle and bottom of every soil layer at least 0.11 thick; the bottom curve stays just
  // inside the layer (0.5 in or 0.1 m above its bottom).
  const double headOffset = S.PSL * toWorking;
  for (int m = 1; m < S.NSOIL; ++m) {
    const SoilValues& top = S.SOILW[m];
    const SoilValues& bottom = S.SOILW[m + 1];
    if (bottom[soil::DEPTH] - top[soil::DEPTH] < MINLAYER) continue;
    const int type = top[soil::SOILTYPE] == 1.0 && bottom[soil::SOILTYPE] == 1.0 ? 1 : 2;
    const double bottomDepth = english ? 12.0 * bottom[soil::DEPTH] - double(0.5f) : bottom[soil::DEPTH] - double(0.1f);
    addCurve(top[soil::DEPTH] * toWorking + headOffset, type, top[soil::PHI]);
    addCurve((top[soil::DEPTH] + bottom[soil::DEPTH]) / 2.0 * toWorking + headOffset, type,
             (top[soil::PHI] + bottom[soil::PHI]) / 2.0);
    addCurve(bottomDepth + headOffset, type, bottom[soil::PHI]);
  }

  for (int j = 1; j <= T.NCURVE; ++j) {
    T.CURVENO[j] = j;
    T.NPTC[j] = CURVEPOINTS;
    if (!(stickUp && j <= 3)) T.TMAXC[j] = UNITSIDE(T.ZCURVE[j] - (stickUp ? headOffset : 0.0));
    if (T.CURVETYPE[j] == 1)
      TZSAND(j);
    else
      TZCLAY(j);
  }

  // Report: every curve with its depth below the ground (negative on the stick-up).
  writeTzTableHeading();
  for (int j = 1; j <= T.NCURVE; ++j) {
    const double depthBelowGround = T.ZCURVE[j] / toWorking - S.PSL;
    writeTzCurve(report, j, depthBelowGround);
    recordCurve(record.loadTransferCurves, j, depthBelowGround);
  }
  // Plot data file: only the curves below the ground.
  const int first = stickUp ? 4 : 1;
  plot.line(fmt::I(T.NCURVE - first + 1, 12));
  for (int j = first; j <= T.NCURVE; ++j) writeTzCurve(plot, j, T.ZCURVE[j] / toWorking - S.PSL);
}

double Engine::UNITSIDE(double depth) const {
  const auto& SKINPEN = S.SETL.SKINPEN;
  // The slope of the cumulative skin friction (kips/ft / kN/m) about the node below the depth.
  const double depthInPenetrationUnits = S.IUNIT == 1 ? depth / 12.0 : depth;
  const int last = S.NPEN + 1;
  int c = last;
  // A depth on a node counts as that node even when adding and removing the stick-up left it a
  // rounding error above (7.5 + 3.2 - 3.2 = 7.4999...): the node decides between the slopes of
  // two layers, which may differ threefold. The allowance is that of the increment table.
  for (int k = 2; k <= last; ++k) {
    if (depthInPenetrationUnits < S.ZPEN[k] - DEPTH_TOLERANCE) {
      c = k;
      break;
    }
  }
  const double h = S.ZPEN[c] - S.ZPEN[c - 1];
  double slope;
  if (c == last)
    slope = (SKINPEN[c] - SKINPEN[c - 1]) / h;  // backward
  else if (SKINPEN[c - 1] > double(0.00001f))
    slope = (SKINPEN[c + 1] - SKINPEN[c - 1]) / (2.0 * h);  // central
  else
    slope = (SKINPEN[c + 1] - SKINPEN[c]) / h;  // forward
  // Divided by the perimeter: English kips/ft to lb/in over pi x ODTZ in; S.I. kN/m over pi x ODTZ m.
  const double pi = double(3.1416f);
  if (S.IUNIT == 1) return slope * 1000.0 / S.ODTZ / 12.0 / pi;
  return slope / S.ODTZ / pi;
}

void Engine::TZSAND(int j) {
  SettlementState& T = S.SETL;
  const bool english = S.IUNIT == 1;
  T.TZT[j][1] = 0.0;
  T.TZZ[j][1] = 0.0;
  if (S.ITZMETH == methodCode(imeth::USACE)) {
    // USACE hyperbola t = z / (1/E + z/f), with f the maximum in lb/ft^2 and z in inches.
    const double psfPerUnit = english ? 144.0 : PSF_PER_KPA;
    const double maximum_psf = T.TMAXC[j] * psfPerUnit;
    const double stiffness = usaceSandStiffness(T.PHICURVE[j]);
    for (int k = 2; k <= CURVEPOINTS; ++k) {
      const double z_in = double(SAND_USACE_Z[k - 2]);
      const double t_psf = maximum_psf > 1e-9 ? z_in / (1.0 / stiffness + z_in / maximum_psf) : 0.0;
      T.TZT[j][k] = t_psf / psfPerUnit;
      T.TZZ[j][k] = english ? z_in : z_in / INCHES_PER_METRE;
    }
    return;
  }
  // Other methods: a linear rise to the maximum at 0.1 in, flat beyond.
  for (int k = 2; k <= CURVEPOINTS; ++k) {
    const double z_in = double(SAND_LINEAR_Z[k - 2]);
    T.TZT[j][k] = double(SAND_LINEAR_T[k - 2]) * T.TMAXC[j];
    T.TZZ[j][k] = english ? z_in : z_in / INCHES_PER_METRE;
  }
}

void Engine::TZCLAY(int j) {
  SettlementState& T = S.SETL;
  const bool english = S.IUNIT == 1;
  const bool usace = S.ITZMETH == methodCode(imeth::USACE);
  T.TZT[j][1] = 0.0;
  T.TZZ[j][1] = 0.0;
  for (int k = 2; k <= CURVEPOINTS; ++k) {
    double z;
    double ratio;
    if (usace) {
      // Peak at 0.08 in, softening to 0.93 of the peak.
      z = english ? double(CLAY_USACE_Z[k - 2]) : double(CLAY_USACE_Z[k - 2]) / INCHES_PER_METRE;
      ratio = double(CLAY_USACE_T[k - 2]);
    } else {
      // Peak at 1 % of the diameter, softening to 0.9 of the peak.
      z = double(CLAY_DIAMETER_Z[k - 2]) * S.ODTZ;
      ratio = double(CLAY_DIAMETER_T[k - 2]);
    }
    T.TZT[j][k] = ratio * T.TMAXC[j];
    T.TZZ[j][k] = z;
  }
}

void Engine::writeTzTableHeading() {
  const bool english = S.IUNIT == 1;
  report.line(fmt::X(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
  report.line(fmt::X(11) + "NO." + fmt::X(6) + "POINTS" + fmt::X(8) + (english ? "FT." : "M. ") + fmt::X(14) +
              (english ? "PSI" : "KPA") + fmt::X(13) + (english ? "IN." : "M. "));
  report.line("");
}

void Engine::recordCurve(std::vector<RecordedCurve>& curves, int j, double depth) const {
  const SettlementState& T = S.SETL;
  RecordedCurve& curve = curves.emplace_back();
  curve.number = T.CURVENO[j];
  curve.depth = depth;
  for (int k = 1; k <= CURVEPOINTS; ++k) {
    curve.t[k - 1] = T.TZT[j][k];
    curve.z[k - 1] = T.TZZ[j][k];
  }
}

void Engine::writeTzCurve(OutputFile& file, int j, double depth) {
  const SettlementState& T = S.SETL;
  const std::string context = " OF T-Z CURVE " + std::to_string(T.CURVENO[j]);
  auto write = [&](std::string_view row, std::initializer_list<std::string_view> quantities) {
    if (&file == &plot)
      plotLine(row, quantities, context);
    else
      file.line(row);
  };
  write(fmt::X(8) + fmt::I(T.CURVENO[j], 5) + fmt::I(T.NPTC[j], 11) + fmt::E(depth, 16, 4),
        {"NUMBER", "POINT COUNT", "DEPTH"});
  std::string row;  // one buffer for the rows of all points
  for (int k = 1; k <= T.NPTC[j]; ++k) {
    row.assign(40, ' ');
    fmt::appendE(row, T.TZT[j][k], 17, 4);
    fmt::appendE(row, T.TZZ[j][k], 16, 4);
    write(row, {"UNIT LOAD TRANSFER", "MOVEMENT"});
  }
}

}  // namespace velto::engine
