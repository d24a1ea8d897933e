#include "PrintedSheet.h"

#include "ProgramData.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace velto::frontend {
namespace {

constexpr double kTitlePoints = 9.0;

QString Label(const char* text) { return QCoreApplication::translate("PrintedSheet", text); }

}  // namespace

TSheetTitle SheetTitleOf(const TProgramData& project, const QDate& date) {
  return {project.TITLE, project.JOBNUMBER, date.toString(Qt::ISODate), QFileInfo(project.DATAFILE).fileName()};
}

QRect DrawSheetTitle(QPainter& painter, const QRect& page, int pixelsPerInch, const TSheetTitle& title) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(std::max(1, static_cast<int>(kTitlePoints * pixelsPerInch / 72.0)));
  const QFontMetrics metrics(font, painter.device());
  const int height = metrics.height() * 9 / 5;
  const QRect block(page.left(), page.bottom() + 1 - height, page.width(), height);
  struct Cell {
    QString label;
    QString value;
    double width;
  };
  Cell cells[] = {{Label("Project:"), title.Title, 0},
                  {Label("Job number:"), title.JobNumber, 0},
                  {Label("Date:"), title.Date, 0},
                  {Label("File:"), title.FileName, 0}};
  const int padding = metrics.averageCharWidth();
  // Each cell as wide as its text; the title takes what is left. When the texts do not fit, the
  // job number and the date keep their room and the title and the file name share the rest.
  double natural = 0;
  for (Cell& cell : cells) {
    // A padding each side and one spare, since label and value are measured apart when drawn.
    cell.width = metrics.horizontalAdvance(cell.label + QLatin1Char(' ') + cell.value) + 3.0 * padding;
    natural += cell.width;
  }
  if (natural <= block.width()) {
    cells[0].width += block.width() - natural;
  } else {
    const double shared = cells[0].width + cells[3].width;
    const double room = std::max(0.0, block.width() - cells[1].width - cells[2].width);
    cells[0].width *= room / shared;
    cells[3].width *= room / shared;
  }
  painter.save();
  painter.setFont(font);
  QPen frame(Qt::black, std::max(1, pixelsPerInch / 150));
  painter.setPen(frame);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(block);
  double left = block.left();
  for (const Cell& cell : cells) {
    const QRect box(static_cast<int>(left), block.top(), static_cast<int>(cell.width), block.height());
    if (left > block.left()) painter.drawLine(box.topLeft(), box.bottomLeft());
    const QRect text = box.adjusted(padding, 0, -padding, 0);
    const QString label = cell.label + QLatin1Char(' ');
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.setPen(Qt::black);
    const int labelWidth = metrics.horizontalAdvance(label);
    painter.drawText(text.adjusted(labelWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(cell.value, Qt::ElideRight, std::max(0, text.width() - labelWidth)));
    painter.setPen(frame);
    left += cell.width;
  }
  painter.restore();
  return QRect(page.topLeft(), QPoint(page.right(), block.top() - 1 - pixelsPerInch / 6));
}

QPageSize LocalePageSize() {
  return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace velto::frontend
