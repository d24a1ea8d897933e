#pragma once
// Texts of the pile material and pile section dialogs.

#include <QString>

namespace velto::frontend::PileText {

// Pile material.
inline const QString kMaterialTitle = QStringLiteral("Pile Material");
inline const QString kPileTypeGroup = QStringLiteral("Select Pile Type");
inline const QString kSteelPipe = QStringLiteral("&Steel pipe piles and non-tapered portion of monotube piles");
inline const QString kTimber = QStringLiteral("&Timber piles");
inline const QString kPrecastConcrete = QStringLiteral("&Precast concrete piles");
inline const QString kStepTaper = QStringLiteral("&Raymond step-taper piles");
inline const QString kUniformTaper = QStringLiteral("&Raymond &Uniform taper piles");
inline const QString kHPile = QStringLiteral("&H-Piles/Steel Piles");
inline const QString kTaperedMonotube = QStringLiteral("Tapered portion of &Monotube piles");
inline const QString kSteelPipeGroup = QStringLiteral("Steel pipe piles");
inline const QString kPrecastGroup = QStringLiteral("Precast concrete piles");
inline const QString kCircularPrecastGroup = QStringLiteral("Circular precast piles");
inline const QString kOpenEnded = QStringLiteral("Open-Ended Pile");
inline const QString kClosedEnded = QStringLiteral("Close-Ended Pile");
inline const QString kCircularShape = QStringLiteral("Circular/Tubular");
inline const QString kSquareShape = QStringLiteral("Square/Rectangular/Orthogonal");
inline const QString kTaperAngle = QStringLiteral("&Angle of taper for a tapered pile ");
inline const QString kTaperNote = QStringLiteral("( Only used by the FHWA Method for Pile Capacity)");
inline const QString kModulus = QStringLiteral("Modulus of &Elasticity, E");
inline const QString kStiffnessGroup = QStringLiteral("Data for Axial Stiffness");
inline const QString kAreaFromSection = QStringLiteral("Calculate from Pile Section");
inline const QString kConstantArea = QStringLiteral("Constant Cross Section Area");
inline const QString kAreaTable = QStringLiteral("Non-constant Cross Section Area");
inline const QString kDataButton = QStringLiteral("Data Button");
inline const QString kAreaTableNote = QStringLiteral("(enter the area as a function of depth.)");
inline const QString kStiffnessNote =
    QStringLiteral("(These entries are only used for computations of elastic deformation)");
inline const QString kModulusNotPositive =
    QStringLiteral("Modulus of Elasticity should be greater than zero.\rPlease check");

// Circular and noncircular sections.
inline const QString kCircularTitle = QStringLiteral("Circular Pile Properties");
inline const QString kNoncircularTitle = QStringLiteral("Noncircular Pile Properties");
inline const QString kOuterDiameter = QStringLiteral("&Outer Diameter, OD");
inline const QString kInnerDiameter = QStringLiteral("&Inner Diameter, ID");
inline const QString kTotalLength = QStringLiteral("&Total Length, TL");
inline const QString kStickup = QStringLiteral("&Pile Stickup Length, PSL");
inline const QString kZeroFriction = QStringLiteral("Zero-&Friction Length from Ground, ZFL");
inline const QString kEndInnerDiameter = QStringLiteral("Inner &Diameter of Lower-End Section, EID");
inline const QString kEndLength = QStringLiteral("&Lower End Section Length, ESL");
inline const QString kEndSectionNote = QStringLiteral("(Note: leave values of end section as zero if none is present)");
inline const QString kPlugGroup = QStringLiteral("Plugged / Unplugged Conditions ");
inline const QString kPlugComputed = QStringLiteral("Internal Pile Plug Calculated by Program");
inline const QString kPlugged = QStringLiteral("Plugged for open-ended pile");
inline const QString kUnplugged = QStringLiteral("Unplugged for open-ended pile");
inline const QString kPerimeter = QStringLiteral("&Perimeter for Noncircular Section ");
inline const QString kTipArea = QStringLiteral("Tip &Area for Noncircular Section ");
inline const QString kZeroFrictionNoncircular = QStringLiteral("Zero-&Friction from Length Ground, ZFL");
inline const QString kSectionExamples = QStringLiteral(
    "Examples:\n   P = 2(L1+L2)\n   A = L1x L2\n   A = 2(L1xW1) + (L2 - 2xW1) x W2\n\n"
    "For very soft clays, use:\n   P = 2(L1+L2)\n   A = L1x L2");
inline const QString kNegativeStickup =
    QStringLiteral("Pile Stickup Length should be a positive number\rIt will be set as 0");

}  // namespace velto::frontend::PileText
