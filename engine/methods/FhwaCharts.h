#pragma once
// Design charts of the FHWA driven-pile method (Nordlund for sand, Tomlinson for clay and the
// end-bearing charts), held as digitised curve points. Arguments: displaced volume V in ft^3 per
// ft of pile (ft^2 of displacing section), taper angle w and friction angle phi in degrees,
// undrained strength su in ksf, length-to-diameter ratio L/D. Every chart clamps at the ends of
// its table, so any argument gives a value.

#include "velto/DesignCharts.h"

namespace velto::engine {

// The charts' interpolation, also used on the engine's other digitised curves.
using charts::curveLookup;
using charts::familyLookup;

// Ratio delta/phi of the wall friction angle to the soil friction angle, for displaced volume V
// and pile type 1..7 (types outside the range read the nearest type's row).
double DRATIO(double displacedVolume, int pileType);

// Correction factor on K-delta when delta differs from phi, for ratio r = delta/phi and phi.
double CFCHART(double frictionRatio, double phi);

// Coefficient of lateral earth pressure K-delta for phi = 25, 30, 35 and 40 degrees, for taper
// angle w and displaced volume V (linear in V between the curves V = 0.1, 1 and 10).
double KD25(double taper_deg, double displacedVolume);
double KD30(double taper_deg, double displacedVolume);
double KD35(double taper_deg, double displacedVolume);
double KD40(double taper_deg, double displacedVolume);

// Tomlinson adhesion factor alpha for undrained strength su (ksf) and embedment ratio L/D:
// graph A for clay under sand, B for soft clay over stiffer clay, C for stiff clay.
double ADHESIONA(double su_ksf, double lengthOverDiameter);
double ADHESIONB(double su_ksf, double lengthOverDiameter);
double ADHESIONC(double su_ksf, double lengthOverDiameter);

// End-bearing coefficient alpha_t of sand for phi and the pile's L/D.
double ALPHAT(double phi, double lengthOverDiameter);

// Bearing capacity factor Nq' of sand for phi.
double NQPRIME(double phi);

// Limiting unit end bearing qL of sand for phi, in tons per ft^2.
double QLCHART(double phi);

// Bearing capacity factor Nq of sand for phi in the USACE method (read like the charts above).
double NQUSACE(double phi);

}  // namespace velto::engine
