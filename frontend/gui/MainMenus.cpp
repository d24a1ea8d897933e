// The menus and the tool bar of the main window, and the rules that enable their commands.

#include "Main.h"

#include "ChildWindows.h"
#include "MainText.h"
#include "ReportDlg.h"
#include "ToolIcons.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

namespace velto::frontend {

namespace {

// Pairs each Graphics item's object name with its menu text. An item's position in kGraphItems is
// also the index that ShowResultGraph uses in FGraphs.All(), and the tool bar's indices 3, 5, 6
// and 7 point into this order. Reordering the table therefore changes which graph each item and
// button opens.
struct GraphItem {
  const char* objectName;
  const char* text;
};
// The Graphics menu, in the order of the result graphs.
constexpr GraphItem kGraphItems[] = {
    {"uSkin", "Unit Skin Friction vs Depth"},
    {"mSkin", "Accumulated &Skin Friction vs Depth"},
    {"mTip", "&Tip Resistance vs Depth"},
    {"mTotal", "Total &Capacity vs Depth"},
    {"mLoad", "Load &Distribution"},
    {"mCombine", "Combined &Plot"},
    {"mAxial", "&Axial Load vs Settlement"},
    {"mtzcurves", "Internally-Generated t-z Curves"},
    {"Extratzcurves", "Extra t-z curves at User Specified Depths"},
    {"mQw", "Internally-Generated Q-w Curve"},
};

constexpr int kRecentInsertPosition = 5;

}  // namespace

// Every menu item is built here. The object name is what findChild later uses to reach the item,
// and recent-file and window items get an empty one. The lambda takes no arguments, so
// QAction::triggered's checked flag is dropped before the handler runs.
QAction* TMainForm::AddAction(QMenu* menu, const char* objectName, const QString& text, std::function<void()> handler) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QLatin1String(objectName));
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  return action;
}

