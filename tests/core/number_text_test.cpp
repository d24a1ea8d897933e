#include "CoreTestSupport.h"
#include "NumberText.h"

#include <gtest/gtest.h>

using namespace velto::frontend;

TEST(NumberText, GeneralForm) {
  struct Case {
    const char* why;
    long double value;
    int precision;
    const char* expected;
  };
  const Case cases[] = {
      {"zero", 0.0L, 10, "0"},
      {"integral value has no point", 1.0L, 10, "1"},
      {"large integral value", 29000000.0L, 10, "29000000"},
      {"fraction", 0.3048L, 10, "0.3048"},
      {"negative", -2.5L, 8, "-2.5"},
      {"binary noise is rounded away", 0.1L + 0.2L, 8, "0.3"},
      {"smallest fixed value", 0.00001L, 8, "0.00001"},
      {"below 1e-5 switches to exponent form", 0.0000099L, 8, "9.9E-6"},
      {"as many integer digits as the precision", 12345678.0L, 8, "12345678"},
      {"more integer digits than the precision", 123456789.0L, 8, "1.2345679E8"},
      {"ties round away from zero", 1.125L, 3, "1.13"},
      {"rounding carries into a new digit", 9.9999999999L, 8, "10"},
      {"ten significant digits", 3.048000000001L, 10, "3.048"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatGeneral(c.value, c.precision), QString::fromLatin1(c.expected));
  }
}

TEST(NumberText, ExponentForm) {
  struct Case {
    long double value;
    int exponentDigits;
    const char* expected;
  };
  const Case cases[] = {
      {15, 2, "1.50E+01"},  {12.5, 2, "1.25E+01"}, {246, 2, "2.46E+02"},   {0.5, 2, "5.00E-01"},
      {0, 2, "0.00E+00"},   {-15, 2, "-1.50E+01"}, {15, 1, "1.50E+1"},     {36.9138, 2, "3.69E+01"},
      {0.05, 1, "5.00E-2"}, {0, 1, "0.00E+0"},     {999.6, 2, "1.00E+03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatExponent(c.value, 3, c.exponentDigits), QString::fromLatin1(c.expected));
  }
}

TEST(NumberText, ParsesPlainNumbersOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12},  {"-0.5", true, -0.5}, {"+.5", true, 0.5}, {"1.5E-3", true, 0.0015}, {"5.", true, 5},
      {"", false, 0},    {"abc", false, 0},    {"1,5", false, 0},  {"1e", false, 0},         {"inf", false, 0},
      {"nan", false, 0}, {"1.2.3", false, 0},  {"-", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 0;
    EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text), value), c.ok);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
  }
}
