#include "CoreTestSupport.h"
#include "Expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velto::frontend;

TEST(Expression, Values) {
  struct Case {
    const char* entry;
    long double expected;
  };
  const Case cases[] = {
      {"3", 3},
      {"  3\t", 3},
      {"12*2", 24},
      {"2*(3+4)", 14},
      {"((2))", 2},
      {"5-(0-3)", 8},
      {"-2^2", 4},
      {"1.5E-3*2", 0.003L},
      {"7%3", 1},
      {"7.9%3.2", 1},
      {"3!", 6},
      {"0!", 1},
      {"(0-3)!", -6},
      {"$FF", 255},
      {"pi", std::numbers::pi_v<long double>},
      {"PI", std::numbers::pi_v<long double>},
      {"-e", -std::numbers::e_v<long double>},
      {"1=1", 1},
      {"1=2", 0},
      {"1|0", 1},
      {"1&0", 0},
      {"2^3^2", 64},
      {"2+3*4", 14},
      {"10-2-3", 5},
      {"8/4/2", 1},
      {"sqrt(4)", 2},
      {"sqrt(2)/2", std::sqrt(2.0L) / 2},
      {"pi*0.3^2/4", std::numbers::pi_v<long double> * 0.09L / 4},
      {"sin0.5*2", 2 * std::sin(0.5L)},
      {"sin-0.5", std::sin(-0.5L)},
      {"cosh0", 1},
      {"abs(0-4)", 4},
      {"int(2.7)", 2},
      {"frac(0-2.5)", -0.5},
      {"round(2.5)", 2},
      {"log(1000)", 3},
      {"2*-3", -6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_NEAR(static_cast<double>(EvaluateEntry(QString::fromLatin1(c.entry))), static_cast<double>(c.expected),
                1e-12);
  }
}

TEST(Expression, FailuresCarryTheirMessage) {
  struct Case {
    const char* entry;
    const char* reason;
  };
  const Case cases[] = {
      {"", ExpressionMessages::Blank},
      {"2)", ExpressionMessages::Parentheses},
      {"3+", ExpressionMessages::Invalid},
      {"*3", ExpressionMessages::Invalid},
      {"2**3", ExpressionMessages::Invalid},
      {"abc", ExpressionMessages::InvalidCharacters},
      {"(2", ExpressionMessages::InvalidCharacters},
      {"1,5", ExpressionMessages::InvalidCharacters},
      {"$G1", ExpressionMessages::Hex},
      {"2.5!", ExpressionMessages::Factorial},
      {"1/0", ExpressionMessages::NotFinite},
      {"ln0", ExpressionMessages::NotFinite},
      {"5%0", ExpressionMessages::NotFinite},
      {"1E30%3", ExpressionMessages::NotFinite},
      {"1E30!", ExpressionMessages::NotFinite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    try {
      EvaluateEntry(QString::fromLatin1(c.entry));
      ADD_FAILURE() << "no error";
    } catch (const EAssignError& error) {
      EXPECT_EQ(error.Message(), QStringLiteral("Entry could not be evaluated:\n") + QLatin1String(c.reason));
    }
  }
}

TEST(Expression, FunctionNames) {
  for (const char* name : {"sin", "COS", "arctanh", "cosec", "!", "$", "sqrt"})
    EXPECT_TRUE(IsFunctionName(name)) << name;
  for (const char* name : {"", "si", "sine", "2"}) EXPECT_FALSE(IsFunctionName(name)) << name;
}
