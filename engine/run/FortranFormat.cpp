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
    return std::string(static_cast<size_t>(w) - text.size(), ' ') + text;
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
std::string fixedDigitsOfTie(double magnitude, int decimals) {
    char exact[400];
    auto end = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::fixed, decimals + 40).ptr;
    const std::string text(exact, end);
    const size_t cut = text.find('.') + (decimals > 0 ? 1 + static_cast<size_t>(decimals) : 0);
    std::string digits = text.substr(0, cut);
    const char firstDropped = text[decimals > 0 ? cut : cut + 1];
    if (firstDropped >= '5' && incrementDigits(digits)) digits.insert(digits.begin(), '1');
    return digits;
}

// Exponent of the lowest set bit of a finite magnitude above zero: magnitude = odd x 2^result.
// A value with a negative result has exactly -result decimals, the last one a 5.
int lowestBitExponent(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    return exponent - 53 + std::countr_zero(mantissa);
}

// Decimal text of |value| with `decimals` decimals, rounded half away from zero. The shortest
// path rounds to nearest on the exact binary value; only an exact tie (the value has exactly
// decimals + 1 decimals) needs the rounding away from zero of the exact expansion.
std::string fixedDigits(double magnitude, int decimals) {
    if (magnitude == 0.0 || lowestBitExponent(magnitude) != -(decimals + 1)) {
        char rounded[400];
        auto end = std::to_chars(rounded, rounded + sizeof rounded, magnitude, std::chars_format::fixed, decimals).ptr;
        return std::string(rounded, end);
    }
    return fixedDigitsOfTie(magnitude, decimals);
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
    const bool negative = std::signbit(value) && value != 0.0;
    if (d == 0) digits += '.'; // F w.0 still writes the decimal point
    std::string text = (negative ? "-" : "") + digits;
    // The zero before the decimal point is optional when the field is too narrow for it.
    if (static_cast<int>(text.size()) > w && digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        text = (negative ? "-" : "") + digits.substr(1);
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
        // Scientific form d.ddd with d-1 decimals gives the d significant digits of 0.dddd,
        // rounded to nearest on the exact binary value.
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, d - 1);
        std::string text(buffer, end);
        size_t e = text.find('e');
        exponent = std::atoi(text.c_str() + e + 1) + 1;
        // An exact tie has exactly d + 1 significant digits: a value odd x 2^-n has n decimals,
        // so its digit count is the decimal exponent (before any carry, one less) plus n. Ties and
        // integers take the exact expansion, 40 digits further, and round away from zero.
        const int lowestBit = lowestBitExponent(magnitude);
        const bool maybeTie = lowestBit >= 0 || exponent - lowestBit == d + 1 || exponent - 1 - lowestBit == d + 1;
        if (maybeTie) {
            auto [exactEnd, exactEc] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, d - 1 + 40);
            text.assign(buffer, exactEnd);
            e = text.find('e');
            exponent = std::atoi(text.c_str() + e + 1) + 1;
        }
        const std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : ""); // significant digits
        mantissa = digits.substr(0, static_cast<size_t>(d));
        if (maybeTie && digits[static_cast<size_t>(d)] >= '5' && incrementDigits(mantissa)) {
            mantissa = "1" + mantissa.substr(0, mantissa.size() - 1);
            ++exponent;
        }
    }
    std::string exponentText;
    const int absExponent = std::abs(exponent);
    const char sign = exponent < 0 ? '-' : '+';
    if (absExponent > 999) return stars(w);
    if (absExponent > 99) exponentText = std::string(1, sign) + std::to_string(absExponent);
    else exponentText = std::string("E") + sign + (absExponent < 10 ? "0" : "") + std::to_string(absExponent);
    const std::string sign0 = std::signbit(value) && value != 0.0 ? "-" : "";
    std::string text = sign0 + "0." + mantissa + exponentText;
    if (static_cast<int>(text.size()) > w) text = sign0 + "." + mantissa + exponentText;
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
