#include "PrintPaper.h"

#include "PrintedSheet.h"

#include <QPrinterInfo>

namespace velto::frontend {

QPageSize DefaultPaperSize() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
  return LocalePageSize();
}

}  // namespace velto::frontend
