#pragma once

#include <QString>

namespace velto::frontend {

// Unit systems of captions and tables: English and S.I.; a caption may also be shown as written.
enum UnitSystem : int { English = 1, SI = 2, AsWritten = 3 };

// The caption text of a unit pattern such as F/L2^2 in a unit system: the first of F6, F5, F4,
// F2, F1 that occurs is expanded everywhere (else every F), then the first of L2, L1, L3 (else
// every L); any other character is copied. Used by numeric fields.
QString ExpandUnits(const QString& pattern, int unitSystem);

// The same with the reduced token set of graph axes: F2, F1, F and L2, L1, L.
QString ExpandGraphUnits(const QString& pattern, int unitSystem);

// The unit text of a table column token: every occurrence of F2, F1, F4, F5, F6, F, L3, L2, L1
// and L, replaced in this order, becomes its unit name.
QString TableUnitText(const QString& token, int unitSystem);

// Factor that turns a value with this column token from S.I. into English units: per side the
// product of force factor^power and length factor^power, numerator over denominator. An empty
// token (a unitless column) gives 1.
double SiToEnglishFactor(const QString& token);

}  // namespace velto::frontend
