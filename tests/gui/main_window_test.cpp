// The main window's File commands, recent-file list, settings, start-up and enabling rules.
#include "MainWindowFixture.h"
#include "HelpWindow.h"
#include "MainText.h"
#include "RecentFiles.h"
#include "ReportViewer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <sys/stat.h>
#include <QClipboard>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTextBrowser>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

using namespace velto::frontend;

namespace {

const QString kExample = QStringLiteral("pipe_sand_over_clay_english");

// Runs what opening the top-level menu with that title does.
void MenuShown(TMainForm& window, const QString& title) {
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    if (menu->title() == title) emit menu->aboutToShow();
  }
}

QMenu* MenuTitled(TMainForm& window, const QString& title) {
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    if (menu->title() == title) return menu;
  }
  return nullptr;
}

QStringList RecentNames(const TRecentFiles& recent) {
  QStringList names;
  for (int i = 0; i < recent.Count(); ++i) names << recent.At(i);
  return names;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void recentList_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("changed");
    const QStringList ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    QTest::newRow("first entry again: nothing moves") << QStringList{"a", "b"} << "a" << QStringList{"a", "b"} << false;
    QTest::newRow("third entry moves to the top")
        << QStringList{"a", "b", "c", "d"} << "c" << QStringList{"c", "a", "b", "d"} << true;
    QTest::newRow("new name on an empty list") << QStringList{} << "a" << QStringList{"a"} << true;
    QTest::newRow("eleventh name drops the oldest")
        << ten << "k" << QStringList{"k", "a", "b", "c", "d", "e", "f", "g", "h", "i"} << true;
    QTest::newRow("last of ten moves to the top")
        << ten << "j" << QStringList{"j", "a", "b", "c", "d", "e", "f", "g", "h", "i"} << true;
    QTest::newRow("names compare exactly") << QStringList{"a"} << "A" << QStringList{"A", "a"} << true;
  }

  void recentList() {
    QFETCH(QStringList, before);
    QFETCH(QString, opened);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);
    TRecentFiles recent;
    recent.Assign(before);
    QCOMPARE(recent.Put(opened), changed);
    QCOMPARE(RecentNames(recent), after);
  }

  void recentMenuText() {
    TRecentFiles recent;
    recent.Assign({"/work/piles/pile.vt7d", "/other/R&D.vt7d"});
    QCOMPARE(recent.MenuText(0, "/work/piles"), QStringLiteral("&1 pile.vt7d"));
    QCOMPARE(recent.MenuText(0, "/work"), QStringLiteral("&1 piles/pile.vt7d"));
    QCOMPARE(recent.MenuText(1, "/work/piles"), QStringLiteral("&2 /other/R&&D.vt7d"));
  }

  // Opening files fills the list, keeps it in the settings, and a later session reads it back.
  void recentFilesKeptInSettings() {
    MainWindowFixture f;
    f.window->Start(QString());
    QStringList opened;
    for (const char* name : {"one", "two", "three"}) opened.prepend(f.CopyExample(kExample, name));
    for (int i = 2; i >= 0; --i) QVERIFY(f.window->OpenByName(opened[i]));
    QCOMPARE(RecentNames(f.window->RecentFiles()), opened);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Torvek", "VELTO");
    settings.beginGroup("2015.7.8");
    QCOMPARE(settings.value("File1").toString(), opened[0]);
    QCOMPARE(settings.value("File3").toString(), opened[2]);
    QCOMPARE(settings.value("File4").toString(), QString());

    TMainForm later(QStringLiteral(VELTO_BIN_DIR));
    later.Start(QString());
    QCOMPARE(RecentNames(later.RecentFiles()), opened);
    QCOMPARE(later.Project().DATAFILE, kNewProjectName);
    QCOMPARE(later.WordProcessor(), QStringLiteral("xdg-open"));
  }

  // Settings that cannot be read or locked within a second give the defaults and a note in the
  // status bar; the settings file is written only as a regular file.
  void settingsRobustness_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("readNote");
    QTest::addColumn<QString>("writeNote");
    QTest::addColumn<QString>("editor");
    QTest::newRow("settings file is a folder") << "folder"
                                               << "is not a regular file"
                                               << "is not a regular file"
                                               << "xdg-open";
    QTest::newRow("settings file is a pipe") << "fifo"
                                             << "is not a regular file"
                                             << "is not a regular file"
                                             << "xdg-open";
    QTest::newRow("lock file is a folder") << "lock"
                                           << "could not be locked within a second"
                                           << "could not be locked within a second"
                                           << "xdg-open";
    QTest::newRow("settings file is a link") << "link"
                                             << ""
                                             << ""
                                             << "kate";
  }

  void settingsRobustness() {
    QFETCH(QString, obstacle);
    QFETCH(QString, readNote);
    QFETCH(QString, writeNote);
    QFETCH(QString, editor);
    MainWindowFixture f;
    const QString settingsFile = f.folder.filePath("settings/Torvek/VELTO.ini");
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
    const QByteArray stored = "[2015.7.8]\nWord%20Processor=kate\n";
    const QString target = f.folder.filePath("elsewhere.ini");
    if (obstacle == QLatin1String("folder")) QVERIFY(QDir().mkpath(settingsFile));
    if (obstacle == QLatin1String("fifo")) QCOMPARE(mkfifo(QFile::encodeName(settingsFile).constData(), 0600), 0);
    if (obstacle == QLatin1String("lock")) {
      QFile file(settingsFile);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(stored);
      file.close();
      QVERIFY(QDir().mkpath(settingsFile + ".lock"));
    }
    if (obstacle == QLatin1String("link")) {
      QFile file(target);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(stored);
      file.close();
      QVERIFY(QFile::link(target, settingsFile));
    }
    f.window->Start(QString());
    QCOMPARE(f.window->WordProcessor(), editor);
    const QString readMessage = f.window->statusBar()->currentMessage();
    if (readNote.isEmpty()) {
      QVERIFY2(!readMessage.startsWith(MainText::kSettingsDefaults), qPrintable(readMessage));
    } else {
      QVERIFY2(readMessage.startsWith(MainText::kSettingsDefaults + settingsFile) && readMessage.contains(readNote),
               qPrintable(readMessage));
    }
    f.window->SetWordProcessor("gedit");
    f.window->UpdateRegistry();
    const QString writeMessage = f.window->statusBar()->currentMessage();
    const QFileInfo after(settingsFile);
    if (writeNote.isEmpty()) {
      QVERIFY(!writeMessage.startsWith(MainText::kSettingsNotSaved));
      // The link is replaced by a regular file; the file it pointed to is left as it was.
      QVERIFY(after.isFile() && !after.isSymLink());
      QCOMPARE(f.FileBytes(target), stored);
      TMainForm later(QStringLiteral(VELTO_BIN_DIR));
      later.Start(QString());
      QCOMPARE(later.WordProcessor(), QStringLiteral("gedit"));
    } else {
      QVERIFY2(writeMessage.startsWith(MainText::kSettingsNotSaved + settingsFile) && writeMessage.contains(writeNote),
               qPrintable(writeMessage));
      QCOMPARE(after.isFile(), obstacle == QLatin1String("lock"));
      if (obstacle == QLatin1String("lock")) QCOMPARE(f.FileBytes(settingsFile), stored);
    }
  }

  // The main window opens at 80 % of the screen the first time, and later as it was left.
  void windowSizeFromSettings() {
    MainWindowFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(f.window->size(), screen.size() * 0.8);
    f.window->Start(QString());
    f.window->setGeometry(QRect(screen.topLeft() + QPoint(20, 30), screen.size() * 0.6));
    f.window->UpdateRegistry();
    TMainForm later(QStringLiteral(VELTO_BIN_DIR));
    later.Start(QString());
    QCOMPARE(later.size(), screen.size() * 0.6);
  }

  // The start-up argument: a name without an extension gets ".vt7d"; a missing file gives a new
  // project.
  void startupArgument_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("caption");
    QTest::newRow("name without extension") << "pile"
                                            << "VELTO 2015.7.8 - Pile.vt7d";
    QTest::newRow("full name") << "pile.vt7d"
                               << "VELTO 2015.7.8 - Pile.vt7d";
    QTest::newRow("file that does not exist") << "nothing"
                                              << "VELTO 2015.7.8 - NewVELTO.vt7d";
  }

  void startupArgument() {
    QFETCH(QString, argument);
    QFETCH(QString, caption);
    MainWindowFixture f;
    f.CopyExample(kExample, "pile");
    f.window->Start(f.folder.filePath(argument));
    QCOMPARE(f.window->windowTitle(), caption);
    QCOMPARE(f.messages.texts, QStringList());
  }

  // File New and the question about unsaved changes.
  void newAsksAboutChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("saveDialogs");
    QTest::newRow("Cancel keeps the project") << int(MessageAnswer::Cancel) << false << 0;
    QTest::newRow("No discards it") << int(MessageAnswer::No) << true << 0;
    QTest::newRow("Yes on a never-saved project, Save As cancelled: kept") << int(MessageAnswer::Yes) << false << 1;
  }

  void newAsksAboutChanges() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(int, saveDialogs);
    MainWindowFixture f;
    f.window->Start(QString());
    f.window->Project().TITLE = "Changed";
    f.window->SetModified(true);
    f.messages.answers.push_back(MessageAnswer(answer));
    f.window->FileNewClick();
    QCOMPARE(f.messages.texts, QStringList{MainText::kSaveQuestion});
    QCOMPARE(f.window->Project().TITLE == QLatin1String("Changed"), !replaced);
    QCOMPARE(f.dialogs.size(), saveDialogs);
  }

  // Save As: the proposed name, a name without extension, and cancelling.
  void saveAs() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.chosenFiles.push_back({f.folder.filePath("first"), 1});
    QVERIFY(f.window->FileSaveClick());
    const QString saved = f.folder.filePath("first.vt7d");
    QCOMPARE(f.window->Project().DATAFILE, saved);
    QVERIFY(QFileInfo::exists(saved));
    QVERIFY(QFileInfo::exists(f.folder.filePath("first.cpt")));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("VELTO 2015.7.8 - First.vt7d"));
    QCOMPARE(f.window->RecentFiles().Count(), 0);  // Save As does not add to the list
    f.window->FileSaveAsClick();                   // nothing queued: cancelled
    QCOMPARE(f.dialogs, (QStringList{"save NewVELTO.vt7d", "save " + saved}));
    QCOMPARE(f.window->Project().DATAFILE, saved);
    QVERIFY(!f.window->IsModified());
  }

  // A Save As that cannot write keeps the project's name and says once what could not be written;
  // a later Save still goes to the old file.
  void failedSaveAsKeepsTheName() {
    MainWindowFixture f;
    const QString dataFile = f.CopyExample(kExample);
    f.window->Start(dataFile);
    const QString unwritable = f.folder.filePath("no-such-folder/copy.vt7d");
    f.chosenFiles.push_back({unwritable, 1});
    f.window->FileSaveAsClick();
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY2(f.messages.Last().contains(unwritable), qPrintable(f.messages.Last()));
    QCOMPARE(f.window->Project().DATAFILE, dataFile);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("VELTO 2015.7.8 - Pipe_sand_over_clay_english.vt7d"));
    f.window->Project().TITLE = QStringLiteral("changed");
    f.window->Project().SetModified(true);
    QVERIFY(f.window->FileSaveClick());
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY(f.FileBytes(dataFile).startsWith("changed"));
  }

  // A project from the previous layout is saved under a new name with the current extension.
  void savePreviousLayoutAsksForName() {
    MainWindowFixture f;
    const QString old = f.folder.filePath("old.vt6d");
    QFile::copy(VELTO_TEST_DATA_DIR "/core/previous_layout_sand_over_clay.vt6d", old);
    f.window->Start(old);
    QCOMPARE(f.window->Project().DATAFILE, old);
    f.chosenFiles.push_back({f.folder.filePath("new.vt7d"), 1});
    QVERIFY(f.window->FileSaveClick());
    QCOMPARE(f.dialogs, QStringList{"save " + f.folder.filePath("old.vt7d")});
    QCOMPARE(f.window->Project().DATAFILE, f.folder.filePath("new.vt7d"));
  }

  // A file that cannot be read leaves the previous project in place, with a message.
  void failedOpenKeepsProject() {
    MainWindowFixture f;
    const QString good = f.CopyExample(kExample);
    f.window->Start(good);
    const QString bad = f.folder.filePath("bad.vt7d");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Title\nDesigner\nJob\n1 1 x\n");
    file.close();
    f.chosenFiles.push_back({bad, 1});
    f.window->FileOpenClick();
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY2(f.messages.Last().contains("bad.vt7d"), qPrintable(f.messages.Last()));
    QCOMPARE(f.window->Project().DATAFILE, good);
    QCOMPARE(RecentNames(f.window->RecentFiles()), QStringList{good});
  }

  // Enabling rules of the section commands, the Computation items and the graphs.
  void sectionCommands() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.window->Project().ICIRCULAR = false;
    f.window->UpdateSectionCommands();
    QVERIFY(!f.Action("PileProperties1")->isEnabled());
    QVERIFY(!f.Action("SpeedButton14")->isEnabled());
    QVERIFY(f.Action("SoilParameters1")->isEnabled());
    QVERIFY(f.Action("SpeedButton15")->isEnabled());
  }

  void enablingBeforeAndAfterRun() {
    MainWindowFixture f;
    const QString dataFile = f.CopyExample(kExample);
    f.window->Start(dataFile);
    const char* results[] = {"uSkin",         "mTotal",       "mAxial",       "ExporExcel",
                             "SpeedButton16", "SpeedButton8", "SpeedButton9", "SpeedButton10"};
    auto menuShown = [&f](const char* title) { MenuShown(*f.window, QLatin1String(title)); };
    menuShown("&Graphics");
    menuShown("&Computation");
    for (const char* name : results) QVERIFY2(!f.Action(name)->isEnabled(), name);
    QVERIFY(f.Action("CompInput")->isEnabled());
    QVERIFY(!f.Action("CompOutput")->isEnabled());
    QVERIFY(!f.Action("EditGRLWeapDataFile1")->isEnabled());
    QVERIFY(f.Action("SpeedButton5")->isEnabled());  // View Output stays enabled

    f.window->CompRunClick();
    menuShown("&Graphics");
    menuShown("&Computation");
    for (const char* name : results) QVERIFY2(f.Action(name)->isEnabled(), name);
    QCOMPARE(f.Action("Extratzcurves")->isEnabled(), f.window->Project().ITZPRINT == 1);
    QCOMPARE(f.Action("mTip")->isEnabled(), f.window->Project().ILOAD == 0);
    QVERIFY(f.Action("CompOutput")->isEnabled());
    QVERIFY(f.Action("EditGRLWeapDataFile1")->isEnabled());
    QVERIFY(!f.Action("CompKernel")->isEnabled());

    // The plot data file gone: graph commands and result buttons off again.
    QFile::remove(WithExtension(dataFile, ".vt7p"));
    f.window->CheckSpeedButtons();
    menuShown("&Graphics");
    for (const char* name : results) QVERIFY2(!f.Action(name)->isEnabled(), name);
  }

  // Menus with their access keys and shortcuts, and the hints of the tool buttons.
  // clang-format off
  void menusAndToolBar_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("New") << "FileNew" << "&New" << "Ctrl+N";
    QTest::newRow("Open") << "FileOpen" << "&Open..." << "Ctrl+O";
    QTest::newRow("Save") << "FileSave" << "&Save" << "Ctrl+S";
    QTest::newRow("Save As") << "FileSaveAs" << "Save &As..." << "";
    QTest::newRow("Exit") << "FileExit" << "E&xit" << "";
    QTest::newRow("Run") << "CompRun" << "&Run Analysis" << "";
    QTest::newRow("Soil layers") << "SoilLayersNew" << "Soi&l Layers" << "";
    QTest::newRow("t-z print") << "PrintExtratz1" << "Print t-z Curves at Additional Depths " << "";
    QTest::newRow("Export") << "ExporExcel" << "Export Plots to Excel" << "";
    QTest::newRow("About") << "HelpAbout" << "&About..." << "";
    QTest::newRow("button New File") << "SpeedButton2" << "New File" << "";
    QTest::newRow("button Soil layer Data") << "SpeedButton7" << "Soil layer Data" << "";
    QTest::newRow("button Load vs. Settlement") << "SpeedButton10" << "Load vs. Settlement" << "";
  }
  // clang-format on

  void menusAndToolBar() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    MainWindowFixture f;
    QAction* action = f.window->findChild<QAction*>(name);
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut().toString(), shortcut);
    if (name.startsWith("SpeedButton")) QCOMPARE(action->toolTip(), text);
  }

  // Data items open their dialog once; a second choice brings it to the front. Kinds without a
  // window say so.
  void dataDialogsOpenOnce() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.Action("DataTitle")->trigger();
    f.Action("DataTitle")->trigger();
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 1);
    f.Action("material")->trigger();
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 2);
    QCOMPARE(f.messages.texts, QStringList());
    // The Window menu: Cascade, Arrange Icons, a separator and one item per child window.
    MenuShown(*f.window, "&Window");
    QStringList items;
    for (QAction* action : MenuTitled(*f.window, "&Window")->actions())
      items << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(items, (QStringList{"&Cascade", "&Arrange Icons", "-", "&1 Project Title", "&2 Pile Material"}));
    f.window->CloseAllDialogs();
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 0);
  }

  // Child windows open inside the visible workspace, even when the workspace is small.
  void childWindowsOpenInsideWorkspace() {
    MainWindowFixture f;
    f.window->Start(f.CopyExample(QStringLiteral("pipe_sand_over_clay_english")));
    f.window->resize(1000, 700);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    for (const char* action : {"DataTitle", "material", "SoilLayersNew", "DataTitle"}) f.Action(action)->trigger();
    const QRect workspace = f.window->MdiArea()->viewport()->rect();
    for (QMdiSubWindow* child : f.window->MdiArea()->subWindowList()) {
      const QRect frame = child->geometry();
      QVERIFY2(frame.left() >= 0 && frame.top() >= 0, qPrintable(child->windowTitle()));
      if (frame.width() <= workspace.width())
        QVERIFY2(frame.right() <= workspace.right(), qPrintable(child->windowTitle()));
      if (frame.height() <= workspace.height())
        QVERIFY2(frame.bottom() <= workspace.bottom(), qPrintable(child->windowTitle()));
    }
  }

  // Every data dialog closes its whole child window by its Close button, by Escape, and by Enter on
  // the focused Close button; chosen again, it comes back with its fields.
  void dialogsCloseTheirWindow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("circular");
    const std::pair<const char*, bool> dialogs[] = {
        {"DataTitle", true},
        {"material", true},
        {"PileProperties1", true},
        {"SoilParameters1", false},
        {"PrintingIncrements1", true},
        {"SoilLayersNew", true},
        {"CompText", true},
        {"PrintExtratz1", true},
        {"Conedata1", true},
        {"ViewSoilLayerCoordinates1", true},
    };
    for (const auto& [action, circular] : dialogs) {
      for (const char* how : {"Close", "Escape", "Enter"})
        QTest::addRow("%s by %s", action, how) << QString::fromLatin1(action) << circular;
    }
  }

  void dialogsCloseTheirWindow() {
    QFETCH(QString, action);
    QFETCH(bool, circular);
    const QString how = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), -1);
    MainWindowFixture f;
    f.window->Start(f.CopyExample(kExample));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    if (!circular) {
      f.window->Project().ICIRCULAR = 0;
      f.window->UpdateSectionCommands();
    }
    f.Action(action.toLatin1().constData())->trigger();
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 1);
    QWidget* content = TMainForm::ContentOf(f.window->MdiArea()->subWindowList().front());
    QVERIFY(content != nullptr);
    QPushButton* close = nullptr;
    for (QPushButton* button : content->findChildren<QPushButton*>()) {
      if (button->text() == QLatin1String("Close") && button->isVisibleTo(content)) close = button;
    }
    QVERIFY(close != nullptr);
    if (how == QLatin1String("Close")) {
      close->click();
    } else if (how == QLatin1String("Escape")) {
      QTest::keyClick(content->focusWidget() != nullptr ? content->focusWidget() : content, Qt::Key_Escape);
    } else {
      close->setFocus();
      QTest::keyClick(close, Qt::Key_Return);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 0);
    f.Action(action.toLatin1().constData())->trigger();
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 1);
    QWidget* again = TMainForm::ContentOf(f.window->MdiArea()->subWindowList().front());
    QVERIFY(again != nullptr && again->isVisible());
    QVERIFY(!again->findChildren<QPushButton*>().isEmpty());
    QCOMPARE(f.messages.texts, QStringList());
  }

  // On a 1024 x 768 screen every dialog fits the workspace, scrolling where it must, and its
  // Close button can be brought into view.
  void dialogsFitASmallScreen() {
    MainWindowFixture f;
    f.window->Start(f.CopyExample(kExample));
    f.window->resize(1024, 740);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect workspace = f.window->MdiArea()->viewport()->rect();
    for (const char* action : {"DataTitle", "material", "PileProperties1", "PrintingIncrements1", "SoilLayersNew",
                               "CompText", "PrintExtratz1", "Conedata1", "ViewSoilLayerCoordinates1"}) {
      f.Action(action)->trigger();
      QMdiSubWindow* frame = f.window->MdiArea()->activeSubWindow();
      QVERIFY2(frame != nullptr, action);
      QVERIFY2(workspace.contains(frame->geometry()), action);
      QPushButton* close = nullptr;
      for (QPushButton* button : TMainForm::ContentOf(frame)->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Close") && button->isVisibleTo(frame)) close = button;
      }
      QVERIFY2(close != nullptr, action);
      if (auto* scroll = qobject_cast<QScrollArea*>(frame->widget())) scroll->ensureWidgetVisible(close);
      const QRect shown(close->mapTo(frame, QPoint(0, 0)), close->size());
      QVERIFY2(frame->rect().contains(shown), action);
      frame->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(f.messages.texts, QStringList());
  }

  // A table editor opens once per table; File New closes it with the other child windows.
  void tableEditorOpensOnce() {
    MainWindowFixture f;
    f.window->Start(QString());
    TGridTable& depths = f.window->Project().Tables().Sectionaldata;
    f.window->EditTable(depths);
    f.window->EditTable(depths);
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 1);
    QCOMPARE(f.messages.texts, QStringList());
    f.window->FileNewClick();
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 0);
  }

  // Closing the window asks about unsaved changes; Cancel keeps it open.
  void closeAsksAboutChanges() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.window->show();
    f.window->SetModified(true);
    f.messages.answers.push_back(MessageAnswer::Cancel);
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    f.messages.answers.push_back(MessageAnswer::No);
    QVERIFY(f.window->close());
    QCOMPARE(f.messages.texts, (QStringList{MainText::kSaveQuestion, MainText::kSaveQuestion}));
  }

  // A project file dropped on the window is opened; other files are not.
  void droppedFiles_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("opened");
    QTest::newRow("project file") << "dropped.vt7d" << true;
    QTest::newRow("CPT file") << "dropped.cpt" << false;
  }

  void droppedFiles() {
    QFETCH(QString, fileName);
    QFETCH(bool, opened);
    MainWindowFixture f;
    f.window->Start(QString());
    f.CopyExample(kExample, "dropped");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f.folder.filePath(fileName))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &drop);
    QCOMPARE(f.window->Project().DATAFILE == f.folder.filePath("dropped.vt7d"), opened);
    QCOMPARE(QDir::currentPath(), QDir(f.folder.path()).canonicalPath());
  }

  // Choosing an entry of the recent-file list opens it and moves it to the top.
  void recentEntryOpens() {
    MainWindowFixture f;
    const QString first = f.CopyExample(kExample, "first");
    const QString second = f.CopyExample(kExample, "second");
    f.window->Start(first);
    QVERIFY(f.window->OpenByName(second));
    MenuShown(*f.window, "&File");
    QVERIFY(f.Action("RecentFile2")->isVisible());
    QVERIFY(!f.Action("RecentFile3")->isVisible());
    QCOMPARE(f.Action("RecentFile2")->text(), QStringLiteral("&2 first.vt7d"));
    f.Action("RecentFile2")->trigger();
    QCOMPARE(f.window->Project().DATAFILE, first);
    QCOMPARE(RecentNames(f.window->RecentFiles()), (QStringList{first, second}));
  }

  // Help > Contents shows the user guide from the program's documents; its links lead to the
  // other pages and its pictures are found.
  void helpWindow() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.Action("HelpContents")->trigger();
    auto* help = f.window->findChild<THelpWindow*>();
    QVERIFY(help != nullptr);
    QCOMPARE(f.messages.texts, QStringList());
    QTextBrowser* browser = help->Browser();
    QCOMPARE(browser->source().fileName(), QStringLiteral("user-guide.md"));
    const QString helpTitle = QLatin1String(velto::identity::kTitle) + HelpText::kTitleEnd;
    QCOMPARE(help->windowTitle(), QStringLiteral("VELTO User's Guide - ") + helpTitle);
    const QVariant picture = browser->loadResource(QTextDocument::ImageResource, QUrl("images/main-window.png"));
    QVERIFY(!picture.value<QImage>().isNull() || !picture.toByteArray().isEmpty());
    emit browser->anchorClicked(QUrl("guide-running.md"));
    QCOMPARE(browser->source().fileName(), QStringLiteral("guide-running.md"));
    QVERIFY(browser->toPlainText().contains("Checks before the run"));
    f.Action("TechnicalManual1")->trigger();
    QCOMPARE(help->windowTitle(), QStringLiteral("VELTO Technical Manual - ") + helpTitle);
  }

  void aboutBoxNamesVersion() {
    MainWindowFixture f;
    f.Action("HelpAbout")->trigger();
    QVERIFY2(f.messages.Last().startsWith("VELTO 2015.7.8\r"), qPrintable(f.messages.Last()));
  }

  // Leaving the pile-material dialog after choosing H-piles, by going to the open circular-section
  // dialog, removes that dialog and enables the noncircular commands.
  void steelHPileClosesCircularSection() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.Action("PileProperties1")->trigger();
    QMdiSubWindow* circular = f.window->MdiArea()->activeSubWindow();
    f.Action("material")->trigger();
    QRadioButton* hPile = nullptr;
    for (QRadioButton* button : f.window->MdiArea()->activeSubWindow()->findChildren<QRadioButton*>()) {
      if (button->text() == QLatin1String("&H-Piles/Steel Piles")) hPile = button;
    }
    QVERIFY(hPile != nullptr);
    hPile->click();
    const QPointer<QMdiSubWindow> watched(circular);
    f.window->MdiArea()->setActiveSubWindow(circular);
    QTRY_VERIFY(watched.isNull());
    QVERIFY(!f.window->Project().ICIRCULAR);
    QVERIFY(f.Action("SoilParameters1")->isEnabled());
    QVERIFY(!f.Action("PileProperties1")->isEnabled());
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 1);
  }

  void updatePageNotSet() {
    MainWindowFixture f;
    f.window->Start(QString());
    f.Action("CheckforUpdates1")->trigger();
    QVERIFY2(f.messages.Last().startsWith(MainText::kNoUpdatePage), qPrintable(f.messages.Last()));
  }

  // Without a text editor, or when its command cannot start, the file is shown in the program's
  // read-only viewer (find, copy, print); the message names the command and where it is set.
  void reportViewerFallback_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("message");
    QTest::newRow("editor that cannot start")
        << "no-such-editor --new-window"
        << MainText::kEditorFailed + '\r' + MainText::kEditorCommand.arg("no-such-editor --new-window") + '\r' +
               MainText::kShownInViewer;
    QTest::newRow("no editor set") << "" << QString();
  }

  void reportViewerFallback() {
    QFETCH(QString, editor);
    QFETCH(QString, message);
    MainWindowFixture f;
    f.window->Start(QString());
    const QString report = f.folder.filePath("pile.vt7o");
    QFile file(report);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("   ULTIMATE CAPACITY\n   API RP 2A   1234.5 kips\n   NGI   2937.0 kips\n");
    file.close();
    f.window->SetWordProcessor(editor);
    f.window->OpenInTextEditor(report);
    QCOMPARE(f.messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 1);
    auto* viewer = qobject_cast<TReportViewer*>(TMainForm::ContentOf(f.window->MdiArea()->subWindowList().front()));
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->Text->isReadOnly());
    QVERIFY(viewer->Text->font().fixedPitch() || QFontInfo(viewer->Text->font()).fixedPitch());
    QVERIFY(viewer->Text->toPlainText().contains("1234.5 kips"));
    QVERIFY(viewer->FindNext("kips"));
    QCOMPARE(viewer->Text->textCursor().blockNumber(), 1);
    QVERIFY(viewer->FindNext("KIPS"));
    QCOMPARE(viewer->Text->textCursor().blockNumber(), 2);
    QVERIFY(viewer->FindNext("kips"));  // from the top again
    QCOMPARE(viewer->Text->textCursor().blockNumber(), 1);
    QVERIFY(!viewer->FindNext("USACE"));
    viewer->CopyButton->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kips"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.folder.filePath("report.pdf"));
    viewer->PrintTo(printer);
    QVERIFY(QFileInfo(f.folder.filePath("report.pdf")).size() > 0);
    // A report that is not there is named with the reason.
    f.window->OpenInTextEditor(f.folder.filePath("missing.vt7o"));
    QVERIFY2(f.messages.Last().contains(f.folder.filePath("missing.vt7o")), qPrintable(f.messages.Last()));
    QCOMPARE(f.window->MdiArea()->subWindowList().size(), 1);
  }

  // Offshore Methods is a property of the project: opening a file takes the file's switch whatever
  // the setting, the menu item shows it, changing it marks the project modified and the next save
  // writes it; the setting gives only the switch of File > New.
  void offshoreBelongsToTheProject_data() {
    QTest::addColumn<bool>("setting");
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("fileSwitch");
    QTest::newRow("onshore project opened with the setting on") << true << kExample << false;
    QTest::newRow("offshore project opened with the setting off") << false << "offshore_pipe_english" << true;
    QTest::newRow("onshore project opened with the setting off") << false << kExample << false;
    QTest::newRow("offshore project opened with the setting on") << true << "offshore_pipe_si" << true;
  }

  void offshoreBelongsToTheProject() {
    QFETCH(bool, setting);
    QFETCH(QString, example);
    QFETCH(bool, fileSwitch);
    MainWindowFixture f;
    f.window->Start(QString());
    f.window->SetOffshoreMode(setting);
    QCOMPARE(f.window->Project().IOFFSH, setting ? 1 : 0);
    const QString dataFile = f.CopyExample(example);
    const QByteArray original = f.FileBytes(dataFile);
    QVERIFY(f.window->OpenByName(dataFile));
    QCOMPARE(f.window->Project().IOFFSH, fileSwitch ? 1 : 0);
    MenuShown(*f.window, "Options");
    QCOMPARE(f.Action("OffshoreMethods")->isChecked(), fileSwitch);
    // Saved untouched, the file keeps its bytes, offshore switch included.
    QVERIFY(f.window->FileSaveClick());
    QCOMPARE(f.FileBytes(dataFile), original);
    QVERIFY(!f.window->IsModified());

    f.Action("OffshoreMethods")->setChecked(!fileSwitch);
    QCOMPARE(f.window->Project().IOFFSH, fileSwitch ? 0 : 1);
    QVERIFY(f.window->IsModified());
    QVERIFY(f.window->FileSaveClick());
    QCOMPARE(FileOffshoreSwitch(dataFile), !fileSwitch);
    QCOMPARE(f.window->OffshoreDefault(), !fileSwitch);

    f.window->FileNewClick();
    QCOMPARE(f.window->Project().IOFFSH, fileSwitch ? 0 : 1);
    // The next start of the program gives a new project the last choice.
    TMainForm later(QStringLiteral(VELTO_BIN_DIR));
    later.Start(QString());
    QCOMPARE(later.Project().IOFFSH, fileSwitch ? 0 : 1);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
