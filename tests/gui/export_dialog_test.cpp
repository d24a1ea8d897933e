// "Export to Excel": the items it offers after compression and tension runs, its buttons, and the
// workbook it writes for each example, which must be the workbook `velto export` writes and must
// open in a real spreadsheet program.
#include "ExampleRun.h"
#include "ExcelExport.h"
#include "ExportCommand.h"
#include "ExportDlg.h"
#include "TestHost.h"
#include "XlsxContents.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using namespace velto::frontend;
using namespace velto::frontend::test;

namespace {

const char* const kExamples[] = {"pipe_sand_over_clay_english", "closed_pile_layered_si", "offshore_pipe_english",
                                 "offshore_pipe_si"};

int VeltoExport(const QString& project, const QString& book) {
  const std::string projectText = project.toStdString();
  const std::string bookText = book.toStdString();
  const std::vector<std::string_view> args = {projectText, "-o", bookText};
  return velto::cli::exportCommand(args);
}

QStringList ZipParts(const QString& book) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), book});
  unzip.waitForFinished(30000);
  QStringList parts = QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  parts.sort();
  return parts;
}

}  // namespace

class ExportDialogTest : public QObject {
  Q_OBJECT

  QTemporaryDir FBooks;  // the workbooks of every example, opened together at the end
  QStringList FWrittenBooks;

 private slots:
  void itemsFollowTheRun_data() {
    QTest::addColumn<int>("tzPrint");
    QTest::addColumn<int>("load");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("compression without t-z print depths")
        << 0 << 0 << QList<bool>{true, true, true, true, true, true, true, true, false, true};
    QTest::newRow("compression with t-z print depths")
        << 1 << 0 << QList<bool>{true, true, true, true, true, true, true, true, true, true};
    QTest::newRow("tension: no tip resistance and no Q-w curve")
        << 0 << 1 << QList<bool>{true, true, false, true, true, true, true, true, false, false};
  }

  void itemsFollowTheRun() {
    QFETCH(int, tzPrint);
    QFETCH(int, load);
    QFETCH(QList<bool>, enabled);
    QTemporaryDir folder;
    TestHost host;
    host.project->DATAFILE = folder.filePath("pile.vt7d");
    host.project->ITZPRINT = tzPrint;
    host.project->ILOAD = load;
    QFile plot(folder.filePath("pile.vt7p"));
    QVERIFY(plot.open(QIODevice::WriteOnly));
    plot.close();
    TResultGraphs graphs;
    TDlgExport dialog(graphs, host, ResultGraphsEnabled(*host.project, true));
    QListWidget* list = dialog.CheckListBoxPlots();
    QCOMPARE(list->count(), 10);
    QCOMPARE(list->item(8)->text(), QStringLiteral("Extra t-z curves at User Specified Depths"));
    const int offered = static_cast<int>(std::count(enabled.begin(), enabled.end(), true));
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(list->item(i)->flags().testFlag(Qt::ItemIsEnabled), enabled[i]);
      QCOMPARE(list->item(i)->checkState() == Qt::Checked, enabled[i]);
    }
    QCOMPARE(dialog.GetNPlots(), offered);

