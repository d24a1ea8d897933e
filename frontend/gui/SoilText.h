#pragma once
// Texts of the soil-layers dialog and the soil properties dialog.

#include <QString>

namespace velto::frontend::SoilText {

// Soil layers.
inline const QString kLayersTitle = QStringLiteral("Soill Layers");
inline const QString kLayersGroup = QStringLiteral("Layers Definition");
inline const QString kAddLayer = QStringLiteral("Add Layer");
inline const QString kInsertLayer = QStringLiteral("Insert Layer");
inline const QString kDeleteLayer = QStringLiteral("Delete Layer");
inline const QString kConfirmDeletion = QStringLiteral("Confirm Deletion");
inline const QString kLayersNotes = QStringLiteral(
    "Notes:\n"
    "* Bottom of last layer must be deeper than the pile tip plus two pile diameters.\n"
    "** If entries are left as zero, the program assumes no limits in Side/End Transfers.\n"
    "** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored.\n"
    "*** Reduction factors can be specified for LRFD requirement or for other design considerations such as "
    "driving strength loss.");
inline const QString kClose = QStringLiteral("Close");
// Headings of the layer grid: first line, then the second line in English and in S.I. units.
inline const QString kLayerHeading = QStringLiteral("  Layer ");
inline const QString kSoilTypeHeading = QStringLiteral(" Soil Type ");
inline const QString kBlankHeading8 = QStringLiteral("        ");
inline const QString kBlankHeading11 = QStringLiteral("           ");
inline const QString kBottomHeading = QStringLiteral(" Depth at Bottom * ");
inline const QString kBottomFeet = QStringLiteral(" of each layer (ft) ");
inline const QString kBottomMetres = QStringLiteral(" of each layer (m) ");
inline const QString kMaxSideHeading = QStringLiteral(" Max. Side Friction ** ");
inline const QString kMaxTipHeading = QStringLiteral(" Max. End Bearing ** ");
inline const QString kStressPounds = QStringLiteral("       (lb/ft^2)    ");
inline const QString kStressKilonewtons = QStringLiteral("       (kN/m^2)    ");
inline const QString kFactorHeading = QStringLiteral(" Reduction/Resistance *** ");
inline const QString kSideFactorLine = QStringLiteral(" Factors on Side Friction ");
inline const QString kTipFactorLine = QStringLiteral("  Factors on End Bearing ");
inline const QString kLayerRow = QStringLiteral("Layer %1");
inline const QString kEditLayer = QStringLiteral("Edit Layer ");
inline const QString kSand = QStringLiteral("Sand");
inline const QString kClay = QStringLiteral("Clay");
inline const QString kSilt = QStringLiteral("Silt");
inline const QString kConfirmDeletionQuestion = QStringLiteral("Do you want to delete soil layer in row ");
inline const QString kTipFactorNotPositive = QStringLiteral(
    "Reduction/Resistance Factor on End Bearing for layer %1 should be greater than zero.\rPlease check");

// Soil properties of one layer.
inline const QString kPropertiesTitle = QStringLiteral("Data for Layer ");
inline const QString kValuesAtTop = QStringLiteral("Values at\nTop of Layer");
inline const QString kValuesAtBottom = QStringLiteral("Values at\nBottom of Layer");
inline const QString kUnitWeight = QStringLiteral("1. Effective Unit Weight");
inline const QString kFrictionAngleHeading = QStringLiteral("2. Friction Angle (Degrees)");
inline const QString kAngleChoice = QStringLiteral("Enter Friction Angle (Preferred)");
inline const QString kBlowCountChoice = QStringLiteral("Enter Blow Counts from SPT");
inline const QString kConversionNote = QStringLiteral("(See Manuals for conversion reference)");
inline const QString kSandKo = QStringLiteral("3a. Coefficient of Lateral Earth Pressure, Ko");
inline const QString kSandNq = QStringLiteral("3b. Bearing Capacity Factor, Nq");
inline const QString kNqHint =
    QStringLiteral("(API has a range of values for Nq from 8 to\n50 according to density of sand)");
inline const QString kUserHeading = QStringLiteral("4. Data for User-Specified Load Transfers");
inline const QString kNotUsedElsewhere = QStringLiteral("(Not used in other methods)");
inline const QString kUserSkinFriction = QStringLiteral("4a. Unit Skin Friction");
inline const QString kUserEndBearing = QStringLiteral("4b. Unit End Bearing");
inline const QString kQc = QStringLiteral("5. Qc from Cone Penetration Data");
inline const QString kQcNote = QStringLiteral("(Only used in Offshore Computation Methods)");
inline const QString kApiHeading = QStringLiteral("3. Data for API Computation Method");
inline const QString kUsaceHeading = QStringLiteral("3. Data for USACE Computation Method");
inline const QString kLambdaHeading = QStringLiteral("3. Data for Revised Lambda Computation Method");
inline const QString kKoAlsoLambda = QStringLiteral("(Ko also used for Lambda Method)");
inline const QString kApiKoHint =
    QStringLiteral("(API recommends Ko=1 for full displacement\npiles and Ko=0.8 for open ended pipe piles)");
inline const QString kUsaceKoHint =
    QStringLiteral("(USACE recommends Ko=1.25 for compression\nand Ko=0.5 to 0.7 for tension)");
inline const QString kUndrained = QStringLiteral("2. Undrained Shear Strength");
inline const QString kRemolded = QStringLiteral("3. Remolded Shear Strength");
inline const QString kRemoldedNote = QStringLiteral(
    "- Used for open-ended pipe piles only: skin friction along the inner\n"
    "  surface of the pipe as the soil plug enters it.\n"
    "- Also used in Offshore Computation Methods.");
inline const QString kIcpHeading = QStringLiteral("6. Data for ICP/MTD Computation Method");
inline const QString kPlasticity = QStringLiteral("6a. Plasticity Index, PI(%)");
inline const QString kYieldStressRatio = QStringLiteral("6b. Yield STress Ratio, YSR");
inline const QString kAdhesionHeading = QStringLiteral("7. Estimation of Adhesion Factor \n(Only for FHWA Method)");
inline const QString kAdhesionEstimated = QStringLiteral("0 - Estimated by the program");
inline const QString kAdhesionGraphA = QStringLiteral("1 - Using Tomlinson Graph A");
inline const QString kAdhesionGraphB = QStringLiteral("2 - Using Tomlinson Graph B");
inline const QString kAdhesionGraphC = QStringLiteral("3 - Using Tomlinson Graph C");
inline const QString kShowGraph = QStringLiteral("Show Graph");
inline const QString kShowGraphA = QStringLiteral("Show Graph A");
inline const QString kShowGraphB = QStringLiteral("Show Graph B");
inline const QString kShowGraphC = QStringLiteral("Show Graph C");
inline const QString kSiltKo = QStringLiteral("3. Coefficient of Lateral Earth Pressure, Ko");
inline const QString kSiltKoNote = QStringLiteral(
    "Used only for USACE Method\n(USACE recommends Ko=1.25 for compression\nand Ko=0.5 to 0.7 for tension)");
inline const QString kSiltUndrained = QStringLiteral("4. Undrained Shear Strength");
inline const QString kBlowCounts = QStringLiteral("blow counts");
inline const QString kFrictionAngles = QStringLiteral("friction angles");
inline const QString kKeepOnlyQuestion =
    QStringLiteral("Layer %1 holds %3 that the choice \"%2\" sets to 0.\r\rSet the %3 to 0?");

}  // namespace velto::frontend::SoilText
