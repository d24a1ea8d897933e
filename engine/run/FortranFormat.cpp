#include "run/FortranFormat.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>

namespace velto::engine::fmt {
namespace {

std::string stars(int w) { return std::string(static_cast<size_t>(w), '*'); }

std::string rightAligned(const std::string& text, int w) {
    if (static_cast<int>(text.size()) > w) return stars(w);
    std::string field(static_cast<size_t>(w) - text.size(), ' ');
    field += text;
    return field;
}

// Adds one unit in the last place of a string of digits (a decimal point is skipped); returns
// true when the carry runs out of the leftmost digit ("99" becomes "00").
bool incrementDigits(std::string& digits) {
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        char& digit = digits[static_cast<size_t>(i)];
        if (digit == '.') continue;
        if (digit == '9') { digit = '0'; continue; }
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

__extension__ typedef unsigned __int128 Wide; // exact products of a 53-bit mantissa and powers of ten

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
    if (scale >= 0) { // a power of two below the line: shifts
        const int shift = binaryExponent < 0 ? -binaryExponent : 0;
        truncated = numerator >> shift;
        const bool halfOrMore = shift > 0 && ((numerator >> (shift - 1)) & 1) != 0;
        rounded = truncated + (halfOrMore ? 1 : 0);
        return true;
    }
    Wide denominator = powersOfTen[-scale];
    if (binaryExponent < 0) denominator <<= -binaryExponent;
    if ((numerator >> 63) == 0 && (denominator >> 63) == 0) { // the common case in 64 bits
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

std::string decimalText(Wide value) {
    if (value <= UINT64_MAX) {
        char text[24];
        return std::string(text, std::to_chars(text, text + sizeof text, static_cast<uint64_t>(value)).ptr);
    }
    char text[48];
    char* end = text + sizeof text;
    char* begin = end;
    do {
        *--begin = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return std::string(begin, end);
}

// Decimal text of |value| with `decimals` decimals, rounded half away from zero on the exact
// binary value.
std::string fixedDigits(double magnitude, int decimals) {
    Wide rounded = 0, truncated = 0;
    if (magnitude != 0.0 && !scaledToInteger(magnitude, decimals, rounded, truncated))
        return fixedDigitsFromExpansion(magnitude, decimals);
    std::string digits = decimalText(rounded);
    if (decimals == 0) return digits;
    const auto places = static_cast<size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
    return digits;
}

// The d significant digits of magnitude (above zero) rounded half away from zero, and the
// exponent of the form 0.ddd x 10^exponent.
void significantDigits(double magnitude, int d, std::string& mantissa, int& exponent) {
    exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (int attempt = 0; attempt < 3 && d <= 19; ++attempt) {
        Wide rounded = 0, truncated = 0;
        if (!scaledToInteger(magnitude, d - exponent, rounded, truncated)) break;
        // The logarithm may miss by one next to a power of ten.
        if (truncated >= powersOfTen[d]) { ++exponent; continue; }
        if (truncated < powersOfTen[d - 1]) { --exponent; continue; }
        if (rounded == powersOfTen[d]) { // 0.999.. carried into the next power of ten
            rounded = powersOfTen[d - 1];
            ++exponent;
        }
        mantissa = decimalText(rounded);
        return;
    }
    // Outside the integer arithmetic: the exact expansion, 40 digits further than needed.
    char buffer[128];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, d - 1 + 40).ptr;
    const std::string text(buffer, end);
    const size_t e = text.find('e');
    exponent = std::atoi(text.c_str() + e + 1) + 1;
    const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    mantissa = digits.substr(0, static_cast<size_t>(d));
    if (digits[static_cast<size_t>(d)] >= '5' && incrementDigits(mantissa)) {
        mantissa = "1" + mantissa.substr(0, mantissa.size() - 1);
        ++exponent;
    }
}

} // namespace

std::string X(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string I(long long value, int w, int m) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<size_t>(m) - digits.size(), '0');
    if (value < 0) digits.insert(digits.begin(), '-');
    return rightAligned(digits, w);
}

std::string F(double value, int w, int d) {
    if (!std::isfinite(value)) return stars(w);
    std::string digits = fixedDigits(std::fabs(value), d);
    if (d == 0) digits += '.'; // F w.0 still writes the decimal point
    const bool negative = std::signbit(value) && value != 0.0;
    std::string text;
    if (negative) text += '-';
    // The zero before the decimal point is optional when the field is too narrow for it.
    const bool tight = static_cast<int>(digits.size() + (negative ? 1 : 0)) > w;
    if (tight && digits.size() > 1 && digits[0] == '0' && digits[1] == '.') text.append(digits, 1);
    else text += digits;
    return rightAligned(text, w);
}

std::string E(double value, int w, int d) {
    if (!std::isfinite(value)) return stars(w);
    const double magnitude = std::fabs(value);
    std::string mantissa;
    int exponent = 0;
    if (magnitude == 0.0) {
        mantissa = std::string(static_cast<size_t>(d), '0');
    } else {
        significantDigits(magnitude, d, mantissa, exponent);
    }
    const int absExponent = std::abs(exponent);
    if (absExponent > 999) return stars(w);
    const bool negative = std::signbit(value) && value != 0.0;
    // Exponent: E, sign and two digits, or sign and three digits.
    char exponentText[5];
    size_t exponentLength = 0;
    if (absExponent <= 99) exponentText[exponentLength++] = 'E';
    exponentText[exponentLength++] = exponent < 0 ? '-' : '+';
    if (absExponent > 99) exponentText[exponentLength++] = static_cast<char>('0' + absExponent / 100);
    exponentText[exponentLength++] = static_cast<char>('0' + absExponent / 10 % 10);
    exponentText[exponentLength++] = static_cast<char>('0' + absExponent % 10);
    std::string text;
    if (negative) text += '-';
    // The zero before the decimal point is optional when the field is too narrow for it.
    if (static_cast<int>(text.size() + 2 + mantissa.size() + exponentLength) <= w) text += '0';
    text += '.';
    text += mantissa;
    text.append(exponentText, exponentLength);
    return rightAligned(text, w);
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

} // namespace velto::engine::fmt