    dialog.Button2Click();
    QCOMPARE(dialog.GetNPlots(), 0);
    QVERIFY(!dialog.GenerateButton()->isEnabled());
    list->item(5)->setCheckState(Qt::Checked);
    QVERIFY(dialog.GenerateButton()->isEnabled());
    dialog.Button1Click();
    QCOMPARE(dialog.GetNPlots(), offered);
    for (int i = 0; i < 10; ++i) QCOMPARE(list->item(i)->checkState() == Qt::Checked, enabled[i]);
  }

  void programAndCommandWriteTheSameWorkbook_data() {
    QTest::addColumn<QString>("example");
    for (const char* name : kExamples) QTest::newRow(name) << QString::fromLatin1(name);
  }

  void programAndCommandWriteTheSameWorkbook() {
    QFETCH(QString, example);
    ExampleRun run(example);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.read, qPrintable(run.error));
    TestHost host;
    host.project.Replace(std::move(run.project));
    TDlgExport dialog(run.graphs, host, ResultGraphsEnabled(*host.project, true));
    const QString fromProgram = FBooks.filePath(example + QStringLiteral("_program.xlsx"));
    const QString fromCommand = FBooks.filePath(example + QStringLiteral("_command.xlsx"));
    QVERIFY(dialog.Generate(fromProgram));
    QCOMPARE(VeltoExport(host.project->DATAFILE, fromCommand), 0);
    FWrittenBooks << fromProgram << fromCommand;

    const QStringList parts = ZipParts(fromProgram);
    QCOMPARE(ZipParts(fromCommand), parts);
    for (const QString& part : parts) {
      if (part == QLatin1String("docProps/core.xml")) continue;  // holds the time of writing
      QVERIFY2(XlsxPart(fromProgram, part) == XlsxPart(fromCommand, part), qPrintable(part));
    }

    // Nine graphs (no t-z print depths): a legend, then a data and a chart sheet each.
    const XlsxContents book(fromProgram);
    QCOMPARE(book.sheetNames.size(), 19);
    const QMap<QString, QString> legend = book.Cells(QStringLiteral("xl/worksheets/sheet1.xml"));
    const std::vector<TGraphPlot*> all = run.graphs.All();
    const int graphOfRow[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
    for (int k = 1; k <= 9; ++k) {
      const TGraphPlot& graph = *all[static_cast<std::size_t>(graphOfRow[k - 1])];
      QCOMPARE(legend[QStringLiteral("C%1").arg(k + 2)], graph.Caption);
      QCOMPARE(legend[QStringLiteral("D%1").arg(k + 2)], QStringLiteral("Page_%1").arg(k));
      QCOMPARE(legend[QStringLiteral("E%1").arg(k + 2)], QStringLiteral("Plot_%1").arg(k));
      QCOMPARE(legend[QStringLiteral("F%1").arg(k + 2)], QStringLiteral("Complete"));

      // The chart's series: one per curve, x and y columns side by side down to row 5 + P.
      const QString chart = XlsxPart(fromProgram, QStringLiteral("xl/charts/chart%1.xml").arg(k));
      const QStringList ranges = XmlTexts(chart, QStringLiteral("f"));
      QCOMPARE(ranges.size(), 2 * graph.LineCount());
      const QString last = QString::number(5 + graph.PointCount());
      const QString lastColumn = GetExcelCol(2 * graph.LineCount());
      QCOMPARE(ranges.last(), QStringLiteral("Page_%1!$%2$6:$%2$%3").arg(k).arg(lastColumn, last));
      const bool reversed =
          XmlAttributes(chart, QStringLiteral("orientation"), QStringLiteral("val")).contains(QStringLiteral("maxMin"));
      QCOMPARE(reversed, graph.XOnTop);
      QVERIFY(XmlTexts(chart, QStringLiteral("t")).contains(graph.YAxisTitle()));
    }
  }

  // Every workbook above opened by LibreOffice Calc and saved as CSV (its legend sheet).
  void workbooksOpenInASpreadsheetProgram() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
      QSKIP("soffice not found: install libreoffice-calc-nogui to open the workbooks in a real spreadsheet program");
    QVERIFY(!FWrittenBooks.isEmpty());
    QTemporaryDir output;
    QProcess convert;
    convert.start(soffice, QStringList{QStringLiteral("--headless"),
                                       QStringLiteral("-env:UserInstallation=file://") + output.filePath("profile"),
                                       QStringLiteral("--convert-to"), QStringLiteral("csv"),
                                       QStringLiteral("--outdir"), output.path()} +
                               FWrittenBooks);
    QVERIFY(convert.waitForFinished(600000));
    QCOMPARE(convert.exitCode(), 0);
    for (const QString& book : FWrittenBooks) {
      QFile csv(output.filePath(QFileInfo(book).completeBaseName() + QStringLiteral(".csv")));
      QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
      const QString legend = QString::fromUtf8(csv.readAll());
      QCOMPARE(legend.count(QStringLiteral("Complete")), 9);
      QVERIFY(legend.contains(QStringLiteral("Internally-Generated Q-w Curve")));
      QVERIFY(legend.contains(QStringLiteral("Page_9")));
    }
  }
};

QTEST_MAIN(ExportDialogTest)
#include "export_dialog_test.moc"
