#include "UnitTokens.h"

#include <array>
#include <cmath>

namespace velto::frontend {
namespace {

struct Token {
  const char* name;
  const char* english;
  const char* si;
};

constexpr Token kF6{"F6", "slug", "Mg"};
constexpr Token kF5{"F5", "sec", "sec"};
constexpr Token kF4{"F4", "lb-sec2/in", "Mg"};
constexpr Token kF2{"F2", "tons", "kN"};
constexpr Token kF1{"F1", "kips", "kN"};
constexpr Token kF{"F", "lbs", "kN"};
constexpr Token kL2{"L2", "ft", "m"};
constexpr Token kL1{"L1", "in", "mm"};
constexpr Token kL3{"L3", "rad", "rad"};
constexpr Token kL{"L", "in", "m"};

QString UnitName(const Token& token, int unitSystem) {
  return QString::fromLatin1(unitSystem == English ? token.english : token.si);
}

// Replaces every occurrence of the first listed token found in the text, or of the fallback.
template <std::size_t N>
void ReplaceFirstFound(QString& text, const std::array<Token, N>& tokens, const Token& fallback, int unitSystem) {
  for (const Token& token : tokens) {
    if (text.contains(QLatin1String(token.name))) {
      text.replace(QLatin1String(token.name), UnitName(token, unitSystem));
      return;
    }
  }
  text.replace(QLatin1String(fallback.name), UnitName(fallback, unitSystem));
}

// Factor from S.I. to English for the digit of a force part (F0 = plain F) or a length part.
double ForceFactor(int digit) {
  switch (digit) {
    case 0: return 224.8089237;   // kN to lbs
    case 1: return 0.2248089237;  // kN to kips
    case 2: return 0.1124044745;  // kN to tons
    case 4: return 5.7101483;     // Mg to lb-sec2/in
    case 6: return 68.364249;     // Mg to slug
    default: return 1.0;          // sec, and digits without a unit
  }
}

double LengthFactor(int digit) {
  switch (digit) {
    case 0: return 39.37007874;    // m to in
    case 1: return 0.03937007874;  // mm to in
    case 2: return 3.280839895;    // m to ft
    default: return 1.0;           // rad
  }
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads an optional digit and an optional power ("^" then a digit, or a bare digit) after a
// force or length letter at `position`; moves `position` past them.
void ReadDigitAndPower(const QString& side, qsizetype& position, int& digit, int& power) {
  digit = 0;
  power = 1;
  if (position < side.size() && IsDigit(side[position])) digit = side[position++].digitValue();
  if (position < side.size() && side[position] == QLatin1Char('^')) ++position;
  if (position < side.size() && IsDigit(side[position])) power = side[position++].digitValue();
}

double SideFactor(const QString& side) {
  double factor = 1.0;
  qsizetype position = 0;
  int digit = 0;
  int power = 1;
  if (position < side.size() && side[position] == QLatin1Char('F')) {
    ++position;
    ReadDigitAndPower(side, position, digit, power);
    factor *= std::pow(ForceFactor(digit), power);
    // One separator character stands between a force part and a length part.
    if (position < side.size() && side[position] != QLatin1Char('L')) ++position;
  }
  if (position < side.size() && side[position] == QLatin1Char('L')) {
    ++position;
    ReadDigitAndPower(side, position, digit, power);
    factor *= std::pow(LengthFactor(digit), power);
  }
  return factor;
}

}  // namespace

QString ExpandUnits(const QString& pattern, int unitSystem) {
  if (unitSystem == AsWritten) return pattern;
  QString text = pattern;
  ReplaceFirstFound(text, std::array{kF6, kF5, kF4, kF2, kF1}, kF, unitSystem);
  ReplaceFirstFound(text, std::array{kL2, kL1, kL3}, kL, unitSystem);
  return text;
}

QString ExpandGraphUnits(const QString& pattern, int unitSystem) {
  if (unitSystem == AsWritten) return pattern;
  QString text = pattern;
  ReplaceFirstFound(text, std::array{kF2, kF1}, kF, unitSystem);
  ReplaceFirstFound(text, std::array{kL2, kL1}, kL, unitSystem);
  return text;
}

QString TableUnitText(const QString& token, int unitSystem) {
  QString text = token;
  for (const Token& unit : {kF2, kF1, kF4, kF5, kF6, kF, kL3, kL2, kL1, kL}) {
    text.replace(QLatin1String(unit.name), UnitName(unit, unitSystem));
  }
  return text;
}

double SiToEnglishFactor(const QString& token) {
  const qsizetype slash = token.indexOf(QLatin1Char('/'));
  if (slash < 0) return SideFactor(token);
  return SideFactor(token.left(slash)) / SideFactor(token.mid(slash + 1));
}

}  // namespace velto::frontend
