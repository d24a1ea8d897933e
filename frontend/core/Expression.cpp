#include "Expression.h"

#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace velto::frontend {
namespace {

// The binary minus is replaced by this character, which cannot be typed, so that the minus of
// a signed number stays in its operand.
constexpr QChar kBinaryMinus(0x9B);

const QString kOperators = QStringLiteral("^*/%&+|=") + kBinaryMinus;

using Function = std::function<long double(long double)>;

struct NamedFunction {
  const char* name;
  Function apply;
};

// Longer names that begin like shorter ones come first: tanh before tan, cosh before cos.
const std::vector<NamedFunction>& Functions() {
  static const std::vector<NamedFunction> functions = {
      {"arctanh", [](long double x) { return std::atanh(x); }},
      {"arctan", [](long double x) { return std::atan(x); }},
      {"cotan", [](long double x) { return 1.0L / std::tan(x); }},
      {"tanh", [](long double x) { return std::tanh(x); }},
      {"tan", [](long double x) { return std::tan(x); }},
      {"arccosh", [](long double x) { return std::acosh(x); }},
      {"arccos", [](long double x) { return std::acos(x); }},
      {"cosh", [](long double x) { return std::cosh(x); }},
      {"cos", [](long double x) { return std::cos(x); }},
      {"sec", [](long double x) { return 1.0L / std::cos(x); }},
      {"arcsinh", [](long double x) { return std::asinh(x); }},
      {"arcsin", [](long double x) { return std::asin(x); }},
      {"sinh", [](long double x) { return std::sinh(x); }},
      {"sin", [](long double x) { return std::sin(x); }},
      {"csc", [](long double x) { return 1.0L / std::sin(x); }},
      {"abs", [](long double x) { return std::fabs(x); }},
      {"frac", [](long double x) { return x - std::trunc(x); }},
      {"int", [](long double x) { return std::trunc(x); }},
      {"ln", [](long double x) { return std::log(x); }},
      {"round", [](long double x) { return std::nearbyint(x); }},  // halves to even
      {"ceil", [](long double x) { return std::ceil(x); }},
      {"floor", [](long double x) { return std::floor(x); }},
      {"log", [](long double x) { return std::log10(x); }},
      {"sqrt", [](long double x) { return std::sqrt(x); }},
  };
  return functions;
}

[[noreturn]] void Fail(const char* reason) { throw EAssignError(EvaluationFailure(reason)); }

// Partial results travel as text with 18 significant digits, never with a plus sign.
QString AsText(long double value) {
  if (!std::isfinite(value)) Fail(ExpressionMessages::NotFinite);
  return FormatGeneral(value, 18);
}

long double Factorial(long double value) {
  if (value != std::trunc(value)) Fail(ExpressionMessages::Factorial);
  long double result = 1;
  for (long double factor = std::fabs(value); factor > 1 && std::isfinite(result); factor -= 1) result *= factor;
  return value < 0 ? -result : result;
}

long double Hexadecimal(const QString& digits) {
  bool ok = false;
  const uint value = digits.toUInt(&ok, 16);
  if (!ok || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) Fail(ExpressionMessages::Hex);
  return static_cast<int32_t>(value);
}

// Minus signs that are not a sign become the binary-minus character.
QString MarkBinaryMinus(const QString& text) {
  static const QString signBefore = QStringLiteral("%&*+/=E^e|~") + kBinaryMinus;
  QString result = text;
  qsizetype operandStart = 0;
  for (qsizetype i = 0; i < result.size(); ++i) {
    const QChar c = result[i];
    if (c == QLatin1Char('-')) {
      const bool isSign =
          i == 0 || IsFunctionName(result.mid(operandStart, i - operandStart)) || signBefore.contains(result[i - 1]);
      if (!isSign) {
        result[i] = kBinaryMinus;
        operandStart = i + 1;
      }
    } else if (kOperators.contains(c)) {
      operandStart = i + 1;
    }
  }
  return result;
}

long double Apply(QChar op, long double left, long double right) {
  switch (op.unicode()) {
    case '^': return std::pow(left, right);
    case '*': return left * right;
    case '/': return left / right;
    case '%': {
      // Both operands must fit a 64-bit integer (about 9.2e18).
      constexpr long double kLimit = 9.2e18L;
      if (std::fabs(left) >= kLimit || std::fabs(right) >= kLimit) Fail(ExpressionMessages::NotFinite);
      const auto divisor = static_cast<int64_t>(std::trunc(right));
      if (divisor == 0) Fail(ExpressionMessages::NotFinite);
      return static_cast<long double>(static_cast<int64_t>(std::trunc(left)) % divisor);
    }
    case '&': return (left != 0 && right != 0) ? 1 : 0;
    case '+': return left + right;
    case '|': return (left != 0 || right != 0) ? 1 : 0;
    case '=': return left == right ? 1 : 0;
    default: return left - right;  // the binary minus
  }
}

QString WithoutParentheses(QString text) {
  for (;;) {
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    if (close < 0) return text;
    const qsizetype open = text.lastIndexOf(QLatin1Char('('), close);
    if (open < 0) Fail(ExpressionMessages::Parentheses);
    const long double inner = EvaluateEntry(text.mid(open + 1, close - open - 1));
    text.replace(open, close - open + 1, AsText(inner));
  }
}

}  // namespace