// Builds the whole menu bar once. Enabling, check marks and recent-file texts are not kept up to
// date as the project changes. Instead, each menu recomputes them from the project in its
// aboutToShow handler.
void TMainForm::CreateMenus() {
  QMenuBar* bar = menuBar();

  FFileMenu = bar->addMenu(QStringLiteral("&File"));
  // clang-format off
  AddAction(FFileMenu, "FileNew", QStringLiteral("&New"), [this] { FileNewClick(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  AddAction(FFileMenu, "FileOpen", QStringLiteral("&Open..."), [this] { FileOpenClick(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  AddAction(FFileMenu, "FileSave", QStringLiteral("&Save"), [this] { FileSaveClick(); })->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  // clang-format on
  AddAction(FFileMenu, "FileSaveAs", QStringLiteral("Save &As..."), [this] { FileSaveAsClick(); });
  FFileMenu->addSeparator();
  AddAction(FFileMenu, "FileReport", QStringLiteral("Calculation Report (PDF)..."), [this] { FileReportClick(); });
  FFileMenu->addSeparator();
  // All kMaxFiles recent-file slots are made up front and hidden, each bound to its index. For
  // example, i = 0 is named "RecentFile1" and opens entry 0. UpdateFileMenu later shows and labels
  // only as many slots as there are files.
  for (int i = 0; i < TRecentFiles::kMaxFiles; ++i) {
    QAction* action = AddAction(FFileMenu, "", QString(), [this, i] { OpenRecentFile(i); });
    action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
    action->setVisible(false);
    FRecentActions.push_back(action);
  }
  // Kept so UpdateFileMenu can hide this separator when the list is empty; otherwise two
  // separators would stand together above Exit.
  FRecentSeparator = FFileMenu->addSeparator();
  AddAction(FFileMenu, "FileExit", QStringLiteral("E&xit"), [this] { close(); });
  connect(FFileMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateFileMenu);

  QMenu* dataMenu = bar->addMenu(QStringLiteral("Da&ta"));
  AddAction(dataMenu, "DataTitle", QStringLiteral("&Title"), [this] { OpenDialog(DialogKind::Title); });
  AddAction(dataMenu, "PrintingIncrements1", QStringLiteral("Computational &Method"),
            [this] { OpenDialog(DialogKind::ComputationMethod); });
  AddAction(dataMenu, "material", QStringLiteral("&Pile Material"), [this] { OpenDialog(DialogKind::PileMaterial); });
  AddAction(dataMenu, "PileProperties1", QStringLiteral("&Circular-Section Pile"),
            [this] { OpenDialog(DialogKind::CircularSection); });
  AddAction(dataMenu, "SoilParameters1", QStringLiteral("&Noncircular-Section Pile"),
            [this] { OpenDialog(DialogKind::NoncircularSection); });
  AddAction(dataMenu, "SoilLayersNew", QStringLiteral("Soi&l Layers"), [this] { OpenDialog(DialogKind::SoilLayers); });
  AddAction(dataMenu, "Conedata1", QStringLiteral("CPT Data File (optional for cone-based method)"),
            [this] { OpenDialog(DialogKind::CptData); });
  // The Data menu commits the active dialog in this one handler, before UpdateSectionCommands
  // reads the project. For that reason it is left out of the shared commit loop at the end.
  connect(dataMenu, &QMenu::aboutToShow, this, [this] {
    CommitActiveDialog();
    UpdateSectionCommands();
  });

  QMenu* options = bar->addMenu(QStringLiteral("Options"));
  QMenu* units = options->addMenu(QStringLiteral("&Units"));
  units->menuAction()->setObjectName(QStringLiteral("OptionsUnits"));
  // A QActionGroup is exclusive by default, so only one unit item stays checked. Each item stores
  // its tag, 1 for English and 2 for S.I., which selects unitItems[tag - 1] and is compared with
  // FProject->IUNIT when the menu opens.
  FUnitsGroup = new QActionGroup(this);
  const std::pair<const char*, const char*> unitItems[] = {{"EnglishUnits", "&English Units (kips, ft, in)"},
                                                           {"SIUnits", "&S.I. Units (kN, m, mm)"}};
  for (int tag = 1; tag <= 2; ++tag) {
    QAction* item = AddAction(units, unitItems[tag - 1].first, QLatin1String(unitItems[tag - 1].second),
                              [this, tag] { UnitsClick(tag); });
    item->setCheckable(true);
    item->setData(tag);
    FUnitsGroup->addAction(item);
  }
  connect(units, &QMenu::aboutToShow, this, [this] {
    for (QAction* item : FUnitsGroup->actions()) item->setChecked(item->data().toInt() == FProject->IUNIT);
  });
  // Clicking toggles this check mark by itself. UpdateOptionsMenu then resets it from ITZPRINT at
  // every opening, so the mark shows the project's value rather than the last click.
  AddAction(options, "PrintExtratz1", QStringLiteral("Print t-z Curves at Additional Depths "), [this] {
    OpenDialog(DialogKind::TZPrintDepths);
  })->setCheckable(true);
  AddAction(options, "CompText", QStringLiteral("Control &Options"),
            [this] { OpenDialog(DialogKind::ControlOptions); });
  options->addSeparator();
  // The triggered handler is empty because the work goes through toggled, which passes the new
  // state to SetOffshoreMode.
  QAction* offshore = AddAction(options, "OffshoreMethods", QStringLiteral("Offshore Methods"), [] {});
  offshore->setCheckable(true);
  connect(offshore, &QAction::toggled, this, &TMainForm::SetOffshoreMode);
  connect(options, &QMenu::aboutToShow, this, &TMainForm::UpdateOptionsMenu);

  QMenu* computation = bar->addMenu(QStringLiteral("&Computation"));
  AddAction(computation, "CompRun", QStringLiteral("&Run Analysis"), [this] { CompRunClick(); });
  AddAction(computation, "CheckData", QStringLiteral("Check Data"), [this] { CheckData(false); });
  AddAction(computation, "CompInput", QStringLiteral("Edit &Input Text"), [this] { CompInputClick(); });
  AddAction(computation, "CompKernel", QStringLiteral("Edit &Processor-Run Notes"), [this] { CompKernelClick(); });
  AddAction(computation, "CompOutput", QStringLiteral("Edit &Output Text"), [this] { CompOutputClick(); });
  AddAction(computation, "ViewSoilLayerCoordinates1", QStringLiteral("&View Soil Layer Coordinates"),
            [this] { OpenDialog(DialogKind::SoilPileProfile); });
  AddAction(computation, "EditGRLWeapDataFile1", QStringLiteral("Edit GRLWeap Data File"),
            [this] { EditGRLWeapDataFile1Click(); });
  connect(computation, &QMenu::aboutToShow, this, &TMainForm::UpdateComputationMenu);

  QMenu* graphics = bar->addMenu(QStringLiteral("&Graphics"));
  // FGraphActions ends up with the ten graph items in table order, then Export as its last entry.
  // UpdateGraphicsMenu relies on this layout: index i for the graph flags and back() for Export.
  for (int index = 0; index < static_cast<int>(std::size(kGraphItems)); ++index) {
    const GraphItem& item = kGraphItems[index];
    FGraphActions.push_back(
        AddAction(graphics, item.objectName, QLatin1String(item.text), [this, index] { ShowResultGraph(index); }));
  }
  FGraphActions.push_back(
      AddAction(graphics, "ExporExcel", QStringLiteral("Export Plots to Excel"), [this] { ExporExcelClick(); }));
  connect(graphics, &QMenu::aboutToShow, this, &TMainForm::UpdateGraphicsMenu);

  FWindowMenu = bar->addMenu(QStringLiteral("&Window"));
  connect(FWindowMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowMenu);
  // Filled once now, so the menu already holds Cascade and Arrange Icons before it is first
  // opened.
  UpdateWindowMenu();

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  AddAction(help, "HelpContents", QStringLiteral("&Contents"), [this] { HelpContentsClick(); });
  AddAction(help, "UserManual1", QStringLiteral("User's Manual"), [this] { UserManual1Click(); });
  AddAction(help, "TechnicalManual1", QStringLiteral("Technical Manual"), [this] { TechnicalManual1Click(); });
  AddAction(help, "HelpAbout", QStringLiteral("&About..."), [this] { HelpAboutClick(); });
  AddAction(help, "CheckforUpdates1", QStringLiteral("Check for Updates"), [this] { CheckforUpdates1Click(); });

  // Opening any menu first lets the active dialog's edits reach the project.
  for (QMenu* menu : {FFileMenu, options, computation, graphics, FWindowMenu, help}) {
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::CommitActiveDialog);
  }
}

// The tool bar repeats menu commands but has no aboutToShow moment for refreshing. Its result
// buttons are collected so CheckSpeedButtons can set their state, both here and after a run.
void TMainForm::CreateToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Tool bar"));
  bar->setObjectName(QStringLiteral("ToolBar1"));
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  struct Button {
    const char* objectName;
    const char* hint;
    ToolIcon icon;
    std::function<void()> command;
    bool separatorBefore;
  };
  // New, Open, Save and Run first let the active dialog's edits reach the project, as a menu does.
  auto committed = [this](std::function<void()> command) {
    return [this, command = std::move(command)] {
      CommitActiveDialog();
      command();
    };
  };
  // The graph buttons use kGraphItems indices: 3 for Total Capacity, 5 for Combined Plot, 7 for
  // the internally generated t-z curves and 6 for Axial Load vs Settlement.
  const Button buttons[] = {
      {"SpeedButton2", "New File", ToolIcon::NewFile, committed([this] { FileNewClick(); }), false},
      {"SpeedButton1", "Open File", ToolIcon::OpenFile, committed([this] { FileOpenClick(); }), false},
      {"SpeedButton3", "Save File", ToolIcon::SaveFile, committed([this] { FileSaveClick(); }), false},
      {"SpeedButton11", "Title", ToolIcon::Title, [this] { OpenDialog(DialogKind::Title); }, true},
      {"SpeedButton12", "Computational Method", ToolIcon::Method, [this] { OpenDialog(DialogKind::ComputationMethod); },
       false},
      {"SpeedButton13", "Pile Material", ToolIcon::Material, [this] { OpenDialog(DialogKind::PileMaterial); }, false},
      {"SpeedButton14", "Circular Section", ToolIcon::CircularSection,
       [this] { OpenDialog(DialogKind::CircularSection); }, false},
      {"SpeedButton15", "Non-Circular", ToolIcon::NoncircularSection,
       [this] { OpenDialog(DialogKind::NoncircularSection); }, false},
      {"SpeedButton7", "Soil layer Data", ToolIcon::SoilLayers, [this] { OpenDialog(DialogKind::SoilLayers); }, false},
      {"SpeedButton4", "Run Data File", ToolIcon::Run, committed([this] { CompRunClick(); }), true},
      // Starts the editor even when the report is missing, unlike its menu item.
      {"SpeedButton5", "View Output", ToolIcon::Output, [this] { CompOutputClick(); }, false},
      {"SpeedButton6", "View Soil Profile", ToolIcon::SoilProfile, [this] { OpenDialog(DialogKind::SoilPileProfile); },
       false},
      {"SpeedButton16", "Total Capacity", ToolIcon::TotalCapacity, [this] { ShowResultGraph(3); }, true},
      {"SpeedButton8", "Combined Plot", ToolIcon::CombinedPlot, [this] { ShowResultGraph(5); }, false},
      {"SpeedButton9", "t-z Curves", ToolIcon::TZCurves, [this] { ShowResultGraph(7); }, false},
      {"SpeedButton10", "Load vs. Settlement", ToolIcon::LoadSettlement, [this] { ShowResultGraph(6); }, false},
  };
  for (const Button& button : buttons) {
    if (button.separatorBefore) bar->addSeparator();
    const QString hint = QLatin1String(button.hint);
    QAction* action = bar->addAction(MakeToolIcon(button.icon), hint);
    action->setObjectName(QLatin1String(button.objectName));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    connect(action, &QAction::triggered, this, button.command);
  }
  // findChild searches recursively, so it reaches these actions even though the tool bar owns
  // them. The names must match the table above, and the order fixes FResultButtons' order.
  for (const char* name : {"SpeedButton16", "SpeedButton8", "SpeedButton9", "SpeedButton10"}) {
    FResultButtons.push_back(findChild<QAction*>(QLatin1String(name)));
  }
  CheckSpeedButtons();
}

// Shows the first count slots and hides the rest. For example, with two recent files, slots 0 and
// 1 become visible with texts made relative to the current folder, and the separator shows.
void TMainForm::UpdateFileMenu() {
  const QString currentFolder = QDir::currentPath();
  const int count = FRecentFiles.Count();
  for (int i = 0; i < TRecentFiles::kMaxFiles; ++i) {
    FRecentActions[static_cast<std::size_t>(i)]->setVisible(i < count);
    if (i < count) FRecentActions[static_cast<std::size_t>(i)]->setText(FRecentFiles.MenuText(i, currentFolder));
  }
  FRecentSeparator->setVisible(count > 0);
  // The report needs the results of a run: the plot data file and the engine report.
  const QString& dataFile = FProject->DATAFILE;
  // The report is enabled only while results are loaded and both the .vt7p plot data and the .vt7o
  // engine report sit beside the data file.
  findChild<QAction*>(QStringLiteral("FileReport"))
      ->setEnabled(FResultsLoaded && QFileInfo::exists(WithExtension(dataFile, QStringLiteral(".vt7p"))) &&
                   QFileInfo::exists(WithExtension(dataFile, QStringLiteral(".vt7o"))));
}

void TMainForm::UpdateOptionsMenu() {
  UpdateSectionCommands();
  findChild<QAction*>(QStringLiteral("PrintExtratz1"))->setChecked(FProject->ITZPRINT == 1);
  QAction* offshore = findChild<QAction*>(QStringLiteral("OffshoreMethods"));
  // Blocks toggled while the check is synced from IOFFSH. Without it, merely opening the menu
  // could call SetOffshoreMode.
  const QSignalBlocker quiet(offshore);
  offshore->setChecked(FProject->IOFFSH == 1);
}

// Each edit command is enabled only when its file exists beside the data file. The input, run
// notes, output and GRLWeap data files use the data file name, .vt7r, .vt7o and .gwi.
void TMainForm::UpdateComputationMenu() {
  const QString& dataFile = FProject->DATAFILE;
  const std::pair<const char*, QString> items[] = {
      {"CompInput", dataFile},
      {"CompKernel", WithExtension(dataFile, QStringLiteral(".vt7r"))},
      {"CompOutput", WithExtension(dataFile, QStringLiteral(".vt7o"))},
      {"EditGRLWeapDataFile1", WithExtension(dataFile, QStringLiteral(".gwi"))},
  };
  for (const auto& [name, file] : items) findChild<QAction*>(QLatin1String(name))->setEnabled(QFileInfo::exists(file));
}

void TMainForm::UpdateGraphicsMenu() {
  // Ten flags, one per kGraphItems entry, matching the first ten actions. Export, the last action,
  // has its own rule: results loaded and a .vt7p file present.
  const std::array<bool, 10> enabled = ResultGraphsEnabled(*FProject, FResultsLoaded);
  for (std::size_t i = 0; i < enabled.size(); ++i) FGraphActions[i]->setEnabled(enabled[i]);
  FGraphActions.back()->setEnabled(FResultsLoaded &&
                                   QFileInfo::exists(WithExtension(FProject->DATAFILE, QStringLiteral(".vt7p"))));
}

// Rebuilt from scratch at every opening, so each item's captured window pointer comes from the
// current subWindowList. QMenu::clear deletes the old actions the menu owns.
void TMainForm::UpdateWindowMenu() {
  FWindowMenu->clear();
  AddAction(FWindowMenu, "WindowCascade", QStringLiteral("&Cascade"), [this] { FMdiArea->cascadeSubWindows(); });
  AddAction(FWindowMenu, "WindowArrange", QStringLiteral("&Arrange Icons"), [this] { ArrangeIcons(); });
  const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList();
  if (windows.isEmpty()) return;
  FWindowMenu->addSeparator();
  constexpr int kMaxWindowItems = 50;
  for (int i = 0; i < windows.size() && i < kMaxWindowItems; ++i) {
    QMdiSubWindow* window = windows[i];
    // Only windows 1 to 9 get a keyboard mnemonic. For example, i = 9 gives "10 Title" with no
    // accelerator. At most 50 windows are listed.
    const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
    QAction* item = AddAction(FWindowMenu, "", number + QLatin1Char(' ') + window->windowTitle(),
                              [this, window] { BringToFront(window); });
    item->setCheckable(true);
    item->setChecked(window == FMdiArea->activeSubWindow());
  }
}

// Lines the minimised child windows up along the bottom of the frame.
void TMainForm::ArrangeIcons() {
  // Places minimised windows left to right along the viewport's bottom edge, skipping the others.
  // For example, two minimised 160-pixel windows land at x = 0 and x = 160. The row does not wrap.
  int x = 0;
  for (QMdiSubWindow* window : FMdiArea->subWindowList()) {
    if (!window->isMinimized()) continue;
    window->move(x, FMdiArea->viewport()->height() - window->height());
    x += window->width();
  }
}

// Choosing the current unit does nothing. Otherwise the active dialog is committed first, so its
// pending edits are converted along with the rest. After SetUnits, every open dialog and table
// editor is refreshed to show the converted values.
void TMainForm::UnitsClick(int units) {
  if (units == FProject->IUNIT) return;
  CommitActiveDialog();
  FProject->SetUnits(units);
  FProject.Changed(ProjectPart::Values);
  for (auto& [kind, window] : FDialogs) RefreshDialog(kind);
  RefreshTableEditors();
}

// The index follows kGraphItems' order, which must match the order of FGraphs.All().
void TMainForm::ShowResultGraph(int index) { ShowGraph(*FGraphs.All()[static_cast<std::size_t>(index)]); }

void TMainForm::ExporExcelClick() { ShowExportDialog(this, FGraphs, *this); }

// Committing first makes the modal report dialog read the project with the active dialog's latest
// edits.
void TMainForm::FileReportClick() {
  CommitActiveDialog();
  TDlgReport dialog(*FProject, FGraphs, this);
  dialog.exec();
}

}  // namespace velto::frontend
