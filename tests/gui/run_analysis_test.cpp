// Run Analysis: the checks before a run with their messages, and the run of the engine library
// with each way it can end. The project in memory and its data file stay as they were.
#include "MainWindowFixture.h"
#include "RunChecks.h"
#include "velto/RunMessages.h"

#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <map>
#include <QFileInfo>
#include <limits>

using namespace velto::frontend;

namespace {

const QString kExample = QStringLiteral("pipe_sand_over_clay_english");

// A message text of the engine as the front end shows it.
QString engineText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Row of the first clay layer of the example project.
int FirstClayRow(const TProgramData& project) {
  for (int row = 0; row < project.Tables().D.RowCount(); ++row) {
    if (project.Tables().D.Cells(SoilColumn::Type, row).AsInteger() == Clay) return row;
  }
  return -1;
}

// The tapered timber pile of the taper check: 12 in diameter, 50 ft long, 1 degree of taper.
void MakeTaperedTimberPile(TProgramData& project) {
  project.IUNIT = 1;
  project.IPILE = 2;
  project.OD = 12;
  project.ID = 0;
  project.TL = 50;
  project.TAPER = 1;
}

// Removes the remolded shear strength of the first clay layer; returns that layer's row.
int ClearRemoldedStrength(TProgramData& project) {
  const int row = FirstClayRow(project);
  TGridTable& clay = project.Tables().LayerData(row);
  clay.Cells(ClayColumn::Remolded, 0).SetFloat(0);
  clay.Cells(ClayColumn::Remolded, 1).SetFloat(0);
  return row;
}

}  // namespace

class RunAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  // Each check stops the run with its message before anything is written.
  // clang-format off
  void checksStopTheRun_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    const QString taper = QStringLiteral(
        "Taper angle is large since it generates a negative diameter at tip of pile.\rTaper angle should be smaller than "
        "0.573 degrees.\rPlease check input data (Pile Material Window)");
    const QString modulus = QStringLiteral("Modulus of Elasticity should be greater than zero.\rPlease check input data (Pile Material Window)");
    QTest::newRow("timber pile, 12 in, 50 ft, 1 degree taper with FHWA") << "taper" << QStringList{taper};
    QTest::newRow("taper and modulus are both reported") << "taper+modulus" << QStringList{taper, modulus};
    QTest::newRow("no remolded strength in clay with ICP/MTD")
        << "remolded:7" << QStringList{QStringLiteral("Remolded Shear Strength for layer %1 should be greater than zero \r"
                                                      "while using ICP/MTD Method.\rPlease check input data (Soils/Clay Window)")};
    QTest::newRow("no remolded strength in clay with UWA")
        << "remolded:9" << QStringList{QStringLiteral("Remolded Shear Strength for layer %1 should be greater than zero \r"
                                                      "while using UWA Method.\rPlease check input data (Soils/Clay Window)")};
    QTest::newRow("end-bearing factor 0 in layer 2 and 3: only layer 2")
        << "tipfactor" << QStringList{QStringLiteral("Reduction/Resistance Factor on End Bearing for layer 2 should be greater than zero.\r"
                                                     "Please check input data (Soils Window)")};
  }
  // clang-format on

  void checksStopTheRun() {
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    MainWindowFixture f;
    const QString dataFile = f.CopyExample(kExample);
    f.window->Start(dataFile);
    TProgramData& p = f.window->Project();
    if (change.startsWith(QLatin1String("taper"))) {
      p.METHOD[1] = 1;
      MakeTaperedTimberPile(p);
    }
    if (change.endsWith(QLatin1String("modulus"))) p.EMOD = 0;
    if (change.startsWith(QLatin1String("remolded"))) {
      QVERIFY(FirstClayRow(p) >= 0);
      const int row = ClearRemoldedStrength(p);
      p.METHOD[change.section(':', 1).toInt()] = 1;
      expected[0] = expected[0].arg(row + 1);
    }
    if (change == QLatin1String("tipfactor")) {
      QVERIFY(p.Tables().D.RowCount() >= 3);
      p.Tables().D.Cells(SoilColumn::TipFactor, 1).SetFloat(0);
      p.Tables().D.Cells(SoilColumn::TipFactor, 2).SetFloat(0);
    }
    f.window->CompRunClick();
    QCOMPARE(f.messages.texts, expected);
    QVERIFY(!QFileInfo::exists(WithExtension(dataFile, ".vt7o")));
    QVERIFY(!QFileInfo::exists(f.folder.filePath("names.dat")));
  }

  // Projects that pass: the same taper without FHWA, clay without remolded strength when none of
  // the offshore clay methods is chosen.
  void checksPass_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("tapered timber pile without FHWA") << "taper";
    QTest::newRow("clay without remolded strength, no offshore clay method") << "remolded";
  }

  void checksPass() {
    QFETCH(QString, change);
    std::unique_ptr<TProgramData> example =
        TProgramData::CreateFromFile(QStringLiteral(VELTO_SOURCE_DIR "/examples/") + kExample + ".vt7d", CurrentLayout);
    if (change == QLatin1String("taper")) {
      example->METHOD[1] = 0;
      MakeTaperedTimberPile(*example);
    } else {
      ClearRemoldedStrength(*example);
      example->METHOD[7] = example->METHOD[8] = example->METHOD[9] = 0;
    }
    QCOMPARE(RunDataProblems(*example), QStringList());
  }

  // The engine runs on the example; how the run ends decides the message, and the project and
  // its data file come through every ending unchanged.
  void runEndings_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("messagePart");
    QTest::addColumn<bool>("resultsLoaded");
    QTest::newRow("status 0: completed") << "complete" << RunText::kCompleted << RunText::kCompleted << true;
    QTest::newRow("status 1: embedded length shorter than one increment")
        << "short" << RunText::kStopped + "\r" + engineText(velto::message::shortEmbeddedLength)
        << engineText(velto::message::shorterThanIncrement) << false;
    // The increment limit's lines carry no "COMPUTATION DOES NOT PROCEED"; the reason is found all the same.
    QTest::newRow("status 1: more increments than the increment table holds")
        << "increments" << RunText::kStopped + "\rYOUR NUMBERS OF SEGMENT "
        << "\rDEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF\r"
           "SEGMENT OR CONSULT TORVEK, INC. FOR CHANGING THE DEFAULT VALUE\rPlease check the output file "
        << false;
    QTest::newRow("status 2: a value that is not a number")
        << "malformed" << RunText::kInputError + "\r" + engineText(velto::message::inputError) << "line" << false;
    QTest::newRow("library missing") << "missing" << RunText::kInitializeFailed + "\r"
                                     << "No such file" << false;
    QTest::newRow("library broken") << "broken" << RunText::kInitializeFailed + "\r"
                                    << "" << false;
  }

  void runEndings() {
    QFETCH(QString, ending);
    QFETCH(QString, messageStart);
    QFETCH(QString, messagePart);
    QFETCH(bool, resultsLoaded);
    MainWindowFixture f;
    const QString dataFile = f.CopyExample(kExample);
    f.window->Start(dataFile);
    TProgramData& p = f.window->Project();
    if (ending == QLatin1String("short")) p.TL = p.PSL + 0.5;
    if (ending == QLatin1String("increments")) p.DZ = 0.1;
    if (ending == QLatin1String("malformed")) p.TENSFAC = std::numeric_limits<double>::infinity();
    if (ending == QLatin1String("missing")) f.window->SetEngineLibraryFile(f.folder.filePath("lib/VELTO2015_DLL.so"));
    if (ending == QLatin1String("broken")) {
      f.window->SetEngineLibraryFile(f.folder.filePath("VELTO2015_DLL.so"));
      QFile broken(f.window->EngineLibraryFile());
      QVERIFY(broken.open(QIODevice::WriteOnly));
      broken.write("not a shared library\n");
    }
    f.window->FileSaveClick();
    const QByteArray savedProject = f.FileBytes(dataFile);
    f.window->CompRunClick();

    QCOMPARE(f.messages.texts.size(), 1);
    const QString& message = f.messages.texts.front();
    QVERIFY2(message.startsWith(messageStart), qPrintable(message));
    QVERIFY2(message.contains(messagePart), qPrintable(message));
    if (ending == QLatin1String("missing") || ending == QLatin1String("broken")) {
      // The message, the path tried, and the loader's reason without the path again.
      const QStringList lines = message.split('\r');
      QCOMPARE(lines.size(), 3);
      QCOMPARE(lines[1], f.window->EngineLibraryFile());
      QVERIFY2(!lines[2].isEmpty() && !lines[2].contains(f.window->EngineLibraryFile()), qPrintable(lines[2]));
    }
    QCOMPARE(f.window->ResultsLoaded(), resultsLoaded);
    // The status bar says how the run ended.
    const std::map<QString, QString> statusNotes{{"complete", RunText::kStatusCompleted},
                                                 {"short", RunText::kStatusStopped},
                                                 {"malformed", RunText::kStatusInputError}};
    if (const auto note = statusNotes.find(ending); note != statusNotes.end())
      QCOMPARE(f.window->statusBar()->currentMessage(), note->second + dataFile);
    QCOMPARE(QFileInfo::exists(WithExtension(dataFile, ".gwi")), resultsLoaded);
    QVERIFY(!QFileInfo::exists(f.folder.filePath("names.dat")));
    // The run left the data file as it was saved, and the project in memory still saves to it.
    QCOMPARE(p.DATAFILE, dataFile);
    QVERIFY(!f.window->IsModified());
    QVERIFY(!savedProject.isEmpty());
    QCOMPARE(f.FileBytes(dataFile), savedProject);
    f.window->FileSaveClick();
    QCOMPARE(f.FileBytes(dataFile), savedProject);
  }

  // Run from the Computation menu by its access keys (Alt+C, R): the report, the plot data file
  // and the wave-equation file are written, and File > Exit ends without a question.
  void runByAccessKeysThenExit_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("offshore");
    QTest::newRow("open pipe, sand over clay, English units") << kExample << false;
    QTest::newRow("closed pipe, layered soil, S.I. units") << QStringLiteral("closed_pile_layered_si") << false;
    QTest::newRow("offshore pipe with the offshore methods") << QStringLiteral("offshore_pipe_si") << true;
  }

  void runByAccessKeysThenExit() {
    QFETCH(QString, example);
    QFETCH(bool, offshore);
    MainWindowFixture f;
    const QString dataFile = f.CopyExample(example);
    f.window->SetOffshoreMode(offshore);
    f.window->Start(dataFile);
    QCOMPARE(f.window->Project().IOFFSH, offshore ? 1 : 0);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
    QTRY_COMPARE(f.messages.texts, QStringList{RunText::kCompleted});
    for (const char* extension : {".vt7o", ".vt7p", ".gwi"})
      QVERIFY(QFileInfo(WithExtension(dataFile, extension)).size() > 0);
    f.Action("FileExit")->trigger();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.messages.texts, QStringList{RunText::kCompleted});
  }

  // A project never saved asks for a name first; cancelling runs nothing and says nothing.
  void neverSavedProjectCancelled() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.window->CompRunClick();
    QCOMPARE(f.dialogs, QStringList{"save NewVELTO.vt7d"});
    QCOMPARE(f.messages.texts, QStringList());
    QCOMPARE(f.window->Project().DATAFILE, kNewProjectName);
  }

  // A run reads its file list from a folder of its own: a names.dat of another run in the
  // project's folder is neither read nor touched, and none is left behind.
  void runsDoNotCross() {
    MainWindowFixture f;
    const QString dataFile = f.CopyExample(kExample);
    const QString otherProject = f.CopyExample("closed_pile_layered_si");
    const QByteArray otherNames = "2015.7.8\nVELTO 2015\nother\n0\n" + QFile::encodeName(otherProject) + "\n";
    QFile names(f.folder.filePath("names.dat"));
    QVERIFY(names.open(QIODevice::WriteOnly));
    names.write(otherNames);
    names.close();
    // The run's own folder goes where temporary files go; here, a folder of the test's.
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const QString temporary = f.folder.filePath("tmp");
    QVERIFY(QDir().mkpath(temporary));
    qputenv("TMPDIR", QFile::encodeName(temporary));
    f.window->Start(dataFile);
    f.window->CompRunClick();
    qputenv("TMPDIR", savedTemp);
    if (savedTemp.isEmpty()) qunsetenv("TMPDIR");
    QCOMPARE(f.messages.texts, QStringList{RunText::kCompleted});
    QVERIFY(QFileInfo(WithExtension(dataFile, ".vt7o")).size() > 0);
    QVERIFY(!QFileInfo::exists(WithExtension(otherProject, ".vt7o")));
    QCOMPARE(f.FileBytes(f.folder.filePath("names.dat")), otherNames);
    QCOMPARE(QDir::currentPath(), QFileInfo(dataFile).absolutePath());
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }

  // A run that cannot start says why: no folder for the run, or a file name longer than the
  // engine takes.
  void runCannotStart_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("temporary folder is a file") << "tmp";
    QTest::newRow("project path over 255 bytes") << "long";
  }

  void runCannotStart() {
    QFETCH(QString, cause);
    MainWindowFixture f;
    QString dataFile = f.CopyExample(kExample);
    QString expected;
    const QByteArray savedTemp = qgetenv("TMPDIR");
    if (cause == QLatin1String("tmp")) {
      // The temporary folder is a file: no folder can be made in it.
      const QString notAFolder = f.folder.filePath("not-a-folder");
      QFile file(notAFolder);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.close();
      qputenv("TMPDIR", QFile::encodeName(notAFolder));
      expected = RunText::kCannotStart + "\r" +
                 RunText::kNoRunFolder.arg(QFileInfo(notAFolder).canonicalFilePath(), QString());
    } else {
      QString deep = f.folder.path();
      while (deep.size() < 260) deep += QStringLiteral("/a-folder-with-a-long-name");
      QVERIFY(QDir().mkpath(deep));
      const QString moved = deep + QStringLiteral("/pile.vt7d");
      QVERIFY(QFile::rename(dataFile, moved));
      dataFile = moved;
      expected = RunText::kCannotStart + "\r" +
                 RunText::kNameTooLong.arg(QLatin1String(RunText::kFileRoles[0]), dataFile)
                     .arg(QFile::encodeName(dataFile).size())
                     .arg(255);
    }
    f.window->Start(dataFile);
    f.window->CompRunClick();
    qputenv("TMPDIR", savedTemp);
    if (savedTemp.isEmpty()) qunsetenv("TMPDIR");
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY2(f.messages.Last().startsWith(expected), qPrintable(f.messages.Last()));
    QVERIFY(!QFileInfo::exists(WithExtension(dataFile, ".vt7o")));
  }

  void namesFileLines() {
    QTemporaryDir folder;
    const QString dataFile = folder.filePath("pile one.vt7d");
    const QString written = WriteNamesFile(folder.path(), dataFile);
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QCOMPARE(lines.size(), 9);  // eight lines, each ended
    QCOMPARE(lines[0], QStringLiteral("2015.7.8"));
    QCOMPARE(lines[3].toInt(), 0);
    QCOMPARE(lines.mid(4, 4), (QStringList{dataFile, folder.filePath("pile one.vt7o"), folder.filePath("pile one.vt7p"),
                                           folder.filePath("pile one.cpt")}));
  }

  // The engine beside the program, else in the library folder of an installed program.
  void engineLookup() {
    QTemporaryDir root;
    QDir(root.path()).mkpath("bin");
    QDir(root.path()).mkpath("lib/velto");
    const QString bin = root.filePath("bin");
    QCOMPARE(EngineLibraryPath(bin), root.filePath("bin/VELTO2015_DLL.so"));
    QFile(root.filePath("lib/velto/VELTO2015_DLL.so")).open(QIODevice::WriteOnly);
    QCOMPARE(EngineLibraryPath(bin), root.filePath("lib/velto/VELTO2015_DLL.so"));
    QFile(root.filePath("bin/VELTO2015_DLL.so")).open(QIODevice::WriteOnly);
    QCOMPARE(EngineLibraryPath(bin), root.filePath("bin/VELTO2015_DLL.so"));
  }
};

QTEST_MAIN(RunAnalysisTest)
#include "run_analysis_test.moc"
