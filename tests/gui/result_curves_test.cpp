// The result curves belong to their project: a curve hidden before File New or File Open is shown
// again with the next project's results, and hidden curves stay unchecked in the Plot menu.
#include "MainWindowFixture.h"
#include "PlotForm.h"

#include <QApplication>
#include <QMenu>

using namespace velto::frontend;

namespace {

// Shows `graph` in a plot window of the main window, once the windows closed before are gone,
// and returns that window.
TPlotForm* ShowPlotWindow(TMainForm& window, TGraphPlot& graph) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window.ShowGraph(graph);
  for (TPlotForm* form : window.findChildren<TPlotForm*>()) {
    if (&form->Graph() == &graph) return form;
  }
  return nullptr;
}

// The curve items of a Plot menu as the user sees them on opening it: name and check.
QStringList CurveItems(QMenu* menu) {
  emit menu->aboutToShow();
  QStringList items;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator())
      items.clear();
    else
      items << action->text() + (action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
  }
  return items;
}

}  // namespace

class ResultCurvesTest : public QObject {
  Q_OBJECT

 private slots:
  void newAndOpenStartFresh() {
    MainWindowFixture f;
    const QString english = f.CopyExample(QStringLiteral("pipe_sand_over_clay_english"));
    f.window->Start(english);
    f.window->CompRunClick();
    QVERIFY(f.window->ResultsLoaded());
    TResultGraphs& graphs = f.window->ResultGraphs();
    graphs.pltTotal.Curve(0).Visible = false;

    f.window->FileNewClick();
    for (TGraphPlot* graph : graphs.All()) QCOMPARE(graph->LineCount(), 0);

    // The same project opened again: its results come back with every curve shown.
    QVERIFY(f.window->OpenFileName(english, CurrentLayout));
    QVERIFY(f.window->ResultsLoaded());
    QCOMPARE(graphs.pltTotal.LineCount(), 1);
    QVERIFY(graphs.pltTotal.Curve(0).Visible);
    graphs.pltTotal.Curve(0).Visible = false;
    QVERIFY(f.window->OpenFileName(english, CurrentLayout));
    QVERIFY(graphs.pltTotal.Curve(0).Visible);
  }

  // A curve hidden in its plot window stays hidden, and listed unchecked, when the graph is shown
  // again after another run of the same project; another project starts with every curve shown.
  void aHiddenCurveStaysUncheckedInThePlotMenu() {
    MainWindowFixture f;
    f.window->Start(f.CopyExample(QStringLiteral("closed_pile_layered_si")));
    f.window->CompRunClick();
    TGraphPlot& total = f.window->ResultGraphs().pltTotal;
    TPlotForm* form = ShowPlotWindow(*f.window, total);
    QVERIFY(form != nullptr);
    QCOMPARE(CurveItems(form->PlotMenu()), QStringList({"FHWA [x]", "USACE [x]", "API [x]"}));
    form->PlotMenu()->actions().at(form->PlotMenu()->actions().size() - 2)->trigger();

    f.window->CompRunClick();
    QVERIFY(f.window->ResultsLoaded());
    form = ShowPlotWindow(*f.window, total);
    QVERIFY(form != nullptr);
    QCOMPARE(CurveItems(form->PlotMenu()), QStringList({"FHWA [x]", "USACE [ ]", "API [x]"}));

    QVERIFY(f.window->OpenFileName(f.CopyExample(QStringLiteral("offshore_pipe_si")), CurrentLayout));
    form = ShowPlotWindow(*f.window, total);
    QVERIFY(form != nullptr);
    for (const QString& item : CurveItems(form->PlotMenu())) QVERIFY2(item.endsWith(" [x]"), qPrintable(item));
  }
};

QTEST_MAIN(ResultCurvesTest)
#include "result_curves_test.moc"
