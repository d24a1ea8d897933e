#pragma once
// The Revised Lambda coefficient: the factor that turns the mean effective stress and the mean
// strength along the embedded length into the total side capacity.

namespace velto::engine::lambda {

// Smallest lambda the method allows (very flexible piles would otherwise get too little friction).
inline constexpr double LAMBDA_FLOOR = double(0.14f);

// Lambda for the relative compressibility Pi of pile and soil and the ratio r of mean strength to
// mean effective stress: 0 when Pi = 0; otherwise 0.232 - 0.032 ln(Pi) for r >= 0.4 (stiff,
// overconsolidated soil) and 0.178 - 0.016 ln(Pi) for r < 0.4, never below 0.14. A zero mean stress
// with a positive mean strength counts as r >= 0.4.
double coefficient(double relativeCompressibility, double meanStrength, double meanStress);

}  // namespace velto::engine::lambda
