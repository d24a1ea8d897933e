// Reading of the analysis data file into the run state, and the water level from the soil points.
// Every field keeps the value read; CONVERTUNITS derives the working values.

#include <charconv>
#include <string>

#include "core/Engine.h"
#include "core/InputError.h"
#include "run/ListReader.h"

namespace velto::engine {
namespace {

// Field names of soil line B, in file order after the six values of line A.
constexpr const char* lineBFields[] = {"FMAX", "QMAX",  "SU",    "SUR",    "YSR",   "PI",
                                       "QC",   "FUSER", "QUSER", "RFSIDE", "RFTIP", "IADH"};
// Names of soil line A in file order; entry c labels column c of the soil point, so these six
// values fill columns 0 to 5.
constexpr const char* lineAFields[] = {"DEPTH", "SOILTYPE", "KO", "GAMMA", "PHI", "NQ"};

// Builds the stop text for a count above an engine limit, e.g. count 60 and limit 50 give the data
// file message, 60, the item name, the limit message, then "50.".
std::string limitMessage(std::string_view what, int count, int limit) {
  return std::string(message::dataFileHas) + std::to_string(count) + " " + std::string(what) +
         std::string(message::engineHoldsAtMost) + std::to_string(limit) + ".";
}

// The shortest text that reads back as the value.
std::string numberText(double value) {
  // The to_chars call without a format writes the shortest text that reads back as the same
  // double, which fits in 32 characters; if the call fails, "?" is returned instead.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

// Reads the records in the fixed file order; each beginRecord starts the next record, so the
// sequence of reads must follow the file layout exactly.
void Engine::readDataFile(ListReader& in) {
  using namespace soil;
  S.TITLE = in.readText("TITLE", 72);
  S.DESIGNER = in.readText("DESIGNER", 72);
  S.JOBNUMBER = in.readText("JOBNUMBER", 72);

  in.beginRecord();
  S.IUNIT = in.readInteger("IUNIT");
  S.NPRINT = in.readInteger("NPRINT");
  if (S.NPRINT < 1) in.fail("NPRINT", "(" + std::to_string(S.NPRINT) + ") must be at least 1");
  S.NSOIL = in.readInteger("NSOIL");
  // Two points bound the one layer; a count above MAXSOIL stops the run with RunStop rather than
  // failing at the field.
  if (S.NSOIL < 2) in.fail("NSOIL", "(" + std::to_string(S.NSOIL) + ") must be at least 2 (one soil layer)");
  if (S.NSOIL > MAXSOIL) throw RunStop(limitMessage("SOIL POINTS", S.NSOIL, MAXSOIL));
  S.ICLOSED = in.readInteger("ICLOSED");
  const bool english = S.IUNIT == 1;

  in.beginRecord();
  S.PERIM = in.readReal("PERIM");
  S.TIPAREA = in.readReal("TIPAREA");
  S.OD = in.readReal("OD");
  S.ID = in.readReal("ID");
  S.EMOD = in.readReal("EMOD");
  S.TL = in.readReal("TL");
  S.PSL = in.readReal("PSL");

  in.beginRecord();
  S.ESL = in.readReal("ESL");
  S.EID = in.readReal("EID");

  in.beginRecord();
  S.ZFL = in.readReal("ZFL");
  S.DZ = in.readReal("DZ");
  // Written as !(DZ > 0) so that NaN is rejected as well as zero and negative steps.
  if (!(S.DZ > 0.0)) in.fail("DZ", "must be above 0");
  S.IPILE = in.readInteger("IPILE");
  S.TAPER = in.readReal("TAPER");
  S.ITZMETH = in.readInteger("ITZMETH");
  S.IOFFSH = in.readInteger("IOFFSH");
  S.IREDUCE = in.readInteger("IREDUCE");
  // Any other value would hand the load-transfer analysis no side capacity at all.
  if (S.IREDUCE != 0 && S.IREDUCE != 1) in.fail("IREDUCE", "(" + std::to_string(S.IREDUCE) + ") must be 0 or 1");

  in.beginRecord();
  // METHOD is indexed from 1 by method code, one switch per code up to METHOD_SWITCHES.
  for (int code = 1; code <= METHOD_SWITCHES; ++code)
    S.METHOD[code] = in.readInteger("METHOD(" + std::to_string(code) + ")");

  in.beginRecord();
  S.DSOIL = in.readReal("DSOIL");
  S.AREA = in.readReal("AREA");

  for (int p = 1; p <= S.NSOIL; ++p) {
    SoilValues& point = S.SOILPT[p];
    const std::string at = " of soil point " + std::to_string(p);
    in.beginRecord();
    for (int c = 0; c < 6; ++c) point[c] = in.readReal(lineAFields[c] + at);
    in.beginRecord();
    // Reads the eleven real values of line B into the columns from FMAX onward; the twelfth, IADH,
    // is read as an integer below.
    for (int c = 0; c < 11; ++c) point[FMAX + c] = in.readReal(lineBFields[c] + at);
    point[IADH] = in.readInteger("IADH" + at);
    // Sets the water level to the depth of the first point whose unit weight is below 75 (English)
    // or 12 (S.I.); once ZWATER drops below 99999, later points leave it unchanged.
    if (S.ZWATER >= 99999.0 && point[GAMMA] < (english ? 75.0 : 12.0)) S.ZWATER = point[DEPTH];
  }

  in.beginRecord();
  S.ITZPRINT = in.readInteger("ITZPRINT");
  // Print depths follow only when ITZPRINT is 1; with any other value, NTZDEPTH and TZDEPTH are
  // not read.
  if (S.ITZPRINT == 1) {
    in.beginRecord();
    S.NTZDEPTH = in.readInteger("NTZDEPTH");
    if (S.NTZDEPTH < 0) in.fail("NTZDEPTH", "(" + std::to_string(S.NTZDEPTH) + ") cannot be negative");
    // A negative count fails at its field, while a count above MAXTZDEPTH stops the run because
    // the arrays cannot hold it.
    if (S.NTZDEPTH > MAXTZDEPTH) throw RunStop(limitMessage("T-Z PRINT DEPTHS", S.NTZDEPTH, MAXTZDEPTH));
    for (int d = 1; d <= S.NTZDEPTH; ++d) {
      in.beginRecord();
      S.TZDEPTH[d] = in.readReal("TZDEPTH(" + std::to_string(d) + ")");
    }
  }

  in.beginRecord();
  S.ILOAD = in.readInteger("ILOAD");
  S.TENSFAC = in.readReal("TENSFAC");
  in.beginRecord();
  S.IDRAINED = in.readInteger("IDRAINED");
  S.IPLUG = in.readInteger("IPLUG");
  in.beginRecord();
  S.NSECT = in.readInteger("NSECT");
  S.ISECT = in.readInteger("ISECT");
  if (S.NSECT < 0) in.fail("NSECT", "(" + std::to_string(S.NSECT) + ") cannot be negative");
  // Row r of SECDIST and SECAREA is filled from its own record, from 1 to NSECT.
  if (S.NSECT > MAXSECT) throw RunStop(limitMessage("CROSS-SECTION ROWS", S.NSECT, MAXSECT));
  for (int r = 1; r <= S.NSECT; ++r) {
    in.beginRecord();
    const std::string at = "(" + std::to_string(r) + ")";
    S.SECDIST[r] = in.readReal("SECDIST" + at);
    S.SECAREA[r] = in.readReal("SECAREA" + at);
  }
  in.beginRecord();
  // ICRIT and CRITDEPTH are the last record; the critical depth is read even when ICRIT leaves it
  // unused.
  S.ICRIT = in.readInteger("ICRIT");
  S.CRITDEPTH = in.readReal("CRITDEPTH");
}

// Reads the CPT record: the unit code and point count, then one record per point with depth and
// cone resistance.
void Engine::readCptFile(ListReader& in) {
  in.beginRecord();
  S.CPTUNIT = in.readInteger("the unit code");
  S.NCPT = in.readInteger("the number of points");
  if (S.NCPT < 0) in.fail("the number of points", "(" + std::to_string(S.NCPT) + ") cannot be negative");
  // A negative count fails at its field, while a count above MAXCPT stops the run.
  if (S.NCPT > MAXCPT) throw RunStop(limitMessage("CPT POINTS", S.NCPT, MAXCPT));
  // Points in the other unit system would be taken as ft and ksf for m and kPa, or the reverse.
  if (S.NCPT > 0 && S.CPTUNIT != S.IUNIT)
    in.failAtItem(1, "the unit code",
                  "(" + std::to_string(S.CPTUNIT) + ") is not the unit code of the data file (" +
                      std::to_string(S.IUNIT) + (S.IUNIT == 1 ? ", English" : ", S.I.") +
                      "); save the project again to write its CPT points in its own units");
  // Points are stored from index 1, and each depth is checked against the point before it.
  for (int m = 1; m <= S.NCPT; ++m) {
    in.beginRecord();
    const std::string at = " of CPT point " + std::to_string(m);
    S.CPTZ[m] = in.readReal("the depth" + at);
    // The cone lookup searches downwards: a point above the one before would never be reached.
    if (m > 1 && S.CPTZ[m] < S.CPTZ[m - 1])
      in.fail("the depth" + at, "(" + numberText(S.CPTZ[m]) + ") is above the depth of CPT point " +
                                    std::to_string(m - 1) + " (" + numberText(S.CPTZ[m - 1]) +
                                    "); the depths of a CPT record must increase downwards");
    // The cone resistance is stored as read, in the units of the data file.
    S.CPTQ[m] = in.readReal("the cone resistance" + at);
  }
}

}  // namespace velto::engine
