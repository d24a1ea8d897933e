#pragma once
// Constants shared by the capacity methods, as the engine's single-precision literals widened to
// double so that results agree to the last digits.

namespace velto::engine::constants {

inline constexpr double PI = double(3.14159f);           // perimeters and friction terms
inline constexpr double PI_OVER_4 = double(0.7853975f);  // section areas
inline constexpr double DEGREES_PER_RADIAN = double(57.2958f);
inline constexpr double RADIANS_PER_DEGREE_TAPER = double(0.01745f);  // taper angle to radians

// Inches per foot and millimetres per metre: a diameter to the depth unit of the run.
constexpr double diameterPerLength(bool english) { return english ? 12.0 : 1000.0; }
// Square inches per square foot and square millimetres per square metre.
constexpr double areaPerSquareLength(bool english) { return english ? 144.0 : 1.0e6; }

}  // namespace velto::engine::constants
