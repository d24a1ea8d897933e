#pragma once
// Digitised design charts of the FHWA method: Nordlund's charts for delta/phi, K-delta and the
// correction factor CF, Tomlinson's adhesion graphs, and the charts of alpha_t, Nq' and the
// limiting end bearing, as published in the FHWA design manual for driven pile foundations, and
// the Nq chart of the USACE method. Plain data and their interpolation, for the engine's methods
// and for programs that draw the charts. The curve points are single-precision values (as the
// charts were digitised) and are widened to double precision when read.
// Units: displaced volume V in ft^3 per ft of pile, taper angle and friction angle phi in degrees,
// undrained strength su in ksf, L/D the length-to-diameter ratio.

#include <array>
#include <cstddef>
#include <span>

namespace velto::charts {

// Linear interpolation on a curve given at increasing points: the first value below the first
// point, the last value beyond the last point.
inline double curveLookup(std::span<const float> points, std::span<const float> values, double x) {
  if (x <= double(points.front())) return values.front();
  for (std::size_t j = 1; j < points.size(); ++j) {
    if (x <= double(points[j])) {
      const double xj = points[j], xPrevious = points[j - 1];
      const double yj = values[j], yPrevious = values[j - 1];
      return yj - (yj - yPrevious) * (xj - x) / (xj - xPrevious);
    }
  }
  return values.back();
}

// Linear interpolation between the curves of a family, each curve belonging to one parameter
// value (increasing) and given at the shared points; `values` holds the curves one after the
// other. Below the first parameter the first curve alone is used, at or above the last the last.
inline double familyLookup(std::span<const float> parameters, std::span<const float> points,
                           std::span<const float> values, double parameter, double x) {
  const std::size_t pointCount = points.size();
  auto onCurve = [&](std::size_t curve) {
    return curveLookup(points, values.subspan(curve * pointCount, pointCount), x);
  };
  if (parameter <= double(parameters.front())) return onCurve(0);
  if (parameter >= double(parameters.back())) return onCurve(parameters.size() - 1);
  // The curve at or below the parameter and the next one.
  std::size_t lower = 0;
  while (double(parameters[lower + 1]) <= parameter) ++lower;
  const double below = onCurve(lower);
  if (parameter == double(parameters[lower])) return below;
  const double above = onCurve(lower + 1);
  const double pAbove = parameters[lower + 1], pBelow = parameters[lower];
  return above - (above - below) * (pAbove - parameter) / (pAbove - pBelow);
}

// A family of curves sharing their points; the curves are stored one after the other.
template <std::size_t Curves, std::size_t Points>
struct CurveFamily {
  std::array<float, Curves> parameters;
  std::array<float, Points> points;
  std::array<float, Curves * Points> values;

