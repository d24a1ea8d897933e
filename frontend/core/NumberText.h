#pragma once

#include <QString>
#include <QStringView>

namespace velto::frontend {

// General number text: the shortest form with at most `precision` significant digits, without
// trailing zeros or a trailing point; the exponent form (1E-6, 1.5E20: no plus sign, no leading
// exponent zeros) when the value is below 1e-5 in magnitude or needs more than `precision`
// integer digits. Ties round away from zero, as decimal hand rounding does.
QString FormatGeneral(long double value, int precision);

// Exponent number text with `significantDigits` digits and at least `minExponentDigits` exponent
// digits, the exponent always signed: FormatExponent(15, 3, 2) is "1.50E+01", zero "0.00E+00".
QString FormatExponent(long double value, int significantDigits, int minExponentDigits);

// Reads a plain decimal number ("12", "-0.5", "+.5", "1.5E-3") with "." as decimal separator,
// whatever the user's locale. Returns false for anything else, including an empty text.
bool ParseNumber(QStringView text, long double& value);
bool ParseNumber(QStringView text, double& value);

}  // namespace velto::frontend
