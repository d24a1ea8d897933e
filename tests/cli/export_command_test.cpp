// velto export on the examples: the workbook, its choice of graphs, its refusals, and the
// workbook opened by a real spreadsheet program.
#include "ExampleRun.h"
#include "ExportCommand.h"
#include "XlsxContents.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velto::frontend::test;

int Export(const std::vector<std::string>& words) {
  std::vector<std::string_view> args(words.begin(), words.end());
  return velto::cli::exportCommand(args);
}

struct EnglishRun : ::testing::Test {
  ExampleRun run{QStringLiteral("pipe_sand_over_clay_english")};
  std::string Project() const { return run.project->DATAFILE.toStdString(); }
  std::string Book(const char* name = "book.xlsx") const {
    return run.folder.filePath(QLatin1String(name)).toStdString();
  }
};

}  // namespace

TEST_F(EnglishRun, ExportsEveryGraphTheRunHasInListOrder) {
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(Export({Project(), "-o", Book()}), 0);
  const XlsxContents book(QString::fromStdString(Book()));
  // A compression run without t-z print depths: nine graphs, the extra t-z curves left out.
  ASSERT_EQ(book.sheetNames.size(), 19);
  EXPECT_EQ(book.sheetNames.mid(0, 3), QStringList({"Legend", "Page_1", "Plot_1"}));
  EXPECT_EQ(book.sheetNames.last(), "Plot_9");
  const QMap<QString, QString> legend = book.Cells("xl/worksheets/sheet1.xml");
  const char* captions[] = {"Unit Skin Friction vs Depth",
                            "Accumulated Skin Friction vs Depth",
                            "Tip Resistance vs Depth",
                            "Total Capacity vs Depth",
                            "Load Distribution",
                            "Combine Plot",
                            "Axial Load vs Settlement",
                            "Internally-Generated t-z Curves",
                            "Internally-Generated Q-w Curve"};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(legend[QStringLiteral("B%1").arg(k + 2)], QString::number(k));
    EXPECT_EQ(legend[QStringLiteral("C%1").arg(k + 2)], QLatin1String(captions[k - 1]));
    EXPECT_EQ(legend[QStringLiteral("F%1").arg(k + 2)], "Complete");
  }
  // The unit skin friction data sheet: the API curve, its title with units.
  const QMap<QString, QString> data = book.Cells("xl/worksheets/sheet2.xml");
  EXPECT_EQ(data["A4"], "API");
  EXPECT_EQ(data["B2"], "Unit Skin Friction (kips/ft^2)");
  EXPECT_EQ(data["B3"], "Depth (ft)");
}

TEST_F(EnglishRun, PicksGraphsByNumberAndRefusesWhatTheRunHasNot) {
  ASSERT_EQ(Export({Project(), "-o", Book(), "--plots", "6,8"}), 0);
  const XlsxContents book(QString::fromStdString(Book()));
  EXPECT_EQ(book.sheetNames, QStringList({"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"}));
  EXPECT_EQ(book.Cells("xl/worksheets/sheet1.xml")["C4"], "Internally-Generated t-z Curves");

  struct Case {
    const char* why;
    std::vector<std::string> args;
  };
  const Case refused[] = {
      {"extra t-z curves without t-z print depths", {Project(), "-o", Book("x.xlsx"), "--plots", "9"}},
      {"graph number out of range", {Project(), "-o", Book("x.xlsx"), "--plots", "0"}},
      {"not a number", {Project(), "-o", Book("x.xlsx"), "--plots", "6,all"}},
      {"no workbook name", {Project()}},
      {"-o without a value", {Project(), "-o"}},
      {"a project that was never run", {run.folder.filePath("other.vt7d").toStdString(), "-o", Book("x.xlsx")}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Export(c.args), 2);
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Book("x.xlsx"))));
}

// The workbook opened by LibreOffice Calc, converted headless: the legend sheet as CSV, and the
// whole workbook with its charts as PDF.
TEST(ExportedWorkbook, OpensInASpreadsheetProgram) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty())
    GTEST_SKIP()
        << "soffice not found: install libreoffice-calc-nogui to open the workbook in a real spreadsheet program";
  ExampleRun run(QStringLiteral("closed_pile_layered_si"));
  ASSERT_EQ(run.status, 0);
  const QString book = run.folder.filePath("layered.xlsx");
  ASSERT_EQ(Export({run.project->DATAFILE.toStdString(), "-o", book.toStdString()}), 0);
  for (const char* format : {"csv", "pdf"}) {
    QProcess convert;
    convert.setWorkingDirectory(run.folder.path());
    convert.start(soffice, {"--headless", "-env:UserInstallation=file://" + run.folder.filePath("office-profile"),
                            "--convert-to", QLatin1String(format), "--outdir", run.folder.path(), book});
    ASSERT_TRUE(convert.waitForFinished(180000)) << format;
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
  }
  QFile csv(run.folder.filePath("layered.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QString legend = QString::fromUtf8(csv.readAll());
  EXPECT_TRUE(legend.contains("Combine Plot")) << legend.toStdString();
  EXPECT_TRUE(legend.contains("Page_6")) << legend.toStdString();
  QFile pdf(run.folder.filePath("layered.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type/Page/") + bytes.count("/Type /Page/"), 0);
}
