/*
 * Table-driven checks of the Fortran-style field writers: integer, fixed-point, exponent and text
 * fields, and the append forms that build one report line field by field. Each case carries a
 * reason string that SCOPED_TRACE attaches to any failure, so one failing case still lets the loop
 * check the others. The cases cover right alignment, rounding of exact ties away from zero, the
 * leading zero dropped in tight fields, and asterisks when the value cannot fit.
 */
#include <gtest/gtest.h>

#include "core/FortranFormat.h"

namespace velto::engine::fmt {
namespace {

TEST(FortranFormat, IntegerFields) {
  struct Case {
    const char* why;
    long long value;
    // m is the minimum digit count, padded with zeros: 5 in I2.2 gives "05" and 0 gives "00".
    int w, m;
    const char* expected;
  };
  // 12345 needs five characters in a width of 4, so the whole field becomes four asterisks.
  const Case cases[] = {
      {"right-aligned", 42, 5, 0, "   42"},
      {"negative", -7, 4, 0, "  -7"},
      {"at least two digits", 5, 2, 2, "05"},
      {"minutes past the hour", 0, 2, 2, "00"},
      {"too wide for the field", 12345, 4, 0, "****"},
      {"segment count", 501, 4, 0, " 501"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(I(c.value, c.w, c.m), c.expected);
  }
}

TEST(FortranFormat, FixedPointFields) {
  struct Case {
    const char* why;
    double value;
    int w, d;
    const char* expected;
  };
  // 0.5 in F3.2 would be "0.50", four characters, so the zero before the point is dropped to give
  // ".50" in three.
  const Case cases[] = {
      {"depth", 12.5, 7, 2, "  12.50"},
      {"rounds", 2.345678, 8, 1, "     2.3"},
      {"exact tie rounds away from zero", 0.125, 5, 2, " 0.13"},
      {"negative exact tie", -2.5, 5, 0, "  -3."},
      {"value below one keeps its zero", 0.5, 6, 2, "  0.50"},
      {"zero dropped when the field is tight", 0.5, 3, 2, ".50"},
      {"negative", -1234.56, 9, 1, "  -1234.6"},
      {"overflow gives asterisks", 123456.0, 7, 2, "*******"},
      {"carry into a new digit", 9.996, 6, 2, " 10.00"},
      {"zero", 0.0, 8, 1, "     0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(F(c.value, c.w, c.d), c.expected);
  }
}

TEST(FortranFormat, ExponentFields) {
  struct Case {
    const char* why;
    double value;
    int w, d;
    const char* expected;
  };
  // A three-digit exponent takes the place of the letter, so 1.5e120 in E10.3 keeps the same width
  // as " 0.150+121".
  const Case cases[] = {
      {"four digits", 1234.5678, 16, 4, "      0.1235E+04"},
      {"two digits", 12.5, 9, 2, " 0.13E+02"},
      {"no-limit marker", 9999999.0, 8, 2, "0.10E+08"},
      {"modulus of steel", 29000000.0, 10, 3, " 0.290E+08"},
      {"small value", 0.00012345, 10, 3, " 0.123E-03"},
      {"negative", -0.5, 10, 3, "-0.500E+00"},
      {"zero", 0.0, 10, 3, " 0.000E+00"},
      {"rounding carries into the exponent", 9.9996, 10, 3, " 0.100E+02"},
      {"three-digit exponent drops the letter", 1.5e120, 10, 3, " 0.150+121"},
      {"negative three-digit exponent", 2.5e-150, 10, 3, " 0.250-149"},
      {"too narrow", -1.0e5, 8, 3, "********"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(E(c.value, c.w, c.d), c.expected);
  }
}

TEST(FortranFormat, AppendingFormsExtendTheLine) {
  // One report row built field by field: 2X, I4.2, F7.2, E10.3, F6.1 (too wide) and E9.3, where
  // the zero before the point does not fit (sign, "0.", three digits, E-00: 1 + 2 + 3 + 4 > 9).
  std::string line = "AB";
  appendX(line, 2);
  appendI(line, 5, 4, 2);
  appendF(line, 12.5, 7, 2);
  appendE(line, -0.5, 10, 3);
  // -12345.0 in F6.1 needs "-12345.0", eight characters, so six asterisks are appended.
  appendF(line, -12345.0, 6, 1);
  appendE(line, -0.5, 9, 3);
  EXPECT_EQ(line,
            "AB"
            "  "
            "  05"
            "  12.50"
            "-0.500E+00"
            "******"
            "-.500E+00");
  // Decimals that no field can have give asterisks instead of a malformed field.
  EXPECT_EQ(F(1.0, 5, -1), "*****");
  EXPECT_EQ(E(1.0, 5, 0), "*****");
}

TEST(FortranFormat, TextFields) {
  // A pads on the right to the width and cuts longer text on the right.
  EXPECT_EQ(A("CLAY", 6), "CLAY  ");
  EXPECT_EQ(A("A long title", 6), "A long");
  EXPECT_EQ(trimRight("name   "), "name");
  // An all-blank string trims to empty.
  EXPECT_EQ(trimRight("   "), "");
  EXPECT_EQ(X(3), "   ");
}

}  // namespace
}  // namespace velto::engine::fmt
