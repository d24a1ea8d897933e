#pragma once
// The fixed texts of the messages that end a run: the lines of the checks that stop it (status 1)
// as the report and the console show them, the reasons the caller receives, and the prefixes of
// the error lines (status 2). The engine writes them from here; programs that read the report
// find the stop or the error by them.

#include <string_view>

namespace velto::message {

// ---- Stops by a check (status 1). Each report line starts with 10 blanks unless said otherwise.

// Line of a stop whose reason is one text (storage limits, impossible pile and soil values):
// the prefix, then the reason.
inline constexpr std::string_view computationStops = "COMPUTATION DOES NOT PROCEED: ";

// The soil does not reach the embedded length plus two diameters (report only): each line is
// followed by a length and its unit.
inline constexpr std::string_view deepestSoil = "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE ";
inline constexpr std::string_view requiredSoilDepth =
    "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER ";
inline constexpr std::string_view shallowSoilReason =
    "the deepest soil is less than the embedded length plus two pile diameters";

// The last soil point lies above that depth (console only, before the stop above): the depth and
// its unit follow the second line.
inline constexpr std::string_view noSoilInformation = "COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION";
inline constexpr std::string_view noSoilAtDepth = "WAS PROVIDED AT THE DEPTH ";
inline constexpr std::string_view soilShouldExtend = "PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ";
inline constexpr std::string_view soilShouldExtendEnd = " PILE LENGTH PLUS TWO PILE DIAMETERS";

// More increments than the increment table holds (report and console, lines after 1 blank): the
// count (I4) stands between the first two texts.
inline constexpr std::string_view incrementCount = "YOUR NUMBERS OF SEGMENT ";
inline constexpr std::string_view incrementCountEnd = " IS LARGER THAN";
inline constexpr std::string_view incrementAdvice1 = "DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ";
inline constexpr std::string_view incrementAdvice2 = "SEGMENT OR CONSULT TORVEK, INC. FOR CHANGING THE DEFAULT VALUE";

// The reason of that stop: the count stands between the two texts, or the profile needs more
// increments than an integer counts.
inline constexpr std::string_view incrementReason = "the profile needs ";
inline constexpr std::string_view incrementReasonEnd = " increments, more than 500";
inline constexpr std::string_view uncountableIncrementsReason =
    "the profile needs more increments than can be counted, more than 500";

// The embedded length is shorter than one increment (report and console): each line is
// followed by a length and its unit.
inline constexpr std::string_view shortEmbeddedLength = "COMPUTATION DOES NOT PROCEED BECAUSE THE EMBEDDED LENGTH ";
inline constexpr std::string_view shorterThanIncrement = "IS SHORTER THAN ONE INCREMENT ";
inline constexpr std::string_view shortEmbeddedLengthReason = "the embedded length is shorter than one increment";

// A count beyond the run state's storage: "THE DATA FILE HAS <count> <what>; THE ENGINE HOLDS AT MOST <limit>."
inline constexpr std::string_view dataFileHas = "THE DATA FILE HAS ";
inline constexpr std::string_view engineHoldsAtMost = "; THE ENGINE HOLDS AT MOST ";

// More t-z curves than the run state holds: the count stands between the two texts, then the
// limit follows engineHoldsAtMost.
inline constexpr std::string_view curvesNeeded = "THE SOIL PROFILE NEEDS ";
inline constexpr std::string_view curvesNeededEnd = " T-Z CURVES";

// The axial stiffness of the load-settlement analysis cannot be formed.
inline constexpr std::string_view noAreaRows =
    "THE CROSS-SECTION-AREA TABLE HAS NO ROWS; THE AXIAL STIFFNESS OF THE PILE IS UNKNOWN.";
// The depth (F10.2) and its unit stand between the two texts.
inline constexpr std::string_view stiffnessNotPositive = "THE AXIAL STIFFNESS AE OF THE PILE IS NOT POSITIVE AT ";
inline constexpr std::string_view belowPileHead = " BELOW THE PILE HEAD.";

// A value too large for its columns of the plot data file: the quantity and where it belongs
// stand before the text.
inline constexpr std::string_view doesNotFitPlotField =
    " DOES NOT FIT ITS COLUMNS OF THE PLOT DATA FILE; NO PROGRAM COULD READ THE FILE.";

// ---- Failures (status 2): the line of the report and the console is the prefix, then the reason.
inline constexpr std::string_view inputError = "*** INPUT ERROR: ";
inline constexpr std::string_view otherError = "*** ERROR: ";
inline constexpr std::string_view outputError = "*** OUTPUT ERROR: ";  // console only: the report is what failed
inline constexpr std::string_view incompleteOutputEnd = " could not be written completely (is the disk full?)";

// ---- Finding the end of a run in the report.

// Every stop whose report lines begin with a text of its own begins them with this one.
inline constexpr std::string_view doesNotProceed = "COMPUTATION DOES NOT PROCEED";
static_assert(computationStops.starts_with(doesNotProceed) && deepestSoil.starts_with(doesNotProceed) &&
              shortEmbeddedLength.starts_with(doesNotProceed));

// The texts that open the first report line of a stop (status 1): the lines from there to the
// end of the report give the reason. The increment limit's lines begin with its count.
inline constexpr std::string_view stopOpenings[] = {doesNotProceed, incrementCount};
// The prefixes of the report line of a failure (status 2).
inline constexpr std::string_view failurePrefixes[] = {inputError, otherError};

}  // namespace velto::message
