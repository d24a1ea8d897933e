#pragma once

#include <QPageSize>

namespace velto::frontend {

// The paper that printouts start on: the default printer's, or the locale's (Letter where US
// measures are used, A4 elsewhere) when there is no default printer or it names no paper.
QPageSize DefaultPaperSize();

}  // namespace velto::frontend
