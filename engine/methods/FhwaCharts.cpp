// The FHWA design charts read at the arguments of the methods.

#include "methods/FhwaCharts.h"

#include <algorithm>
#include <cstddef>

#include "velto/DesignCharts.h"

namespace velto::engine {

using namespace charts;

// The pile type is clamped to 1..7 and shifted to a zero-based row, so type 0 reads row 0 (type 1)
// and type 9 reads row 6 (type 7).
double DRATIO(double displacedVolume, int pileType) {
  const auto row = static_cast<size_t>(std::clamp(pileType, 1, 7) - 1);
  return curveLookup(DRATIO_VOLUME, DRATIO_BY_PILE[row], displacedVolume);
}

// The chart is read with the friction ratio as its first argument and phi as its second, the same
// order as this function's parameters.
double CFCHART(double frictionRatio, double phi) { return CF_CHART.at(frictionRatio, phi); }

// The K-delta charts take the displaced volume first and the taper second, the reverse of this
// function's parameter order.
double KD25(double taper_deg, double displacedVolume) { return KD25_CHART.at(displacedVolume, taper_deg); }
double KD30(double taper_deg, double displacedVolume) { return KD30_CHART.at(displacedVolume, taper_deg); }
double KD35(double taper_deg, double displacedVolume) { return KD35_CHART.at(displacedVolume, taper_deg); }
double KD40(double taper_deg, double displacedVolume) { return KD40_CHART.at(displacedVolume, taper_deg); }

// The adhesion graphs are read with L/D first and su second, the reverse of the parameter order.
double ADHESIONA(double su_ksf, double lengthOverDiameter) { return ADHESION_A.at(lengthOverDiameter, su_ksf); }
double ADHESIONB(double su_ksf, double lengthOverDiameter) { return ADHESION_B.at(lengthOverDiameter, su_ksf); }
double ADHESIONC(double su_ksf, double lengthOverDiameter) { return ADHESION_C.at(lengthOverDiameter, su_ksf); }

double ALPHAT(double phi, double lengthOverDiameter) { return ALPHAT_CHART.at(lengthOverDiameter, phi); }

double NQPRIME(double phi) { return curveLookup(NQPRIME_PHI, NQPRIME_VALUES, phi); }

double QLCHART(double phi) { return curveLookup(QLCHART_PHI, QLCHART_VALUES, phi); }

double NQUSACE(double phi) { return curveLookup(NQUSACE_PHI, NQUSACE_VALUES, phi); }

}  // namespace velto::engine
