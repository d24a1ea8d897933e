#pragma once
// The run state of one analysis: every value that the engine's routines share, in fixed-size
// storage. Arrays are indexed from 1 as the engine's routines count (slot 0 is unused unless a
// table says otherwise), so a loop reads like the soil profile it walks.

#include <array>
#include <cstdint>
#include <string>

#include "core/CapacityState.h"
#include "core/SettlementState.h"
#include "core/OneBased.h"
#include "velto/RunFiles.h"

namespace velto::engine {

// Storage sizes of the run state.
inline constexpr int MAXSOIL = 80;             // soil points (40 layers, a top and a bottom point each)
inline constexpr int MAXINC = 500;             // soil increments
inline constexpr int MAXNODE = 501;            // penetration nodes (increments + 1)
inline constexpr int MAXINCROWS = MAXINC + 1;  // rows of the increment table
inline constexpr int MAXTZDEPTH = 100;         // t-z print depths
inline constexpr int MAXSECT = 100;            // rows of the cross-section-area table
inline constexpr int MAXCPT = 1000;            // CPT points

// Marker for "no limit" in FMAX and QMAX (ten million less one).
inline constexpr double NOLIMIT = 9999999.0;

// A real array indexed 1..N (slot 0 free).
template <int N>
using Reals = OneBased<double, N>;
template <int N>
using Ints = OneBased<int32_t, N>;

// Columns shared by the soil point tables SOILPT (as read) and SOILW (working values) and the
// increment table SOILI, in the order of the analysis data file (line A then line B). Units are
// those of SOILW and SOILI where they differ from the data file's.
namespace soil {
enum Column : int {
  DEPTH,     // ft / m; unused in the increment table
  SOILTYPE,  // 1 sand, 2 clay, 3 silt
  KO,        // coefficient of lateral earth pressure
  GAMMA,     // effective unit weight, lb/ft^3 / kN/m^3
  PHI,       // friction angle, degrees
  NQ,        // bearing capacity factor (API RP 2A)
  FMAX,      // limit of unit side friction, ksf / kPa (NOLIMIT = none); read in lb/ft^2 / kPa
  QMAX,      // limit of unit end bearing, ksf / kPa (NOLIMIT = none); read in lb/ft^2 / kPa
  SU,        // undrained shear strength, ksf / kPa; read in lb/ft^2 / kPa
  SUR,       // clay: remolded strength, ksf / kPa (read in lb/ft^2 / kPa); silt: SPT blow count;
             // sand: the SPT blow count as read, 0 in the working tables
  YSR,       // sand: SPT blow count in the working tables; clay: yield stress ratio
  PI,        // plasticity index, %
  QC,        // cone resistance, lb/ft^2 / kPa; in the working tables of English runs without the
             // offshore switch QUSER / 1000 (set by CONVERTUNITS, which says why)
  FUSER,     // user-specified unit skin friction (points: lb/ft^2 / kPa; increments: ksf / kPa)
  QUSER,     // user-specified unit end bearing (as FUSER)
  RFSIDE,    // reduction/resistance factor on side friction
  RFTIP,     // reduction/resistance factor on end bearing
  IADH,      // adhesion method of a clay layer, 0 to 4
  COUNT
};
}  // namespace soil

using SoilValues = std::array<double, soil::COUNT>;

// The whole code of a SOILTYPE value (1 sand, 2 clay, 3 silt; a fraction cut off), and 0 for a
// value outside 1 to 3, which is no soil type and may lie beyond the range of an integer.
inline int soilTypeCode(double soilType) { return soilType >= 1.0 && soilType < 4.0 ? static_cast<int>(soilType) : 0; }

struct RunState {
  // Identification: VERSION, BANNER1, BANNER2, BANNERNO and the names of the data file, report,
  // plot data file and CPT data file, as names.dat gives them.
  RunNames NAMES;
  std::string TITLE, DESIGNER, JOBNUMBER;  // first 72 characters of the data file's text lines

  // Control and pile data as read (lengths ft / m, diameters in / mm).
  int32_t IUNIT = 0;                        // 1 English, 2 S.I.
  int32_t NPRINT = 0;                       // print every NPRINT-th node
  int32_t NSOIL = 0;                        // number of soil points
  int32_t ICLOSED = 0;                      // 1 closed-ended, 0 open-ended
  double PERIM = 0;                         // perimeter of a noncircular section, in / mm
  double TIPAREA = 0;                       // tip area of a noncircular section, in^2 / m^2
  double OD = 0;                            // outer diameter of a circular pile, in / mm
  double ID = 0;                            // inner diameter of a circular pile, in / mm
  double EMOD = 0;                          // modulus of elasticity, lb/in^2 / kPa
  double TL = 0;                            // total pile length
  double PSL = 0;                           // stick-up length
  double ESL = 0;                           // length of the enhanced end section (0 = none)
  double EID = 0;                           // inner diameter of the enhanced end section, in / mm
  double ZFL = 0;                           // zero-friction length below the ground
  double DZ = 0;                            // increment length
  int32_t IPILE = 0;                        // pile type 1..7
  double TAPER = 0;                         // angle of taper, degrees
  int32_t ITZMETH = 0;                      // method code for load transfer
  int32_t IOFFSH = 0;                       // offshore switch
  int32_t IREDUCE = 0;                      // 1: side capacity for load transfer reduced by the side factors
  OneBased<int32_t, CAP_METHODS> METHOD{};  // switches by method code 1..CAP_METHODS
  double DSOIL = 0;                         // depth of the deepest soil
  double AREA = 0;                          // constant cross-section area for axial stiffness, in^2 / m^2
  double AREAK = 0;  // AREA as the capacity steps and the settlement solver use it (CONVERTUNITS)

