#pragma once

#include <QString>
#include <stdexcept>

namespace velto::frontend {

// Raised when the text of a numeric field (or a table cell) cannot become a value.
class EAssignError : public std::runtime_error {
 public:
  explicit EAssignError(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};

// Messages of the evaluator; each follows "Entry could not be evaluated:" and a line break.
namespace ExpressionMessages {
inline constexpr const char* Blank = "entry cannot be blank";
inline constexpr const char* Parentheses = "() (parentheses) do not match";
inline constexpr const char* Invalid = "invalid expression";
inline constexpr const char* InvalidCharacters = "invalid character(s) in expression";
inline constexpr const char* Hex = "invalid use of $ (hex function)";
inline constexpr const char* Factorial = "! (factoral) applicable to integers only";
inline constexpr const char* NotFinite = "the result is not a finite number";
}  // namespace ExpressionMessages

// The full message of an evaluator failure with the given reason.
QString EvaluationFailure(const char* reason);

// Value of the arithmetic expression typed into a numeric field, such as 2*12.5, sqrt(2)/2 or
// pi*0.3^2/4. Operators by precedence: ^; * / % &; + - |; =. Each partial result is carried as
// text with 18 significant digits. Raises EAssignError on any failure.
long double EvaluateEntry(const QString& text);

// Value of one operand: a number, pi or e (optionally negated), $hex, a factorial n!, or a
// function name applied to the rest of the operand.
long double EvaluateOperand(const QString& text);

// True when the text, lower-cased, is one of the evaluator's function names, cosec, ! or $.
bool IsFunctionName(const QString& text);

}  // namespace velto::frontend
