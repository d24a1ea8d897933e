// The plot window: zoom with the mouse, coordinates in the caption, the legend and the Plot menu's
// curve items, markers, active curves and legend names, printing to PDF and saving pictures.
#include "ChangeActiveLines.h"
#include "ChangeLineNames.h"
#include "DataEdit.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "PictureFile.h"
#include "PictureInk.h"
#include "PlotForm.h"
#include "PlotPainter.h"
#include "PltData.h"
#include "SaveAttb.h"
#include "SettingsFile.h"
#include "TestHost.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace velto::frontend;

Q_DECLARE_METATYPE(velto::frontend::TPlotRange)

namespace {

// A graph of one straight curve from (0, 0) to (1000, 1000): both axes show 0 .. 1000.
void FillDiagonal(TGraphPlot& graph) {
  graph.Caption = QStringLiteral("Diagonal");
  graph.SetLineCount(1);
  graph.SetPointCount(2);
  graph.Point(0, 1) = {1000, 1000};
}

// A graph of `curves` curves of two points each, named by default.
void FillCurves(TGraphPlot& graph, int curves) {
  graph.SetLineCount(curves);
  graph.SetPointCount(2);
  for (int c = 0; c < curves; ++c) graph.Point(c, 1) = {1.0 + c, 10.0};
}

QAction* FindAction(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
    if (action->menu() != nullptr) {
      if (QAction* inner = FindAction(action->menu(), text)) return inner;
    }
  }
  return nullptr;
}

// The curve items of the Plot menu: everything after its last separator.
QStringList CurveItems(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator())
      texts.clear();
    else
      texts << action->text();
  }
  return texts;
}

// The checks of the curve items of the Plot menu, as the user sees them on opening it.
std::vector<bool> CurveItemChecks(QMenu* menu) {
  emit menu->aboutToShow();
  std::vector<bool> checks;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator())
      checks.clear();
    else
      checks.push_back(action->isChecked());
  }
  return checks;
}

// The field of a dialog whose label reads `caption`.
TDataEdit* FieldOf(QWidget& dialog, const QString& caption) {
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() == caption) return qobject_cast<TDataEdit*>(label->buddy());
  }
  return nullptr;
}

// Window pixel of a data point for a graph with its x axis on top (y grows downward).
QPoint PixelOf(const TPixelRect& plot, const TPlotRange& view, double x, double y) {
  return {plot.Left + qRound((x - view.XMin) / (view.XMax - view.XMin) * plot.Width()),
          plot.Top + qRound((y - view.YMin) / (view.YMax - view.YMin) * plot.Height())};
}

// Data coordinate of a window column for the full view 0 .. 1000.
double DataOfColumn(const TPixelRect& plot, double column) { return (column - plot.Left) / plot.Width() * 1000; }
double DataOfRow(const TPixelRect& plot, double row) { return (row - plot.Top) / plot.Height() * 1000; }

void CompareRange(const TPlotRange& actual, const TPlotRange& expected, double tolerance) {
  QVERIFY2(qAbs(actual.XMin - expected.XMin) <= tolerance, qPrintable(QString::number(actual.XMin)));
  QVERIFY2(qAbs(actual.XMax - expected.XMax) <= tolerance, qPrintable(QString::number(actual.XMax)));
  QVERIFY2(qAbs(actual.YMin - expected.YMin) <= tolerance, qPrintable(QString::number(actual.YMin)));
  QVERIFY2(qAbs(actual.YMax - expected.YMax) <= tolerance, qPrintable(QString::number(actual.YMax)));
}

// An open plot window, laid out at its opening size.
struct OpenWindow {
  explicit OpenWindow(TGraphPlot& graph) : form(new TPlotForm(graph)) {
    form->show();
    QCoreApplication::processEvents();
  }
  ~OpenWindow() { delete form; }
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;
  TPlotForm* form;
};

}  // namespace

class PlotFormTest : public QObject {
  Q_OBJECT

  QTemporaryDir FSettingsFolder;

