#include "core/FortranFormat.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace velto::engine::fmt {
namespace {

// Adds one unit in the last place of a string of digits (a decimal point is skipped); returns
// true when the carry runs out of the leftmost digit ("99" becomes "00").
bool incrementDigits(std::string& digits) {
  for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
    char& digit = digits[static_cast<size_t>(i)];
    if (digit == '.') continue;
    if (digit == '9') {
      digit = '0';
      continue;
    }
    ++digit;
    return false;
  }
  return true;
}

// Decimal text of |value| with `decimals` decimals from its exact decimal expansion, taken 40
// digits further than needed so that the first dropped digit decides, rounded half away from zero.
std::string fixedDigitsFromExpansion(double magnitude, int decimals) {
  char exact[400];
  auto end = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::fixed, decimals + 40).ptr;
  const std::string text(exact, end);
  const size_t cut = text.find('.') + (decimals > 0 ? 1 + static_cast<size_t>(decimals) : 0);
  std::string digits = text.substr(0, cut);
  const char firstDropped = text[decimals > 0 ? cut : cut + 1];
  if (firstDropped >= '5' && incrementDigits(digits)) digits.insert(digits.begin(), '1');
  return digits;
}

__extension__ typedef unsigned __int128 Wide;  // exact products of a 53-bit mantissa and powers of ten

