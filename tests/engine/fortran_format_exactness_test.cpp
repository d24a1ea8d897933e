// The fixed-point and exponent field writers against an independent reference: the exact decimal
// expansion from the C library's printf, 40 digits beyond the field, rounded half away from zero.
// Random values, exact binary ties (k / 2^n) and integers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "core/FortranFormat.h"

namespace velto::engine::fmt {
namespace {

// Adds one to the last digit of `digits` (skipping the point); true when the carry runs out.
bool carry(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] == '9') {
      digits[i] = '0';
      continue;
    }
    ++digits[i];
    return false;
  }
  return true;
}

std::string referenceF(double value, int w, int d) {
  char text[512];
  std::snprintf(text, sizeof text, "%.*f", d + 40, std::fabs(value));
  std::string all(text);
  const size_t point = all.find('.');
  std::string digits = all.substr(0, d > 0 ? point + 1 + static_cast<size_t>(d) : point);
  if (all[point + 1 + static_cast<size_t>(d)] >= '5' && carry(digits)) digits.insert(0, "1");
  if (d == 0) digits += '.';
  const bool negative = value < 0.0;
  std::string field = (negative ? "-" : "") + digits;
  if (static_cast<int>(field.size()) > w && digits.rfind("0.", 0) == 0)
    field = (negative ? "-" : "") + digits.substr(1);
  if (static_cast<int>(field.size()) > w) return std::string(static_cast<size_t>(w), '*');
  return std::string(static_cast<size_t>(w) - field.size(), ' ') + field;
}

std::string referenceE(double value, int w, int d) {
  char text[512];
  std::snprintf(text, sizeof text, "%.*e", d - 1 + 40, std::fabs(value));
  const std::string all(text);
  const size_t e = all.find('e');
  int exponent = std::atoi(all.c_str() + e + 1) + 1;
  const std::string significant = all.substr(0, 1) + all.substr(2, e - 2);
  std::string mantissa = significant.substr(0, static_cast<size_t>(d));
  if (significant[static_cast<size_t>(d)] >= '5' && carry(mantissa)) {
    mantissa = "1" + mantissa.substr(0, mantissa.size() - 1);
    ++exponent;
  }
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string field = (value < 0.0 ? "-0." : "0.") + mantissa + exponentText;
  return std::string(static_cast<size_t>(w) - field.size(), ' ') + field;
}

TEST(FortranFormatExactness, AgreesWithTheExactExpansion) {
  std::mt19937_64 random(20260307);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> decade(-6, 9);
  std::uniform_int_distribution<int> numerator(-4096, 4096);
  std::uniform_int_distribution<int> power(0, 8);
  for (int n = 0; n < 10000; ++n) {
    double value = 0.0;
    switch (n % 3) {
      case 0: value = unit(random) * std::pow(10.0, decade(random)); break;           // arbitrary values
      case 1: value = std::ldexp(numerator(random), -power(random)); break;           // exact binary ties
      default: value = numerator(random) * std::pow(10.0, power(random) % 4); break;  // integers
    }
    for (int d = 0; d <= 6; ++d) ASSERT_EQ(F(value, 40, d), referenceF(value, 40, d)) << value << " F40." << d;
    for (int d = 1; d <= 6; ++d) ASSERT_EQ(E(value, 20, d), referenceE(value, 20, d)) << value << " E20." << d;
  }
}

TEST(FortranFormatExactness, ValuesNextToPowersOfTen) {
  // The decimal exponent and the carry into the next power of ten: 10^k and its neighbours,
  // and values that round up to it, over the two-digit exponents (the decimal exponent is first
  // guessed from the binary one, which is off by one in part of each decade).
  for (int k = -98; k <= 98; ++k) {
    const double power = std::pow(10.0, k);
    for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, 2.0 * power), 0.99995 * power,
                         0.9995 * power, -0.995 * power}) {
      for (int d = 0; d <= 6; ++d) ASSERT_EQ(F(value, 40, d), referenceF(value, 40, d)) << value << " F40." << d;
      for (int d = 1; d <= 6; ++d) ASSERT_EQ(E(value, 20, d), referenceE(value, 20, d)) << value << " E20." << d;
    }
  }
}

}  // namespace
}  // namespace velto::engine::fmt
