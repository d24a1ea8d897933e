// The input echo of the report: the project data as the run reads them, the soil values in the
// units of the computation.

#include <string>

#include "methods/MethodTable.h"
#include "core/Engine.h"
#include "core/FortranFormat.h"
#include "core/StarFrame.h"

namespace velto::engine {
namespace {

using fmt::F;
using fmt::X;

// Echo text of the method with data-file method code `code`.
const char* methodText(int code) { return capacityMethod(methodIndex(code)).echoText; }

constexpr const char* soilNames[] = {"    ", "SAND", "CLAY", "SILT"};

void blankLines(OutputFile& report, int count) {
  for (int n = 0; n < count; ++n) report.line("");
}

// A pile property: 10X, caption, value (F10.2), 1X, unit label.
void property(OutputFile& report, const char* caption, double value, const std::string& label) {
  report.line(X(10) + caption + F(value, 10, 2) + X(1) + label);
}

// The data-file square inches (English) of an area the run holds in square feet.
double areaAsRead(const RunState& S, double area) { return S.IUNIT == 1 ? area * 144.0 : area; }

void methodsSection(const RunState& S, OutputFile& report) {
  blankLines(report, 2);
  report.line(X(10) + "METHOD FOR UNIT LOAD TRANSFERS : ");
  report.line("");
  if (S.ITZMETH >= 1 && S.ITZMETH <= CAP_METHODS) report.line(X(10) + methodText(S.ITZMETH));
  if (S.IREDUCE != 1)
    report.line(X(10) + "  Unfactored Unit Side Friction and " + "Unit Side Resistance are used.");
  else
    report.line(X(10) + "  Reduced Unit Side Friction and " + "Unit Side Resistance are used.");

  blankLines(report, 3);
  report.line(X(10) + "COMPUTATION METHOD(S) FOR PILE CAPACITY : ");
  report.line("");
  for (int code = 1; code <= METHOD_SWITCHES; ++code) {
    if (S.METHOD[code] != 1) continue;
    report.line(X(10) + methodText(code));
    const int method = methodIndex(code);
    if (method == imeth::USACE && S.ICRIT >= 0 && S.ICRIT <= 2) {
      report.line(X(10) + "  # Critical Depth Method for Sand:");
      if (S.ICRIT == 0) report.line(X(10) + "    10 to 20 Pile Diameter based on the Density");
      if (S.ICRIT == 1) report.line(X(10) + "    At Effective Stress Reaching 3,500 psf (185 kPa)");
      if (S.ICRIT == 2)
        report.line(X(10) + "    At User-Specified Critical Depth =" + F(S.CRITDEPTH, 10, 2) + X(1) + S.LBLLEN);
    }
    if (method == imeth::ICP)
      report.line(X(10) +
                  (S.IDRAINED == 1 ? "  # Use Drained Condition for Clay" : "  # Use Undrained Condition for Clay"));
  }
}

void loadingAndPileTypeSection(const RunState& S, OutputFile& report) {
  blankLines(report, 2);
  report.line(X(10) + "TYPE OF LOADING : ");
  report.line(X(10) + (S.ILOAD == 1 ? "- TENSION  " : "- COMPRESSION  "));
  if (S.ILOAD == 1 && S.METHOD[methodCode(imeth::API)] == 1)
    report.line(X(10) + "  REDUCTION FACTOR FOR TENSION LOADING =" + F(S.TENSFAC, 10, 2));

  blankLines(report, 2);
  report.line(X(10) + "PILE TYPE : ");
  report.line("");
  auto openOrClosed = [&] {
    if (S.ICLOSED == 0) report.line(X(10) + "- Open-Ended Pile");
    if (S.ICLOSED == 1) report.line(X(10) + "- Close-Ended Pile");
  };
  switch (S.IPILE) {
    case 1:
      report.line(X(10) + "Steel pipe pile or " + "non-tapered portion of monotube pile");
      openOrClosed();
      break;
    case 2: report.line(X(10) + "Timber pile"); break;
    case 3:
      if (S.PERIM != 0.0) {
        report.line(X(10) + "Precast concrete pile " + "(Square/Rectangular/Orthogonal)");
      } else {
        report.line(X(10) + "Precast concrete pile (Circular/Tubular)");
        openOrClosed();
      }
      break;
    case 4: report.line(X(10) + "Raymond step-taper pile"); break;
    case 5: report.line(X(10) + "Raymond Uniform taper pile"); break;
    case 6: report.line(X(10) + "H-Pile/Steel Pile"); break;
    case 7: report.line(X(10) + "Tapered portion of Monotube pile"); break;
    default: break;
  }
  const bool tapered = S.IPILE == 2 || S.IPILE == 4 || S.IPILE == 5 || S.IPILE == 7;
  if (S.METHOD[methodCode(imeth::API)] == 1 && tapered && S.TAPER > 0.0)
    report.line(X(10) + "Angle of taper for a tapered pile  (degrees) =" + F(S.TAPER, 10, 2));
}

void stiffnessSection(const RunState& S, OutputFile& report) {
  blankLines(report, 2);
  report.line(X(10) + "DATA FOR AXIAL STIFFNESS : ");
  report.line("");
  report.line(X(10) + "- MODULUS OF ELASTICITY     =" + fmt::E(S.EMOD, 10, 3) + X(1) + S.LBLEMOD);
  if (S.ISECT >= 2) {
    report.line(X(10) + "- CROSS SECTION AREA ALONG DEPTH");
    report.line(X(10) + " DEPTH," + S.LBLLEN + X(10) + " AREA," + S.LBLAREA);
    for (int r = 1; r <= S.NSECT; ++r) report.line(X(10) + F(S.SECDIST[r], 10, 2) + X(10) + F(S.SECAREA[r], 10, 2));
    return;
  }
  double area = S.AREAK;
  if (S.ISECT == 0) {
    const double quarterPi = double(3.1416f) * 0.25;
    const double toSquareLength = S.IUNIT == 1 ? 1.0 : 1.0e6;
    if (S.IPILE == 6 || (S.IPILE == 3 && S.PERIM > 0.0))
      area = areaAsRead(S, S.TIPAREAW);
    else if (S.IPILE == 1 || S.IPILE == 3)
      area = quarterPi * (S.ODW * S.ODW - S.IDW * S.IDW) / toSquareLength;
    else
      area = quarterPi * S.ODW * S.ODW / toSquareLength;
  }
  report.line(X(10) + "- CROSS SECTION AREA        =" + F(area, 10, 2) + X(1) + S.LBLAREA);
}

void pilePropertiesSection(const RunState& S, OutputFile& report) {
  auto lengths = [&] {
    property(report, "- TOTAL PILE LENGTH, TL     =", S.TL, S.LBLLEN);
    property(report, "- PILE STICKUP LENGTH, PSL  =", S.PSL, S.LBLLEN);
    property(report, "- ZERO FRICTION LENGTH, ZFL =", S.ZFL, S.LBLLEN);
  };
  auto increment = [&] {
    report.line(X(10) + "- INCREMENT OF PILE LENGTH");
    property(report, "  USED IN COMPUTATION       =", S.DZ, S.LBLLEN);
  };

  blankLines(report, 2);
  const bool noncircular = S.IPILE == 6 || (S.IPILE == 3 && S.PERIM != 0.0);
  if (noncircular) {
    report.line(X(10) + "NONCIRCULAR PILE PROPERTIES : ");
    report.line("");
    lengths();
    property(report, "- PERIMETER OF PILE         =", S.PERIM, S.LBLDIA);
    property(report, "- TIP AREA OF PILE          =", areaAsRead(S, S.TIPAREAW), S.LBLAREA);
    increment();
    return;
  }

  report.line(X(10) + "CIRCULAR PILE PROPERTIES : ");
  report.line("");
  property(report, "- OUTSIDE DIAMETER, OD      =", S.ODW, S.LBLDIA);
  const bool hollow = S.IPILE == 1 || S.IPILE == 3;
  if (hollow) property(report, "- INTERNAL DIAMETER, ID     =", S.IDW, S.LBLDIA);
  lengths();
  increment();
  if (!(S.IPILE == 1 || (S.IPILE == 3 && S.ICLOSED == 0))) return;

  // End section and plug condition of a pipe pile or an open circular precast pile.
  if (S.EMBED != S.ESLW) {
    report.line(X(10) + "- LENGTH OF ENHANCED ");
    property(report, "  END SECTION               =", S.ESLW, S.LBLLEN);
    report.line(X(10) + "- INTERNAL DIAMETER OF ");
    property(report, "  ENHANCED END SECTION      =", S.EIDW, S.LBLDIA);
  }
  blankLines(report, 2);
  report.line(X(10) + "PLUGGED/UNPLUGGED CONDITIONS : ");
  if (S.IPLUG == 0) report.line(X(10) + "Internal Pile Plug Calculated by Program");
  if (S.IPLUG == 1) report.line(X(10) + "Plugged for open-ended pile");
  if (S.IPLUG == 2) report.line(X(10) + "Unplugged for open-ended pile");
}

void soilTables(const RunState& S, OutputFile& report) {
  using namespace soil;
  const bool english = S.IUNIT == 1;
  auto point = [&](int p) -> const SoilValues& { return S.SOILW[p]; };
  // The depths as read: the working points have them moved so that no layer is thinner than an
  // increment.
  auto depth = [&](int p) { return S.SOILPT[p][DEPTH]; };

  blankLines(report, 3);
  report.line(X(10) + "SOIL INFORMATIONS :");
  report.line("");
  report.line(X(10) + X(53));
  report.line("");
  report.line(X(10) + "                  LATERAL    EFFECTIVE    FRICTION   BEARING");
  report.line(X(10) + "          SOIL    EARTH      UNIT         ANGLE      CAPACITY");
  report.line(X(10) + " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR");
  report.line(X(10) + X(2) + S.LBLLEN + X(24) + S.LBLGAMMA);
  for (int p = 1; p <= S.NSOIL; ++p) {
    const SoilValues& v = point(p);
    const int type = soilTypeCode(v[SOILTYPE]);
    const char* name = (type >= 1 && type <= 3 && v[SOILTYPE] == type) ? soilNames[type] : soilNames[0];
    report.line(X(10) + F(depth(p), 7, 2) + X(3) + name + F(v[KO], 10, 2) + F(v[GAMMA], 13, 2) + F(v[PHI], 13, 2) +
                F(v[NQ], 10, 2));
  }

  blankLines(report, 3);
  report.line(X(10) + "MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ");
  report.line(X(10) + "UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  " + "UNIT END");
  report.line(X(10) + "FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   B" + "EARING");
  report.line(X(10) + X(2) + S.LBLSTRESS + X(7) + S.LBLSTRESS + X(8) + S.LBLSTRESS + X(7) + S.LBLSTRESS + X(15) +
              S.LBLSTRESS + X(7) + S.LBLSTRESS);
  bool anyUnlimited = false;
  const double userUnit = english ? 1000.0 : 1.0;
  for (int p = 1; p <= S.NSOIL; ++p) {
    const SoilValues& v = point(p);
    const bool noFrictionLimit = S.NOFLIM[p] == 1;
    const bool noBearingLimit = S.NOQLIM[p] == 1;
    anyUnlimited = anyUnlimited || noFrictionLimit || noBearingLimit;
    report.line(X(10) + fmt::E(v[FMAX], 8, 2) + (noFrictionLimit ? "*" : " ") + fmt::E(v[QMAX], 9, 2) +
                (noBearingLimit ? "*" : " ") + F(v[SU], 11, 2) + F(v[SUR], 10, 2) + F(v[YSR], 7, 2) +
                F(v[FUSER] / userUnit, 11, 2) + F(v[QUSER] / userUnit, 10, 2));
  }
  if (anyUnlimited) {
    report.line("");
    report.line(X(10) + "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ");
    report.line(X(10) + "  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ");
    report.line(X(10) + "  PLAN TO LIMIT THE COMPUTED DATA.");
  }

  blankLines(report, 3);
  report.line(X(10) + "         LRFD FACTOR  LRFD FACTOR    ");
  report.line(X(10) + "          ON UNIT      ON UNIT       ");
  report.line(X(10) + " DEPTH    FRICTION     BEARING   ");
  report.line(X(10) + X(2) + S.LBLLEN);
  for (int p = 1; p <= S.NSOIL; ++p) {
    const SoilValues& v = point(p);
    report.line(X(10) + F(depth(p), 7, 2) + X(1) + F(v[RFSIDE], 8, 3) + X(4) + F(v[RFTIP], 8, 3));
  }

  if (S.IOFFSH < 1) return;
  blankLines(report, 2);
  report.line(X(10) + X(53));
  report.line("");
  report.line(X(10) + "        PLASTIC    YIELD      Qc                             ");
  report.line(X(10) + "         INDEX    STRESS     FROM                            ");
  report.line(X(10) + " DEPTH     PI      RATIO     CPT                             ");
  report.line(X(10) + X(2) + S.LBLLEN + X(6) + "%" + X(17) + S.LBLSTRESS);
  for (int p = 1; p <= S.NSOIL; ++p) {
    const SoilValues& v = point(p);
    const SoilValues& asRead = S.SOILPT[p];
    report.line(X(10) + F(depth(p), 7, 2) + X(1) + F(asRead[PI], 6, 2) + X(3) + F(v[YSR], 6, 2) + X(3) +
                fmt::E(english ? asRead[QC] / 1000.0 : asRead[QC], 10, 3));
  }
}

}  // namespace

void Engine::writeInputEcho() {
  for (const char* line : {"", "", "", "1"}) report.line(line);
  writeStarFrame(report, 10, {"* INPUT INFORMATION *"});

  for (const char* line : {"", "", ""}) report.line(line);
  report.line(X(10) + fmt::A(S.TITLE, 70));
  report.line("");
  report.line(X(10) + "DESIGNER   : " + fmt::A(S.DESIGNER, 60));
  report.line("");
  report.line(X(10) + "JOB NUMBER : " + fmt::A(S.JOBNUMBER, 60));

  S.LBLEMOD = S.IUNIT == 1 ? "PSI" : "KPA";
  methodsSection(S, report);
  loadingAndPileTypeSection(S, report);
  stiffnessSection(S, report);
  pilePropertiesSection(S, report);

  soilTables(S, report);

  // Under tension the self weight needs the steel or concrete section; the perimeter of a
  // noncircular pile does not give it (a solid circle of that perimeter weighs many times an
  // H-pile), so without a given area the self weight is left out.
  if (S.ILOAD == 1 && S.PERIM > 1e-10 && !(S.AREAK > 1e-6)) {
    report.line("");
    report.line("");
    reportWarning(
        {X(10) + "WARNING - NO CROSS-SECTION AREA IS GIVEN FOR THE NONCIRCULAR PILE, SO ITS SELF WEIGHT",
         X(10) + "          IS TAKEN AS 0 UNDER TENSION. GIVE THE AREA FOR THE AXIAL STIFFNESS TO COUNT IT."});
  }
}

}  // namespace velto::engine