QString EvaluationFailure(const char* reason) {
  return QStringLiteral("Entry could not be evaluated:\n") + QLatin1String(reason);
}

bool IsFunctionName(const QString& text) {
  const QString lower = text.toLower();
  if (lower == QLatin1String("cosec") || lower == QLatin1String("!") || lower == QLatin1String("$")) return true;
  for (const NamedFunction& function : Functions()) {
    if (lower == QLatin1String(function.name)) return true;
  }
  return false;
}

long double EvaluateOperand(const QString& text) {
  QString operand = text;
  operand.replace(QLatin1String("--"), QString());
  operand = operand.toLower();
  if (operand == QLatin1String("pi")) return std::numbers::pi_v<long double>;
  if (operand == QLatin1String("-pi")) return -std::numbers::pi_v<long double>;
  if (operand == QLatin1String("e")) return std::numbers::e_v<long double>;
  if (operand == QLatin1String("-e")) return -std::numbers::e_v<long double>;
  for (const NamedFunction& function : Functions()) {
    if (operand.startsWith(QLatin1String(function.name))) {
      return function.apply(EvaluateOperand(operand.mid(qsizetype(qstrlen(function.name)))));
    }
  }
  if (operand.endsWith(QLatin1Char('!'))) return Factorial(EvaluateOperand(operand.chopped(1)));
  if (operand.startsWith(QLatin1Char('$'))) return Hexadecimal(operand.mid(1));
  long double value = 0;
  if (!ParseNumber(operand, value)) Fail(ExpressionMessages::InvalidCharacters);
  return value;
}

long double EvaluateEntry(const QString& text) {
  if (text.isEmpty()) Fail(ExpressionMessages::Blank);
  QString expression = text;
  expression.remove(QLatin1Char(' '));
  expression.remove(QLatin1Char('\t'));
  expression = MarkBinaryMinus(WithoutParentheses(expression));

  std::vector<QString> operands(1);
  std::vector<QChar> operators;
  for (const QChar c : expression) {
    if (kOperators.contains(c)) {
      operators.push_back(c);
      operands.emplace_back();
    } else {
      operands.back() += c;
    }
  }
  for (const QString& operand : operands) {
    if (operand.isEmpty()) Fail(ExpressionMessages::Invalid);
  }

  // One left-to-right pass per precedence level; an applied operator leaves its place to the
  // next one, so 2^3^2 is (2^3)^2.
  const QString levels[] = {QStringLiteral("^"), QStringLiteral("*/%&"), QStringLiteral("+|") + kBinaryMinus,
                            QStringLiteral("=")};
  for (const QString& level : levels) {
    std::size_t i = 0;
    while (i < operators.size()) {
      if (!level.contains(operators[i])) {
        ++i;
        continue;
      }
      const long double result = Apply(operators[i], EvaluateOperand(operands[i]), EvaluateOperand(operands[i + 1]));
      operands[i] = AsText(result);
      operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  const long double value = EvaluateOperand(operands.front());
  if (!std::isfinite(value)) Fail(ExpressionMessages::NotFinite);
  return value;
}

}  // namespace velto::frontend