 private slots:
  // The settings of these tests lie in a folder of their own.
  void initTestCase() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       FSettingsFolder.filePath(QStringLiteral("settings")));
  }

  void rubberBand_data() {
    // Corners as offsets in pixels from the plot area's left/top edge and its centre; the
    // expected view is worked out from the band's data corners in zoomBand().
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("fromCentre");
    QTest::newRow("3-pixel band in the middle: 1/20 of the range around its centre")
        << QPoint(-1, -1) << QPoint(2, 2) << true;
    QTest::newRow("3-pixel band at the top left corner: shifted back inside") << QPoint(0, 0) << QPoint(3, 3) << false;
    QTest::newRow("band dragged up and left is ordered") << QPoint(200, 150) << QPoint(40, 30) << false;
  }

  void rubberBand() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, fromCentre);
    TGraphPlot graph;
    FillDiagonal(graph);
    OpenWindow window(graph);
    const TPixelRect plot = window.form->PlotRect();
    QVERIFY(plot.Width() > 300 && plot.Height() > 200);
    const QPoint origin =
        fromCentre ? QPoint((plot.Left + plot.Right) / 2, (plot.Top + plot.Bottom) / 2) : QPoint(plot.Left, plot.Top);
    const QPoint a = origin + from;
    const QPoint b = origin + to;
    QTest::mousePress(window.form->Canvas(), Qt::LeftButton, {}, a);
    QTest::mouseMove(window.form->Canvas(), b);
    QTest::mouseRelease(window.form->Canvas(), Qt::LeftButton, {}, b);

    // Each axis: the band's data extent, or at least 50 (1/20 of 1000) around its centre, inside 0 .. 1000.
    auto axis = [](double p, double q) {
      double lo = std::min(p, q);
      double hi = std::max(p, q);
      if (hi - lo < 50) {
        const double centre = (lo + hi) / 2;
        lo = std::clamp(centre - 25, 0.0, 950.0);
        hi = lo + 50;
      }
      return std::pair{lo, hi};
    };
    const auto [xLo, xHi] = axis(DataOfColumn(plot, a.x()), DataOfColumn(plot, b.x()));
    const auto [yLo, yHi] = axis(DataOfRow(plot, a.y()), DataOfRow(plot, b.y()));
    CompareRange(window.form->ViewRange(), {xLo, xHi, yLo, yHi}, 1e-6);
    QCOMPARE(window.form->FullRange(), (TPlotRange{0, 1000, 0, 1000}));
  }

  void bandWithoutWidthKeepsTheView() {
    TGraphPlot graph;
    FillDiagonal(graph);
    OpenWindow window(graph);
    const TPixelRect plot = window.form->PlotRect();
    const QPoint a(plot.Left + 50, plot.Top + 50);
    QTest::mousePress(window.form->Canvas(), Qt::LeftButton, {}, a);
    QTest::mouseRelease(window.form->Canvas(), Qt::LeftButton, {}, a + QPoint(0, 80));
    QCOMPARE(window.form->ViewRange(), (TPlotRange{0, 1000, 0, 1000}));
  }

  void zoomOut_data() {
    QTest::addColumn<TPlotRange>("view");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<TPlotRange>("expected");
    QTest::newRow("more than half shown: back to the full range")
        << TPlotRange{0, 600, 300, 900} << QPointF(100, 800) << TPlotRange{0, 1000, 0, 1000};
    QTest::newRow("view doubles around the pointer")
        << TPlotRange{200, 300, 200, 300} << QPointF(250, 250) << TPlotRange{150, 350, 150, 350};
    QTest::newRow("near the edge the doubled view stays inside")
        << TPlotRange{0, 100, 900, 1000} << QPointF(20, 980) << TPlotRange{0, 200, 800, 1000};
  }

  void zoomOut() {
    QFETCH(TPlotRange, view);
    QFETCH(QPointF, click);
    QFETCH(TPlotRange, expected);
    TGraphPlot graph;
    FillDiagonal(graph);
    OpenWindow window(graph);
    window.form->SetViewRange(view);
    const TPixelRect plot = window.form->PlotRect();
    QTest::mouseClick(window.form->Canvas(), Qt::RightButton, {}, PixelOf(plot, view, click.x(), click.y()));
    // The pointer stands on a whole pixel: the centre may be off by one pixel's worth of data.
    CompareRange(window.form->ViewRange(), expected, (view.XMax - view.XMin) / plot.Width() + 1e-9);
  }

  void coordinatesInTheCaption() {
    TGraphPlot graph;
    FillDiagonal(graph);
    OpenWindow window(graph);
    const TPixelRect plot = window.form->PlotRect();
    QTest::mouseMove(window.form->Canvas(), QPoint(plot.Left, plot.Top));
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Diagonal X: 0 Y: 0"));
    // Outside the plot area the pointer is limited to it: right of it and above it.
    QTest::mouseMove(window.form->Canvas(), QPoint(plot.Right + 20, plot.Top - 5));
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Diagonal X: 1000 Y: 0"));
  }

  void legendListsTheFirstTwentyOfEightySevenCurves() {
    TGraphPlot graph;
    FillCurves(graph, 87);
    OpenWindow window(graph);
    TPlotLegend* legend = window.form->Legend();
    QVERIFY(legend->isVisible());
    QCOMPARE(legend->count(), 20);
    QCOMPARE(legend->item(0)->text(), QStringLiteral("Curve #1 *"));
    QCOMPARE(legend->item(19)->text(), QStringLiteral("Curve #20 *"));
    QCOMPARE(legend->item(2)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(CurveItems(window.form->PlotMenu()).size(), 20);
    QVERIFY(!graph.Curve(20).Listed);
    // Placed at the bottom right corner of the plot area.
    const TPixelRect plot = window.form->PlotRect();
    const QRect box = legend->geometry();
    QVERIFY(box.right() <= plot.Right && box.right() > plot.Right - 10);
    QVERIFY(box.bottom() <= plot.Bottom && box.bottom() > plot.Bottom - 10);

    TfrmActiveLines dialog(graph);
    QCOMPARE(dialog.List()->item(20)->text(), QStringLiteral(" no  :    Curve #21"));
    dialog.SetAll(true);
    window.form->SetListed(dialog.Listed());
    QCOMPARE(legend->count(), 87);
    QCOMPARE(legend->item(86)->text(), QStringLiteral("Curve #87 *"));
    QCOMPARE(legend->item(86)->foreground().color(), QColor(0, 0, 255));  // position 86: palette entry 86 mod 17 = 1
    QCOMPARE(CurveItems(window.form->PlotMenu()).last(), QStringLiteral("Curve #87"));
  }

  void legendFollowsAFreePlotCornerUntilDragged() {
    TGraphPlot graph;
    FillCurves(graph, 3);
    graph.SetLayerCount(2);
    graph.SetLayerPointCount(1);
    graph.LayerLine(0).Points[0] = {7, 4};
    graph.LayerLine(1).Points[0] = {1, 10};
    OpenWindow window(graph);
    TPlotLegend* legend = window.form->Legend();
    // The curves end at the bottom right: the legend takes a free corner of the plot area.
    auto atPlotCorner = [&] {
      const TPixelRect plot = window.form->PlotRect();
      const QRect box = legend->geometry();
      const bool atRight = box.right() <= plot.Right && box.right() > plot.Right - 10;
      const bool atLeft = box.left() >= plot.Left && box.left() < plot.Left + 10;
      const bool atBottom = box.bottom() <= plot.Bottom && box.bottom() > plot.Bottom - 10;
      const bool atTop = box.top() >= plot.Top && box.top() < plot.Top + 10;
      return (atRight || atLeft) && (atTop || atBottom) && !(atRight && atBottom);
    };
    QVERIFY(atPlotCorner());

    // The soil-layer strip takes the right part of the window: the legend moves off it.
    FindAction(window.form->PlotMenu(), QStringLiteral("Show &Soil Layer"))->trigger();
    QVERIFY(graph.ShowLayers);
    QVERIFY(atPlotCorner());
    window.form->resize(window.form->width() + 300, window.form->height() + 200);
    QCoreApplication::processEvents();
    QVERIFY(atPlotCorner());

    // Dragged by the user, it stays where it was put.
    const QPoint grab(5, 5);
    QTest::mousePress(legend->viewport(), Qt::LeftButton, {}, grab);
    QMouseEvent drag(QEvent::MouseMove, QPointF(grab - QPoint(100, 100)),
                     legend->viewport()->mapToGlobal(QPointF(grab - QPoint(100, 100))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(legend->viewport(), &drag);
    QTest::mouseRelease(legend->viewport(), Qt::LeftButton, {}, grab - QPoint(100, 100));
    const QPoint placed = legend->pos();
    QVERIFY(!atPlotCorner());
    FindAction(window.form->PlotMenu(), QStringLiteral("Show &Soil Layer"))->trigger();
    QCOMPARE(legend->pos(), placed);
  }

  void doubleClickAndMenuItemHideAndShowACurve() {
    TGraphPlot graph;
    FillCurves(graph, 3);
    OpenWindow window(graph);
    TPlotLegend* legend = window.form->Legend();
    emit legend->itemDoubleClicked(legend->item(1));
    QVERIFY(!graph.Curve(1).Visible);
    QCOMPARE(legend->item(1)->text(), QStringLiteral("Curve #2"));
    QMenu* menu = window.form->PlotMenu();
    emit menu->aboutToShow();
    QAction* item = FindAction(menu, QStringLiteral("Curve #2"));
    QVERIFY(item != nullptr);
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(graph.Curve(1).Visible);
    QCOMPARE(legend->item(1)->text(), QStringLiteral("Curve #2 *"));

    FindAction(menu, QStringLiteral("Show &Legend"))->trigger();
    QVERIFY(!legend->isVisible());
    QVERIFY(!graph.ShowLegend);
  }

  void renamingTheFourthCurveWhenTheSecondIsNotListed() {
    TGraphPlot graph;
    FillCurves(graph, 5);
    OpenWindow window(graph);
    window.form->SetListed({true, false, true, true, true});
    TfrmLineNames dialog(graph);
    dialog.List()->setCurrentRow(3);
    QCOMPARE(dialog.Edit()->text(), QStringLiteral("Curve #4"));
    // The edit shows the name in the curve's legend colour: third listed curve, red.
    QCOMPARE(dialog.Edit()->palette().color(QPalette::Text), QColor(255, 0, 0));
    dialog.Edit()->setText(QStringLiteral("Pile head"));
    dialog.StoreEdit();
    window.form->SetLineNames(dialog.Names());
    QCOMPARE(graph.Curve(3).LineName, QStringLiteral("Pile head"));
    QCOMPARE(window.form->Legend()->item(2)->text(), QStringLiteral("Pile head *"));
    QCOMPARE(CurveItems(window.form->PlotMenu()), QStringList({"Curve #1", "Curve #3", "Pile head", "Curve #5"}));
  }

  void anEmptyLegendNameIsRefused() {
    MessageRecorder messages;
    TGraphPlot graph;
    FillCurves(graph, 2);
    TfrmLineNames dialog(graph);
    dialog.Edit()->clear();
    dialog.StoreEdit();
    QCOMPARE(messages.Last(), QStringLiteral("The line must have a name!"));
    QCOMPARE(dialog.Edit()->text(), QStringLiteral("Curve #1"));
    QCOMPARE(dialog.Names().first(), QStringLiteral("Curve #1"));
  }

  void markerMenuSetsTheInterval() {
    TGraphPlot graph;
    FillCurves(graph, 2);
    OpenWindow window(graph);
    QMenu* menu = window.form->PlotMenu();
    FindAction(menu, QStringLiteral("Every &5 Increments"))->trigger();
    QCOMPARE(graph.Markers, 5);
    emit menu->aboutToShow();
    QVERIFY(FindAction(menu, QStringLiteral("Every &5 Increments"))->isChecked());
    QVERIFY(!FindAction(menu, QStringLiteral("Every &Increment"))->isChecked());
    FindAction(menu, QStringLiteral("&Never"))->trigger();
    QCOMPARE(graph.Markers, 0);
  }

  void markersStandOnEveryNthPoint_data() {
    QTest::addColumn<int>("interval");
    QTest::newRow("never") << 0;
    QTest::newRow("every point") << 1;
    QTest::newRow("every third point") << 3;
  }

  // A horizontal curve of 11 points in red (third listed curve): its marker, a triangle whose
  // left edge stands 1.5 pixels left of the point at 96 pixels per inch, leaves red ink two rows
  // above the line only at the marked points. The grid lines are grey, so they do not count.
  void markersStandOnEveryNthPoint() {
    QFETCH(int, interval);
    TGraphPlot graph;
    graph.XOnTop = false;
    graph.Markers = interval;
    graph.SetLineCount(3);
    graph.SetPointCount(11);
    graph.Curve(0).Visible = false;
    graph.Curve(1).Visible = false;
    graph.Point(1, 1) = {10, 4};  // spans the axes to 0 .. 10 and 0 .. 4
    for (int j = 0; j <= 10; ++j) graph.Point(2, j) = {double(j), 2.0};
    QImage image(900, 500, QImage::Format_RGB32);
    TPlotDrawing drawing;
    drawing.Page = {0, 0, 899, 499};
    drawing.View = {0, 10, 0, 4};
    TPlotLayout layout;
    {
      QPainter painter(&image);
      layout = DrawGraph(painter, graph, drawing);
    }
    auto red = [&](int column, int row) {
      const QColor c(image.pixel(column, row));
      return c.red() - c.green() > 60;
    };
    const TPixelRect& plot = layout.Plot;
    const int row = plot.Bottom - qRound(0.5 * plot.Height());
    const int middle = plot.Left + qRound(0.55 * plot.Width());
    QVERIFY2(red(middle, row) || red(middle, row - 1), "the curve itself is drawn");
    for (int j = 1; j <= 9; ++j) {
      const int column = plot.Left + qRound(j / 10.0 * plot.Width());
      bool ink = false;
      for (int dx = -2; dx <= 0; ++dx) ink = ink || red(column + dx, row - 2);
      const bool marked = interval > 0 && j % interval == 0;
      QVERIFY2(ink == marked, qPrintable(QStringLiteral("point %1").arg(j)));
    }
  }

  // Without a default printer a graph is printed on the locale's paper, Letter where US measures
  // are used and A4 elsewhere, in landscape, with one page and the project's title block as the
  // last line under the graph.
  void printsOnTheLocalePaperWithATitleBlock_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("United States: Letter, 11 x 8.5 in") << "en_US" << QSizeF(792, 612);
    QTest::newRow("Germany: A4, 297 x 210 mm") << "de_DE" << QSizeF(842, 595);
    QTest::newRow("United Kingdom: A4") << "en_GB" << QSizeF(842, 595);
  }

  void printsOnTheLocalePaperWithATitleBlock() {
    QFETCH(QString, locale);
    QFETCH(QSizeF, points);
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer names the paper");
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    TestHost host;
    host.project->TITLE = QStringLiteral("Quay wall, pile row B");
    host.project->JOBNUMBER = QStringLiteral("J-4711");
    host.project->DATAFILE = QStringLiteral("/projects/quay/row_b.vt7d");
    TGraphPlot graph;
    FillDiagonal(graph);
    graph.XOnTop = false;  // the x axis title at the foot of the graph, just above the title block
    graph.XCaption = QStringLiteral("Axial Load");
    auto* form = new TPlotForm(graph, &host);
    QLocale::setDefault(before);
    std::unique_ptr<TPlotForm> owner(form);
    form->show();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("graph.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    form->PrintTo(printer);
    QCOMPARE(printer.docName(), QStringLiteral("Diagonal"));

    const QSizeF page = test::PdfPageSize(pdf);
    QVERIFY2(qAbs(page.width() - points.width()) < 1 && qAbs(page.height() - points.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    const QString text = test::PdfText(pdf);
    if (text.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
    QVERIFY2(text.contains(QStringLiteral("1000")), qPrintable(text));
    QVERIFY2(text.indexOf(QStringLiteral("Axial Load")) < text.indexOf(QStringLiteral("Project:")), qPrintable(text));
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(test::LastLine(text), QStringLiteral("Project: Quay wall, pile row B Job number: J-4711 Date: %1 File: "
                                                  "row_b.vt7d")
                                       .arg(date));
  }

  // However a curve came to be hidden, the Plot menu lists it unchecked and the shown ones
  // checked; curves 0 and 2 of three are hidden in each case.
  void hiddenCurvesAreListedUnchecked_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("hidden before the window opened") << "before";
    QTest::newRow("double click on the legend") << "legend";
    QTest::newRow("the curve's menu item") << "menu";
    QTest::newRow("hidden, then renamed in the Legend dialog") << "rename";
    QTest::newRow("hidden, then the Active Curves dialog rebuilt the list") << "relist";
    QTest::newRow("hidden, then the window closed and opened again") << "reopen";
  }

  void hiddenCurvesAreListedUnchecked() {
    QFETCH(QString, how);
    TGraphPlot graph;
    FillCurves(graph, 3);
    if (how == "before") graph.Curve(0).Visible = graph.Curve(2).Visible = false;
    auto window = std::make_unique<OpenWindow>(graph);
    QMenu* menu = window->form->PlotMenu();
    if (how == "legend") {
      emit window->form->Legend()->itemDoubleClicked(window->form->Legend()->item(0));
      emit window->form->Legend()->itemDoubleClicked(window->form->Legend()->item(2));
    } else if (how != "before") {
      FindAction(menu, QStringLiteral("Curve #1"))->trigger();
      FindAction(menu, QStringLiteral("Curve #3"))->trigger();
    }
    if (how == "rename") window->form->SetLineNames({"Skin", "Tip", "Total"});
    if (how == "relist") window->form->SetListed({true, true, true});
    if (how == "reopen") {
      window.reset();
      window = std::make_unique<OpenWindow>(graph);
      menu = window->form->PlotMenu();
    }
    QVERIFY(!graph.Curve(0).Visible && graph.Curve(1).Visible && !graph.Curve(2).Visible);
    QCOMPARE(CurveItemChecks(menu), (std::vector<bool>{false, true, false}));
  }

  // Save Attributes offers the pixels per inch chosen for the last picture, kept in the
  // settings; Cancel keeps nothing, and a kept value the dialog would refuse gives the default.
  void saveAttributesKeepThePixelsPerInch_data() {
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<int>("offered");
    QTest::newRow("nothing kept: 72") << QVariant() << 72;
    QTest::newRow("150 kept") << QVariant(150) << 150;
    QTest::newRow("the smallest allowed, 10") << QVariant(10) << 10;
    QTest::newRow("below the minimum of 10: 72") << QVariant(5) << 72;
    QTest::newRow("not a whole number: 72") << QVariant("1e9x") << 72;
  }

  void saveAttributesKeepThePixelsPerInch() {
    QFETCH(QVariant, kept);
    QFETCH(int, offered);
    const QString settingsFile = TSettingsFile::UserFileName();
    QFile::remove(settingsFile);
    QString note;
    if (kept.isValid())
      QVERIFY(TSettingsFile(settingsFile).Write(kProgramSettingsGroup, {{"Picture Pixels Per Inch", kept}}, note));

    TdlgFormat first;
    QCOMPARE(first.PixelsPerInch(), offered);
    TDataEdit* field = FieldOf(first, QStringLiteral("&Pixels Per Inch"));
    QVERIFY(field != nullptr);
    field->setText(QStringLiteral("300"));
    first.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(first.result(), int(QDialog::Accepted));
    QCOMPARE(first.PixelsPerInch(), 300);

    TdlgFormat second;
    QCOMPARE(second.PixelsPerInch(), 300);
    FieldOf(second, QStringLiteral("&Pixels Per Inch"))->setText(QStringLiteral("96"));
    second.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(TdlgFormat().PixelsPerInch(), 300);
  }

  void savesPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("bitmap") << "graph.bmp" << QByteArray("BM");
    QTest::newRow("PNG") << "graph.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "graph.svg" << QByteArray("<?xml");
  }

  void savesPictures() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTemporaryDir folder;
    TGraphPlot graph;
    FillDiagonal(graph);
    OpenWindow window(graph);
    QString error;
    const QString file = folder.filePath(name);
    QVERIFY2(window.form->SaveImage(file, 6, 4, 72, TrueColor24, &error), qPrintable(error));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith(start));
    if (name.endsWith("svg")) {
      QVERIFY(bytes.contains("width=\"432\"") || bytes.contains("viewBox=\"0 0 432 288\""));
      QVERIFY(bytes.contains("<polyline"));
    } else {
      // 6 x 4 inches at 72 pixels per inch.
      const QImage image(file);
      QCOMPARE(image.size(), QSize(432, 288));
    }
  }

  // The soil-layer strip keeps its fills in an SVG picture as in a PNG one: sand (fill code 7,
  // dots on cream) down to 400 and clay (code 1, dashes on white) down to 1000.
  void soilLayerFillsSurviveInSvg() {
    TGraphPlot graph;
    FillDiagonal(graph);
    graph.ShowLayers = true;
    graph.SetLayerCount(2);
    graph.SetLayerPointCount(1);
    graph.LayerLine(0).Points[0] = {7, 400};
    graph.LayerLine(1).Points[0] = {1, 1000};
    const QSize size(600, 400);
    TPlotDrawing drawing;
    drawing.Page = {0, 0, size.width() - 1, size.height() - 1};
    drawing.Surface = PlotSurface::Bitmap;
    drawing.View = {0, 1000, 0, 1000};
    TPlotLayout layout;
    QTemporaryDir folder;
    for (const char* name : {"layers.png", "layers.svg"}) {
      QString error;
      QVERIFY2(WritePicture(
                   folder.filePath(name), size, graph.Caption, 96,
                   [&](QPainter& painter) { layout = DrawGraph(painter, graph, drawing); }, {}, &error),
               qPrintable(error));
    }
    QVERIFY(layout.HasLayers);
    const QImage png(folder.filePath("layers.png"));
    const QImage svg = test::RenderSvg(folder.filePath("layers.svg"), size);
    const TPixelRect& strip = layout.Layers;
    const TPixelRect& plot = layout.Plot;
    auto row = [&](double depth) { return plot.Top + qRound(depth / 1000 * plot.Height()); };
    // The upper third of each layer, clear of its name in the middle and of its outline.
    const QRect sand(strip.Left + 2, row(0) + 2, strip.Width() - 4, (row(400) - row(0)) / 3);
    const QRect clay(strip.Left + 2, row(400) + 2, strip.Width() - 4, (row(1000) - row(400)) / 3);
    QVERIFY(test::MostCommonColor(png, sand) != QColor(Qt::white));
    QCOMPARE(test::MostCommonColor(png, clay), QColor(Qt::white));
    for (const QRect& layer : {sand, clay}) {
      QCOMPARE(test::MostCommonColor(svg, layer), test::MostCommonColor(png, layer));
      const int inPng = test::InkPixels(png, layer);
      const int inSvg = test::InkPixels(svg, layer);
      QVERIFY2(inPng > layer.width() * layer.height() / 30, qPrintable(QString::number(inPng)));
      QVERIFY2(inSvg > inPng / 2 && inSvg < inPng * 2, qPrintable(QStringLiteral("%1 / %2").arg(inSvg).arg(inPng)));
    }
  }

  void aPictureThatCannotBeWrittenIsNamed() {
    QTemporaryDir folder;
    TGraphPlot graph;
    FillDiagonal(graph);
    OpenWindow window(graph);
    QString error;
    const QString file = folder.filePath("missing folder/graph.png");
    QVERIFY(!window.form->SaveImage(file, 6, 4, 72, TrueColor24, &error));
    QVERIFY2(error.contains(file), qPrintable(error));
  }
};

QTEST_MAIN(PlotFormTest)
#include "plot_form_test.moc"