  double at(double parameter, double x) const { return familyLookup(parameters, points, values, parameter, x); }
};

// delta/phi against displaced volume V (ft^3/ft), one row per pile type 1..7.
inline constexpr std::array<float, 13> DRATIO_VOLUME{0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.52f, 0.6f,
                                                     0.8f,  1.0f, 1.2f, 1.4f, 1.6f, 1.9f};
inline constexpr std::array<std::array<float, 13>, 7> DRATIO_BY_PILE{{
    {0.342f, 0.342f, 0.342f, 0.342f, 0.41f, 0.476f, 0.516f, 0.593f, 0.652f, 0.697f, 0.733f, 0.763f,
     0.798f},  // steel pipe
    {0.404f, 0.404f, 0.404f, 0.404f, 0.466f, 0.527f, 0.562f, 0.637f, 0.693f, 0.734f, 0.766f, 0.793f, 0.825f},  // timber
    {0.466f, 0.466f, 0.466f, 0.466f, 0.525f, 0.59f, 0.63f, 0.708f, 0.767f, 0.813f, 0.848f, 0.877f,
     0.914f},  // precast concrete
    {0.571f, 0.571f, 0.571f, 0.571f, 0.637f, 0.699f, 0.736f, 0.814f, 0.873f, 0.917f, 0.953f, 0.985f,
     1.024f},  // Raymond step-taper
    {0.801f, 0.801f, 0.801f, 0.801f, 0.845f, 0.895f, 0.925f, 0.994f, 1.053f, 1.11f, 1.159f, 1.207f,
     1.27f},  // Raymond uniform taper
    {0.727f, 0.747f, 0.827f, 0.8875f, 0.933f, 0.972f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f},  // H-pile
    {0.643f, 0.643f, 0.643f, 0.643f, 0.696f, 0.757f, 0.792f, 0.86f, 0.916f, 0.958f, 0.994f, 1.024f,
     1.062f},  // tapered monotube
}};

// Correction factor CF: curves for delta/phi, each against phi (degrees).
inline constexpr CurveFamily<7, 9> CF_CHART{
    {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f},
    {14, 18, 22, 26, 30, 34, 38, 42, 45},
    {0.83f, 0.77f, 0.71f, 0.64f, 0.58f, 0.50f, 0.42f, 0.32f, 0.24f, 0.90f, 0.85f, 0.80f, 0.74f, 0.69f, 0.63f, 0.56f,
     0.49f, 0.43f, 0.95f, 0.92f, 0.89f, 0.85f, 0.82f, 0.77f, 0.72f, 0.66f, 0.62f, 0.99f, 0.98f, 0.97f, 0.95f, 0.94f,
     0.92f, 0.90f, 0.87f, 0.84f, 1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  1.0f,  1.01f, 1.02f, 1.02f,
     1.02f, 1.03f, 1.05f, 1.07f, 1.09f, 1.12f, 1.02f, 1.03f, 1.03f, 1.04f, 1.06f, 1.08f, 1.10f, 1.13f, 1.16f}};

// K-delta charts: curves for V = 0.1, 1 and 10 ft^3/ft, each against the taper angle (degrees).
// Beyond a certain taper the three curves of a chart coincide.
inline constexpr CurveFamily<3, 10> KD25_CHART{
    {0.1f, 1.0f, 10.0f},
    {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f},
    {0.70f, 0.739f, 0.817f, 0.922f, 1.042f, 1.194f, 1.40f,  1.808f, 2.322f, 2.917f,
     0.85f, 0.902f, 0.992f, 1.085f, 1.206f, 1.353f, 1.536f, 1.886f, 2.337f, 2.917f,
     1.00f, 1.05f,  1.136f, 1.237f, 1.349f, 1.478f, 1.646f, 1.944f, 2.316f, 2.917f}};

inline constexpr CurveFamily<3, 14> KD30_CHART{
    {0.1f, 1.0f, 10.0f},
    {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 1.9f},
    {0.85f, 1.043f, 1.26f,  1.551f, 2.017f, 2.56f,  3.18f,  4.332f, 5.36f, 5.934f, 6.244f, 6.399f, 6.487f, 6.494f,
     1.15f, 1.408f, 1.629f, 1.958f, 2.435f, 2.928f, 3.444f, 4.421f, 5.36f, 5.934f, 6.244f, 6.399f, 6.487f, 6.494f,
     1.45f, 1.745f, 1.978f, 2.339f, 2.746f, 3.18f,  3.638f, 4.499f, 5.36f, 5.934f, 6.244f, 6.399f, 6.487f, 6.494f}};

inline constexpr CurveFamily<3, 13> KD35_CHART{
    {0.1f, 1.0f, 10.0f},
    {0, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.88f, 1.0f, 1.11f, 2.0f},
    {1.15f, 1.47f, 2.0f,  2.32f, 2.9f,  4.18f, 5.42f, 6.81f, 8.55f, 9.75f, 10.18f, 10.34f, 10.34f,
     1.75f, 2.01f, 2.59f, 2.98f, 3.56f, 4.66f, 5.65f, 6.85f, 8.55f, 9.75f, 10.18f, 10.34f, 10.34f,
     2.35f, 2.76f, 3.37f, 3.72f, 4.26f, 5.19f, 6.08f, 7.12f, 8.55f, 9.75f, 10.18f, 10.34f, 10.34f}};

inline constexpr CurveFamily<3, 10> KD40_CHART{
    {0.1f, 1.0f, 10.0f},
    {0, 0.1f, 0.15f, 0.22f, 0.3f, 0.4f, 0.43f, 0.5f, 0.56f, 2.0f},
    {1.7f, 5.12f,  7.36f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f,
     3.0f, 6.352f, 8.0f,  10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f,
     4.3f, 7.04f,  8.48f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f}};

// Tomlinson adhesion graphs: curves for L/D, each against su (ksf); su beyond 4.5 ksf reads 4.5.
inline constexpr std::array<float, 10> ADHESION_SU{0, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f};

inline constexpr CurveFamily<3, 10> ADHESION_A{
    {10, 20, 40}, ADHESION_SU, {1.0f, 1.0f, 1.0f, 1.0f,   1.0f,  1.0f,   1.0f,  1.0f,  1.0f,  1.0f,
                                1.0f, 1.0f, 1.0f, 1.0f,   0.95f, 0.875f, 0.75f, 0.75f, 0.75f, 0.75f,
                                1.0f, 1.0f, 0.9f, 0.815f, 0.68f, 0.5f,   0.44f, 0.4f,  0.4f,  0.4f}};

inline constexpr CurveFamily<2, 10> ADHESION_B{
    {10, 20}, ADHESION_SU, {0.7f,  0.519f, 0.398f, 0.334f, 0.298f, 0.272f, 0.246f, 0.226f, 0.206f, 0.186f,
                            0.97f, 0.84f,  0.746f, 0.694f, 0.675f, 0.656f, 0.626f, 0.599f, 0.568f, 0.54f}};

inline constexpr CurveFamily<2, 10> ADHESION_C{
    {10, 40}, ADHESION_SU, {1.0f, 0.984f, 0.923f, 0.829f, 0.688f, 0.443f, 0.303f, 0.245f, 0.238f, 0.238f,
                            1.0f, 1.0f,   1.0f,   1.0f,   0.9f,   0.701f, 0.502f, 0.388f, 0.315f, 0.299f}};

// alpha_t: curves for L/D = 20, 30 and 45, each against phi (degrees).
inline constexpr CurveFamily<3, 13> ALPHAT_CHART{
    {20, 30, 45},
    {20, 20.5f, 22.5f, 25, 27.5f, 30, 32.5f, 35, 36.5f, 37.5f, 40, 42.5f, 45},
    {0.365f, 0.375f, 0.416f, 0.47f,  0.525f, 0.58f, 0.637f, 0.68f, 0.70f, 0.715f, 0.75f, 0.78f, 0.80f,
     0.256f, 0.267f, 0.319f, 0.389f, 0.40f,  0.52f, 0.605f, 0.67f, 0.70f, 0.715f, 0.75f, 0.78f, 0.80f,
     0.177f, 0.19f,  0.242f, 0.318f, 0.40f,  0.49f, 0.578f, 0.66f, 0.70f, 0.715f, 0.75f, 0.78f, 0.80f}};

// Nq' against phi (degrees).
inline constexpr std::array<float, 13> NQPRIME_PHI{15,    17.5f, 20,    22.5f, 25,    27.5f, 30,
                                                   32.5f, 35,    37.5f, 40,    42.5f, 45};
inline constexpr std::array<float, 13> NQPRIME_VALUES{4.8f, 6.2f, 8.2f, 12, 15, 21, 30, 43, 64, 98, 160, 265, 475};

// Limiting unit end bearing qL (tons per ft^2) against phi (degrees).
inline constexpr std::array<float, 12> QLCHART_PHI{30,    31.25f, 32.5f, 33.75f, 35,    36.25f,
                                                   37.5f, 38.75f, 40,    41.25f, 42.5f, 43.75f};
inline constexpr std::array<float, 12> QLCHART_VALUES{6.66f,  11.25f, 20.0f,  32.5f,  53.8f,  81.3f,
                                                      117.5f, 159.5f, 208.8f, 262.5f, 318.8f, 368.8f};

// Nq of the USACE method against phi (degrees).
inline constexpr std::array<float, 13> NQUSACE_PHI{0, 5, 10, 15, 20, 30, 32, 36, 38, 39, 40, 45, 50};
inline constexpr std::array<float, 13> NQUSACE_VALUES{1.0f, 1.6f, 2.7f, 4.4f, 7.4f, 23,    30,
                                                      56,   68,   79,   88,   200,  415.1f};

}  // namespace velto::charts
