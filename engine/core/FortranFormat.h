#pragma once
// Fixed-column field writers for the report and the plot data file, in the edit descriptors of
// the engine's layouts: Iw, Iw.m, Fw.d, Ew.d and nX. A value that does not fit its field is
// written as w asterisks. Output is locale-independent.

#include <string>
#include <string_view>

namespace velto::engine::fmt {

// nX: n blanks.
std::string X(int n);

// Iw (m = 0) or Iw.m: integer right-aligned in w columns with at least m digits.
std::string I(long long value, int w, int m = 0);

// Fw.d: fixed point, d decimals, rounded half away from zero, right-aligned in w columns.
std::string F(double value, int w, int d);

// Ew.d: 0.ddddE+xx right-aligned in w columns; a three-digit exponent drops the letter E.
std::string E(double value, int w, int d);

// The same fields added to the end of `line`, without a temporary string: for rows written in
// loops, where the returning forms above would build and join one string per field.
void appendX(std::string& line, int n);
void appendI(std::string& line, long long value, int w, int m = 0);
void appendF(std::string& line, double value, int w, int d);
void appendE(std::string& line, double value, int w, int d);

// Aw: text cut or padded with blanks to exactly w characters.
std::string A(std::string_view text, int w);

// Text without its trailing blanks.
std::string_view trimRight(std::string_view text);

}  // namespace velto::engine::fmt