  // Soil points as the data file gives them.
  OneBased<SoilValues, MAXSOIL> SOILPT{};

  // Records after the soil points.
  int32_t ITZPRINT = 0;
  int32_t NTZDEPTH = 0;
  Reals<MAXTZDEPTH> TZDEPTH{};
  int32_t ILOAD = 0;     // 1 tension, otherwise compression
  double TENSFAC = 0;    // reduction factor for tension loading
  int32_t IDRAINED = 0;  // 1 drained clay in ICP/MTD
  int32_t IPLUG = 0;     // 0 computed plug, 1 plugged, 2 unplugged
  int32_t NSECT = 0;
  int32_t ISECT = 0;         // stiffness area: 0 pile section, 1 constant AREA, 2 table
  Reals<MAXSECT> SECDIST{};  // distance from the pile head, ft / m
  Reals<MAXSECT> SECAREA{};  // cross-section area, in^2 / m^2
  int32_t ICRIT = 0;         // critical depth method for sand
  double CRITDEPTH = 0;      // critical depth, ft / m

  // CPT data file.
  int32_t CPTUNIT = 0;
  int32_t NCPT = 0;
  Reals<MAXCPT> CPTZ{};  // depth, ft / m
  Reals<MAXCPT> CPTQ{};  // cone tip resistance, ksf / kPa
  double CPTLAST = 0;    // the last value CPTQC returned

  // Unit labels of the report.
  std::string LBLLEN, LBLDIA, LBLFORCE, LBLSTRESS, LBLGAMMA, LBLAREA, LBLEMOD;

  // Working values set once by CONVERTUNITS from the input as read.
  double EMBED = 0;     // embedded length TL - PSL, ft / m
  double ODW = 0;       // outer diameter, in / mm: OD, or PERIM / 3.1416 for a noncircular pile
  double IDW = 0;       // inner diameter, in / mm: ID, or 0 for a noncircular pile
  double TIPAREAW = 0;  // tip area of a noncircular section, ft^2 / m^2
  double ESLW = 0;      // length of the enhanced end section, ft / m; TL - 1e-7 when none
  double EIDW = 0;      // inner diameter of the enhanced end section, in / mm; IDW when none
  double ODTZ = 0;      // outer diameter in the load-transfer length unit, in / m
  double IDTZ = 0;      // inner diameter in the load-transfer length unit, in / m
  // Working soil points: SOILPT in the units of the computation (stresses ksf / kPa, the sand
  // blow count in YSR, NOLIMIT for a missing limit, depths moved so that no layer is thinner
  // than one increment).
  OneBased<SoilValues, MAXSOIL> SOILW{};
  Ints<MAXSOIL> NOFLIM{};  // 1 = the point had no friction limit
  Ints<MAXSOIL> NOQLIM{};  // 1 = the point had no bearing limit

  // Derived by the driver.
  double ZWATER = 0;  // depth of the first soil point under water; 99999 when none
  double DREQ = 0;    // required soil depth: embedded length plus two diameters
  int32_t NINC = 0;   // number of increments
  int32_t NPEN = 0;   // number of penetration steps; nodes 1..NPEN+1
  int32_t NROWS = 0;  // number of printed nodes
  int32_t PASS = 0;
  int32_t IMETH = 0;  // method index of the capacity steps
  int32_t ISTATUS = 0;

  // Increment table, built by SOILINC with the node depths below: increment i spans
  // ZTOP(i)..ZBOT(i), the running sum of DZ; soil values at its mid-depth. One row
  // more than the increments, so that the increment below the deepest node always exists (it
  // stays zero when the tip reaches the bottom of the profile).
  OneBased<SoilValues, MAXINCROWS> SOILI{};
  Reals<MAXINCROWS> ZTOP{}, ZBOT{};
  Reals<MAXINCROWS> DZINC{};                   // thickness ZBOT - ZTOP
  Reals<MAXINCROWS> SIGVTOP{}, SIGVBOT{};      // effective vertical stress, ksf / kPa
  Reals<MAXINCROWS> SIGLIMTOP{}, SIGLIMBOT{};  // the same, limited at the critical depth
  double ZCRIT = 0;                            // critical depth in use, ft / m
  // Option ICRIT 1: the depth where the effective stress first exceeds 3.5 ksf (167.58 kPa), 0
  // when it never does, ft / m. SOILSTRESS sets it from every increment, USACEMETHOD again from
  // its sand and silt increments for the USACE end bearing.
  double ZCRITSTRESS = 0;
  double PHISPTLAST = 0;  // the most recent friction angle the blow-count chart produced

  // Node depths ZPEN(k) = (k - 1) x DZ, the top of increment k, for k = 1..NINC+1, built with the
  // increment table; the penetration nodes at which the methods report are k = 1..NPEN+1.
  Reals<MAXNODE> ZPEN{};

  // First increment with a non-zero user-specified unit value (0: none) and whether the
  // user-specified method has run in this run.
  int32_t IUSERINC = 0;
  bool USERDONE = false;

  CapacityState CAP;     // per-method capacity tables and working rows
  SettlementState SETL;  // load-settlement input and curves
};

}  // namespace velto::engine
