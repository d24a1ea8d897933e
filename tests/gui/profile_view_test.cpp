// Soil-pile profile view: what it draws where, its depth readout, printing and pictures.
#include "ChildWindows.h"
#include "DataDialog.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "PictureInk.h"
#include "PileSide.h"
#include "TestHost.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace velto::frontend;

namespace {

// Open-ended 24 in pipe pile, 85 ft long with 5 ft stick-up (tip at 80 ft), in sand to 10 ft,
// submerged sand to 40 ft (water table at 10 ft) and clay to 100 ft.
std::unique_ptr<TProgramData> SandOverClayExample() {
  return TProgramData::CreateFromFile(QStringLiteral(VELTO_SOURCE_DIR "/examples/pipe_sand_over_clay_english.vt7d"),
                                      CurrentLayout);
}

// The elevation view of that example, activated once.
struct OpenedExampleView {
  OpenedExampleView() {
    host.project.Replace(SandOverClayExample());
    view.ReadProject();
  }
  TestHost host;
  TDlgSideView view{host};
};

bool IsDark(QRgb pixel) { return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool IsWaterBlue(QRgb pixel) { return qBlue(pixel) > 150 && qRed(pixel) < 100; }

}  // namespace

class ProfileViewTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheProjectEachActivation() {
    TestHost host;
    host.project.Replace(SandOverClayExample());
    std::unique_ptr<TDataDialog> window(CreateDataDialog(DialogKind::SoilPileProfile, host));
    auto* view = qobject_cast<TDlgSideView*>(window.get());
    QVERIFY(view != nullptr);
    QCOMPARE(view->windowTitle(), QStringLiteral("Elevation View"));
    view->ReadProject();
    QCOMPARE(view->Profile().Layers.size(), std::size_t(3));
    QCOMPARE(view->Profile().TipDepth, 80.0);
    QCOMPARE(view->Profile().HeadDepth, -5.0);
    QCOMPARE(view->Profile().WaterTable, std::optional<double>(10.0));
    host.project->TL = 60;
    view->ReadProject();
    QCOMPARE(view->Profile().TipDepth, 55.0);
  }

