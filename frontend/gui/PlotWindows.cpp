#include "ChildWindows.h"

namespace velto::frontend {

QWidget* CreatePlotWindow(TGraphPlot&, TProjectHost&) { return nullptr; }
bool ShowExportDialog(QWidget*, TResultGraphs&, TProjectHost&) { return false; }

}  // namespace velto::frontend
