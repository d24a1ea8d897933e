#pragma once

#include <QPageSize>
#include <QRect>
#include <QString>

class QDate;
class QPainter;

namespace velto::frontend {

class TProgramData;

// The one-line title block under a printed graph or drawing, so that a sheet taken from the
// printer says which project it belongs to.
struct TSheetTitle {
  QString Title;      // the project's title
  QString JobNumber;  // the project's job number
  QString Date;       // the day of printing, as 2026-12-13
  QString FileName;   // the project file's name, without its folder
};

// The title block of `project` printed on `date`.
TSheetTitle SheetTitleOf(const TProgramData& project, const QDate& date);

// Draws the title block as one framed line of four cells along the bottom of `page`, in text of
// 9 points at the surface's `pixelsPerInch`, and returns the part of the page above it (clear of
// it by a sixth of an inch) for the drawing.
QRect DrawSheetTitle(QPainter& painter, const QRect& page, int pixelsPerInch, const TSheetTitle& title);

// The paper of printouts without a printer of their own: Letter where the locale measures in US
// units, A4 everywhere else, as the print dialogs choose.
QPageSize LocalePageSize();

}  // namespace velto::frontend
