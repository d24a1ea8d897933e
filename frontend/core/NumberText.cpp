#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace velto::frontend {
namespace {

// A positive value as significant digits d1 d2 ... and the decimal exponent of d1.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// Rounds |value| to `precision` significant digits, ties away from zero. The 60 digits asked of
// the C library hold every exact decimal tie of a long double, so rounding them again is safe.
DecimalDigits RoundedDigits(long double value, int precision) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.60Le", std::fabs(value));
  const std::string text(buffer);
  const auto ePosition = text.find('e');
  std::string all = text.substr(0, 1) + text.substr(2, ePosition - 2);
  int exponent = std::stoi(text.substr(ePosition + 1));
  std::string kept = all.substr(0, static_cast<std::size_t>(precision));
  if (all[static_cast<std::size_t>(precision)] >= '5') {
    int position = precision - 1;
    while (position >= 0 && kept[static_cast<std::size_t>(position)] == '9') {
      kept[static_cast<std::size_t>(position)] = '0';
      --position;
    }
    if (position < 0) {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++exponent;
    } else {
      ++kept[static_cast<std::size_t>(position)];
    }
  }
  return {kept, exponent};
}

std::string WithoutTrailingZeros(std::string digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

}  // namespace

QString FormatGeneral(long double value, int precision) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? QStringLiteral("0") : QStringLiteral("NAN");
  const DecimalDigits rounded = RoundedDigits(value, precision);
  const std::string digits = WithoutTrailingZeros(rounded.digits);
  const int exponent = rounded.exponent;
  std::string text = value < 0 ? "-" : "";
  if (exponent >= precision || exponent < -5) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= integerDigits) {
      text += digits + std::string(integerDigits - digits.size(), '0');
    } else {
      text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
  }
  return QString::fromStdString(text);
}

QString FormatExponent(long double value, int significantDigits, int minExponentDigits) {
  if (!std::isfinite(value)) return QStringLiteral("NAN");
  DecimalDigits rounded{std::string(static_cast<std::size_t>(significantDigits), '0'), 0};
  if (value != 0) rounded = RoundedDigits(value, significantDigits);
  std::string exponentDigits = std::to_string(std::abs(rounded.exponent));
  if (static_cast<int>(exponentDigits.size()) < minExponentDigits) {
    exponentDigits.insert(0, static_cast<std::size_t>(minExponentDigits) - exponentDigits.size(), '0');
  }
  std::string text = value < 0 ? "-" : "";
  text += rounded.digits.substr(0, 1);
  if (significantDigits > 1) text += "." + rounded.digits.substr(1);
  text += rounded.exponent < 0 ? "E-" : "E+";
  text += exponentDigits;
  return QString::fromStdString(text);
}

bool ParseNumber(QStringView text, long double& value) {
  const std::string latin = text.toString().toStdString();
  std::size_t position = 0;
  if (position < latin.size() && (latin[position] == '+' || latin[position] == '-')) ++position;
  std::size_t mantissaDigits = 0;
  std::size_t scan = position;
  while (scan < latin.size() && std::isdigit(static_cast<unsigned char>(latin[scan]))) ++scan, ++mantissaDigits;
  if (scan < latin.size() && latin[scan] == '.') {
    ++scan;
    while (scan < latin.size() && std::isdigit(static_cast<unsigned char>(latin[scan]))) ++scan, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (scan < latin.size() && (latin[scan] == 'e' || latin[scan] == 'E')) {
    ++scan;
    if (scan < latin.size() && (latin[scan] == '+' || latin[scan] == '-')) ++scan;
    std::size_t exponentDigits = 0;
    while (scan < latin.size() && std::isdigit(static_cast<unsigned char>(latin[scan]))) ++scan, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (scan != latin.size()) return false;
  // from_chars takes neither a leading plus sign nor a bare leading point.
  std::string plain = latin.substr(position, scan - position);
  if (plain.front() == '.') plain.insert(plain.begin(), '0');
  long double magnitude = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return false;
  value = position > 0 && latin[0] == '-' ? -magnitude : magnitude;
  return true;
}

bool ParseNumber(QStringView text, double& value) {
  long double wide = 0;
  if (!ParseNumber(text, wide)) return false;
  value = static_cast<double>(wide);
  return std::isfinite(value);
}

}  // namespace velto::frontend
