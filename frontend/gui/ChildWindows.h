#pragma once

#include "ProjectHost.h"

class QWidget;

namespace velto::frontend {

class TDataDialog;
class TGraphPlot;
class TGridTable;
class TProgramData;
class TResultGraphs;

// The child windows that the main window opens. Each returns null (or false) for a kind of
// window the program does not have; the main window then says so.

// A new data dialog of that kind, not yet shown (DataDialogs.cpp).
TDataDialog* CreateDataDialog(DialogKind kind, TProjectHost& host);
// A new editor window of `table`, not yet shown; null when the table has no visible column
// (TableForm.cpp).
QWidget* CreateTableForm(TGridTable& table, TProjectHost& host);
// A new plot window showing `graph`, not yet shown (PlotWindows.cpp).
QWidget* CreatePlotWindow(TGraphPlot& graph, TProjectHost& host);
// Shows the dialog that exports result graphs to a spreadsheet workbook, modally.
bool ShowExportDialog(QWidget* parent, TResultGraphs& graphs, TProjectHost& host);

}  // namespace velto::frontend