  void pileWithoutSectionIsSaidAndTheWindowCloses() {
    MessageRecorder messages;
    TestHost host;
    TDlgSideView view(host);
    view.show();
    view.ReadProject();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("One or more Pile Types does not have any sections")});
    QTRY_VERIFY(!view.isVisible());
  }

  // A 500 x 600 picture: the scaled area lies 14 pixels in from the sides and 28 from top and
  // bottom (472 x 544), depths -5.25 to 105 ft over its height, so depth d lands on row
  // 28 + 544 (d + 5.25) / 110.25 and the pile axis on column 14 + 472 / 2 = 250.
  void pictureShowsTipAndWaterTableToScale() {
    OpenedExampleView opened;
    TDlgSideView& view = opened.view;
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("profile.png"));
    QString error;
    QVERIFY2(view.SaveImage(png, QSize(500, 600), &error), qPrintable(error));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(500, 600));
    const int tipRow = 449;    // 28 + 544 x 85.25 / 110.25 = 448.6
    const int waterRow = 103;  // 28 + 544 x 15.25 / 110.25 = 103.2
    QVERIFY(IsDark(image.pixel(250, tipRow - 3)));
    QVERIFY(!IsDark(image.pixel(250, tipRow + 3)));
    QVERIFY(IsDark(image.pixel(250, 30)));  // the stick-up above the ground (row 54)
    int blueInWaterRow = 0;
    int blueElsewhere = 0;
    for (int x = 14; x < 486; ++x) {
      blueInWaterRow += IsWaterBlue(image.pixel(x, waterRow)) ? 1 : 0;
      blueElsewhere += IsWaterBlue(image.pixel(x, waterRow + 40)) ? 1 : 0;
    }
    QVERIFY(blueInWaterRow > 200);
    QCOMPARE(blueElsewhere, 0);

    const QString svg = folder.filePath(QStringLiteral("profile.svg"));
    QVERIFY2(view.SaveImage(svg, QSize(500, 600), &error), qPrintable(error));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    QVERIFY(text.contains("Soil-Pile Profile"));
    QVERIFY(text.contains("depth= 40 - 100 ft; Clay"));

    const QString nowhere = folder.filePath(QStringLiteral("no such folder/profile.png"));
    QVERIFY(!view.SaveImage(nowhere, QSize(500, 600), &error));
    QVERIFY2(error.startsWith(QStringLiteral("The picture %1 could not be written: ").arg(nowhere)), qPrintable(error));
  }

  // The layers keep their hatching in an SVG picture as in a PNG one: in a strip left of the pile
  // and below the labels, sand from 0 to 40 ft (rows 54 to 251 of the 500 x 600 picture, see
  // above) and clay from 40 to 100 ft (rows 251 to 547).
  void layerFillsSurviveInSvg() {
    OpenedExampleView opened;
    QTemporaryDir folder;
    const QSize size(500, 600);
    QString error;
    QVERIFY2(opened.view.SaveImage(folder.filePath("profile.png"), size, &error), qPrintable(error));
    QVERIFY2(opened.view.SaveImage(folder.filePath("profile.svg"), size, &error), qPrintable(error));
    const QImage png(folder.filePath("profile.png"));
    const QImage svg = test::RenderSvg(folder.filePath("profile.svg"), size);
    for (const QRect& layer : {QRect(20, 130, 200, 110), QRect(20, 280, 200, 250)}) {
      QCOMPARE(test::MostCommonColor(svg, layer), test::MostCommonColor(png, layer));
      const int inPng = test::InkPixels(png, layer);
      const int inSvg = test::InkPixels(svg, layer);
      QVERIFY2(inPng > layer.width() * layer.height() / 30, qPrintable(QString::number(inPng)));
      QVERIFY2(inSvg > inPng / 2 && inSvg < inPng * 2, qPrintable(QStringLiteral("%1 / %2").arg(inSvg).arg(inPng)));
    }
    QVERIFY(test::MostCommonColor(png, QRect(20, 130, 200, 110)) !=
            test::MostCommonColor(png, QRect(20, 280, 200, 250)));
  }

  // Each button answers to its own Alt key, so Alt+P prints rather than saving a picture.
  void buttonsHaveDistinctAccessKeys() {
    TestHost host;
    TDlgSideView view(host);
    QStringList keys;
    for (QPushButton* button : view.findChildren<QPushButton*>()) {
      const QString key = QKeySequence::mnemonic(button->text()).toString();
      if (key.isEmpty()) continue;
      QVERIFY2(!keys.contains(key), qPrintable(button->text()));
      keys << key;
    }
    QVERIFY(keys.contains(QStringLiteral("Alt+P")));
  }

  void depthUnderThePointerGoesIntoTheCaption_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::newRow("tip row: -5.25 + 110.25 x 421 / 544") << 449 << "  Depth: 80.1";
    QTest::newRow("water-table row") << 103 << "  Depth: 9.9";
  }

  void depthUnderThePointerGoesIntoTheCaption() {
    QFETCH(int, row);
    QFETCH(QString, caption);
    OpenedExampleView opened;
    TDlgSideView& view = opened.view;
    view.Canvas()->setFixedSize(500, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Canvas()->repaint();
    QTest::mouseMove(view.Canvas(), QPoint(100, row));
    QTRY_COMPARE(view.windowTitle(), caption);
  }

  // Printed on the paper of the default printer or the locale in landscape, with the example's
  // title block as the last line under the drawing.
  void printsOneLandscapePageWithATitleBlock() {
    OpenedExampleView opened;
    TDlgSideView& view = opened.view;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("profile.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    view.PrintTo(printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page/") +
                 bytes.count("/Type /Page "),
             1);
    // The document title, which the PDF holds in UTF-16.
    QByteArray title;
    for (const QChar c : QStringLiteral("Soil-Pile Profile"))
      title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    QVERIFY(bytes.contains(title));
    // Without a default printer: Letter (792 x 612 points) where US measures are used, A4
    // (842 x 595) elsewhere.
    const QSizeF page = test::PdfPageSize(pdf);
    QVERIFY(page.width() > page.height());
    if (QPrinterInfo::defaultPrinter().isNull()) {
      const QSizeF paper =
          QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QSizeF(792, 612) : QSizeF(842, 595);
      QVERIFY2(qAbs(page.width() - paper.width()) < 1 && qAbs(page.height() - paper.height()) < 1,
               qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    }
    const QString text = test::PdfText(pdf);
    if (text.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY2(text.contains(QStringLiteral("depth= 40 - 100 ft; Clay")), qPrintable(text));
    QCOMPARE(test::LastLine(text), QStringLiteral("Project: Open-ended pipe pile, sand over stiff clay Job number: "
                                                  "VX-2026-014 Date: %1 File: pipe_sand_over_clay_english.vt7d")
                                       .arg(QDate::currentDate().toString(Qt::ISODate)));
  }
};

QTEST_MAIN(ProfileViewTest)
#include "profile_view_test.moc"