constexpr uint64_t powersOfTen[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// magnitude x 10^scale as an integer, rounded half away from zero (`truncated`: without the
// rounding), computed exactly from magnitude = odd x 2^exponent in 128-bit integers. False when
// the operands would not fit (a scale beyond 10^19, very large or very small magnitudes).
bool scaledToInteger(double magnitude, int scale, Wide& rounded, Wide& truncated) {
  if (scale > 19 || scale < -19) return false;
  // IEEE 754 double: 52 fraction bits below an 11-bit biased exponent (0: subnormal).
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  uint64_t odd = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int zeros = std::countr_zero(odd);
  odd >>= zeros;
  const int binaryExponent = (biased == 0 ? -1074 : biased - 1075) + zeros;
  // 10 < 2^4: four bits per decimal power bound the sizes.
  const int numeratorBits = 53 + (scale > 0 ? 4 * scale : 0) + (binaryExponent > 0 ? binaryExponent : 0);
  const int denominatorBits = (scale < 0 ? -4 * scale : 0) + (binaryExponent < 0 ? -binaryExponent : 0);
  if (numeratorBits > 126 || denominatorBits > 126) return false;
  Wide numerator = odd;
  if (scale > 0) numerator *= powersOfTen[scale];
  if (binaryExponent > 0) numerator <<= binaryExponent;
  if (scale >= 0) {  // a power of two below the line: shifts
    const int shift = binaryExponent < 0 ? -binaryExponent : 0;
    truncated = numerator >> shift;
    const bool halfOrMore = shift > 0 && ((numerator >> (shift - 1)) & 1) != 0;
    rounded = truncated + (halfOrMore ? 1 : 0);
    return true;
  }
  Wide denominator = powersOfTen[-scale];
  if (binaryExponent < 0) denominator <<= -binaryExponent;
  if ((numerator >> 63) == 0 && (denominator >> 63) == 0) {  // the common case in 64 bits
    const auto n = static_cast<uint64_t>(numerator);
    const auto q = static_cast<uint64_t>(denominator);
    truncated = n / q;
    rounded = truncated + (2 * (n % q) >= q ? 1 : 0);
    return true;
  }
  truncated = numerator / denominator;
  const Wide remainder = numerator - truncated * denominator;
  rounded = truncated + (2 * remainder >= denominator ? 1 : 0);
  return true;
}

// Writes the decimal digits of value backwards so that they end at `end`, with a decimal point
// before the last `places` digits (none for 0 places) and at least one digit before the point
// (5 with 2 places gives 0.05); returns the first character written.
template <typename Unsigned>
char* writeDigitsBackwards(Unsigned value, int places, char* end) {
  char* next = end;
  for (int place = 0; place < places; ++place) {
    *--next = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  }
  if (places > 0) *--next = '.';
  do {
    *--next = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  return next;
}

// The same for a 128-bit value: in 64-bit arithmetic whenever it fits (128-bit division is slow).
char* writeDigitsBackwards(Wide value, int places, char* end) {
  if (value <= UINT64_MAX) return writeDigitsBackwards(static_cast<uint64_t>(value), places, end);
  return writeDigitsBackwards<Wide>(value, places, end);
}

// Room for the digits of a 128-bit integer (39), a point and a zero before it.
using DigitBuffer = char[64];

// Decimal text of |value| with `decimals` decimals (0 or more), rounded half away from zero on
// the exact binary value; written into `buffer`, or into `spill` for magnitudes beyond the
// integer arithmetic.
std::string_view fixedDigits(double magnitude, int decimals, DigitBuffer& buffer, std::string& spill) {
  Wide rounded = 0, truncated = 0;
  if (decimals > 19 || (magnitude != 0.0 && !scaledToInteger(magnitude, decimals, rounded, truncated))) {
    spill = fixedDigitsFromExpansion(magnitude, decimals);
    return spill;
  }
  char* const end = buffer + sizeof buffer;
  const char* first = writeDigitsBackwards(rounded, decimals, end);
  return {first, static_cast<size_t>(end - first)};
}

// The exponent of magnitude (above zero) in the form 0.ddd x 10^exponent, or one less: magnitude
// lies in [2^b, 2^(b+1)), so log10 of it lies in [b log10(2), (b + 1) log10(2)), a range narrower
// than one decade.
int decimalExponentGuess(double magnitude) {
  const auto biased = static_cast<int>(std::bit_cast<uint64_t>(magnitude) >> 52);
  if (biased == 0) return static_cast<int>(std::floor(std::log10(magnitude))) + 1;  // subnormal
  return static_cast<int>(std::floor((biased - 1023) * 0.30102999566398120)) + 1;
}

// The d significant digits of magnitude (above zero) rounded half away from zero, and the
// exponent of the form 0.ddd x 10^exponent; written into `buffer` (d up to 19), or into `spill`.
std::string_view significantDigits(double magnitude, int d, DigitBuffer& buffer, std::string& spill, int& exponent) {
  exponent = decimalExponentGuess(magnitude);
  for (int attempt = 0; attempt < 3 && d <= 19; ++attempt) {
    Wide rounded = 0, truncated = 0;
    if (!scaledToInteger(magnitude, d - exponent, rounded, truncated)) break;
    // The guess may miss by one.
    if (truncated >= powersOfTen[d]) {
      ++exponent;
      continue;
    }
    if (truncated < powersOfTen[d - 1]) {
      --exponent;
      continue;
    }
    if (rounded == powersOfTen[d]) {  // 0.999.. carried into the next power of ten
      rounded = powersOfTen[d - 1];
      ++exponent;
    }
    char* const end = buffer + sizeof buffer;
    const char* first = writeDigitsBackwards(rounded, 0, end);
    return {first, static_cast<size_t>(end - first)};
  }
  // Outside the integer arithmetic: the exact expansion, 40 digits further than needed.
  char expansion[128];
  auto end =
      std::to_chars(expansion, expansion + sizeof expansion, magnitude, std::chars_format::scientific, d - 1 + 40).ptr;
  const std::string text(expansion, end);
  const size_t e = text.find('e');
  exponent = std::atoi(text.c_str() + e + 1) + 1;
  const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  spill = digits.substr(0, static_cast<size_t>(d));
  if (digits[static_cast<size_t>(d)] >= '5' && incrementDigits(spill)) {
    spill.pop_back();  // all zeros after the carry: 1 and d - 1 zeros
    spill.insert(spill.begin(), '1');
    ++exponent;
  }
  return spill;
}

// Adds the parts of a field, joined and right-aligned in w columns, or w asterisks when they are
// wider than the field.
template <typename... Parts>
void appendRightAligned(std::string& line, int w, const Parts&... parts) {
  const size_t length = (std::string_view(parts).size() + ...);
  if (static_cast<long long>(length) > w) {
    line.append(static_cast<size_t>(w), '*');
    return;
  }
  const size_t start = line.size();
  line.append(static_cast<size_t>(w), ' ');
  char* next = line.data() + start + (static_cast<size_t>(w) - length);
  ((std::memcpy(next, std::string_view(parts).data(), std::string_view(parts).size()),
    next += std::string_view(parts).size()),
   ...);
}

// "-" for a negative value, else nothing.
std::string_view sign(bool negative) { return {"-", negative ? 1U : 0U}; }

// Returns a field built by one of the appending writers (short fields stay in the string itself).
template <typename Writer>
std::string field(int w, Writer write) {
  std::string text;
  text.reserve(static_cast<size_t>(w > 0 ? w : 0));
  write(text);
  return text;
}

}  // namespace

void appendX(std::string& line, int n) { line.append(static_cast<size_t>(n > 0 ? n : 0), ' '); }

void appendI(std::string& line, long long value, int w, int m) {
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char digits[24];
  const auto count = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
  const size_t zeros = static_cast<int>(count) < m ? static_cast<size_t>(m) - count : 0;
  const size_t length = (value < 0 ? 1 : 0) + zeros + count;
  if (static_cast<long long>(length) > w) {
    line.append(static_cast<size_t>(w), '*');
    return;
  }
  line.append(static_cast<size_t>(w) - length, ' ');
  line.append(sign(value < 0));
  line.append(zeros, '0');
  line.append(digits, count);
}

void appendF(std::string& line, double value, int w, int d) {
  if (!std::isfinite(value) || d < 0) {
    line.append(static_cast<size_t>(w), '*');
    return;
  }
  DigitBuffer buffer;
  std::string spill;
  std::string_view digits = fixedDigits(std::fabs(value), d, buffer, spill);
  const std::string_view point(".", d == 0 ? 1U : 0U);  // F w.0 still writes the decimal point
  const bool negative = std::signbit(value) && value != 0.0;
  // The zero before the decimal point is optional when the field is too narrow for it.
  const size_t length = (negative ? 1 : 0) + digits.size() + point.size();
  const bool tight = static_cast<long long>(length) > w;
  const bool zeroBeforePoint =
      digits.size() + point.size() > 1 && digits[0] == '0' && (digits.size() > 1 ? digits[1] : point[0]) == '.';
  if (tight && zeroBeforePoint) digits.remove_prefix(1);
  appendRightAligned(line, w, sign(negative), digits, point);
}

void appendE(std::string& line, double value, int w, int d) {
  if (!std::isfinite(value) || d < 1) {
    line.append(static_cast<size_t>(w), '*');
    return;
  }
  const double magnitude = std::fabs(value);
  DigitBuffer buffer;
  std::string spill;
  std::string_view mantissa;
  int exponent = 0;
  if (magnitude != 0.0) {
    mantissa = significantDigits(magnitude, d, buffer, spill, exponent);
  } else if (d <= 19) {
    std::memset(buffer, '0', static_cast<size_t>(d));
    mantissa = {buffer, static_cast<size_t>(d)};
  } else {
    spill.assign(static_cast<size_t>(d), '0');
    mantissa = spill;
  }
  const int absExponent = std::abs(exponent);
  if (absExponent > 999) {
    line.append(static_cast<size_t>(w), '*');
    return;
  }
  const bool negative = std::signbit(value) && value != 0.0;
  // Exponent: E, sign and two digits, or sign and three digits.
  char exponentText[5];
  size_t exponentLength = 0;
  if (absExponent <= 99) exponentText[exponentLength++] = 'E';
  exponentText[exponentLength++] = exponent < 0 ? '-' : '+';
  if (absExponent > 99) exponentText[exponentLength++] = static_cast<char>('0' + absExponent / 100);
  exponentText[exponentLength++] = static_cast<char>('0' + absExponent / 10 % 10);
  exponentText[exponentLength++] = static_cast<char>('0' + absExponent % 10);
  // The zero before the decimal point is optional when the field is too narrow for it.
  const bool withZero = static_cast<long long>((negative ? 1 : 0) + 2 + mantissa.size() + exponentLength) <= w;
  const std::string_view point(withZero ? "0." : ".", withZero ? 2U : 1U);
  appendRightAligned(line, w, sign(negative), point, mantissa, std::string_view(exponentText, exponentLength));
}

std::string X(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string I(long long value, int w, int m) {
  return field(w, [&](std::string& text) { appendI(text, value, w, m); });
}

std::string F(double value, int w, int d) {
  return field(w, [&](std::string& text) { appendF(text, value, w, d); });
}

std::string E(double value, int w, int d) {
  return field(w, [&](std::string& text) { appendE(text, value, w, d); });
}
std::string A(std::string_view text, int w) {
  std::string result(text.substr(0, static_cast<size_t>(w)));
  result.resize(static_cast<size_t>(w), ' ');
  return result;
}

std::string_view trimRight(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace velto::engine::fmt
