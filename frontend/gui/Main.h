#pragma once

#include "ProgramData.h"
#include "ProjectHost.h"
#include "RecentFiles.h"
#include "ResultGraphs.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace velto::frontend {

class TDataDialog;
class THelpWindow;

// The main window of the desktop program: a frame whose menus and tool bar hold every command and
// inside which the data dialogs, table editors and graph windows open as child windows. It holds
// the one project, the result graphs of its last run, and the user's settings.
class TMainForm : public QMainWindow, public TProjectHost {
  Q_OBJECT

 public:
  // `programFolder` is where the engine library and the documents are looked up.
  explicit TMainForm(const QString& programFolder, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Reads the settings and opens the project named by `argument` (".vt7d" is added to a name
  // without an extension), or starts a new project when there is none.
  void Start(const QString& argument);

  // The child windows' view of the main window.
  TProject& Document() override { return FProject; }
  // The open project's offshore switch.
  bool OffshoreMode() const override { return FProject->IOFFSH == 1; }
  void OpenDialog(DialogKind kind) override;
  void ShowGraph(TGraphPlot& graph) override;
  void OpenInTextEditor(const QString& fileName) override;
  QString WordProcessor() const override { return FWordProcessor; }
  void SetWordProcessor(const QString& command) override { FWordProcessor = command; }
  QString UpdatePage() const override { return FUpdatePage; }
  void SetUpdatePage(const QString& address) override { FUpdatePage = address.trimmed(); }
  // Enables the circular or noncircular section commands and closes the dialog of the other
  // section type, after the pile's section type changed.
  void UpdateSectionCommands();
  void EditTable(TGridTable& table) override;

  // File commands. FileSaveClick returns whether the project was written.
  void FileNewClick();
  void FileOpenClick();
  bool FileSaveClick();
  void FileSaveAsClick();
  // File > Calculation Report (PDF): the report of the run project.
  void FileReportClick();
  // True when the project may be discarded, after asking whether to save a modified one.
  bool CanCloseProject();
  // Replaces the project by the file's content and reads its results; false when the file could
  // not be read (the previous project stays).
  bool OpenFileName(const QString& fileName, int version);
  // Opens a ".vt7d" or ".vt6d" file by its name; other names are not opened.
  bool OpenByName(const QString& fileName);

  // Saves, checks and runs the project with the engine, then reads its results.
  void CompRunClick();
  // The plausibility check of the whole project. Before a run, errors stop it and warnings are
  // offered with "Run anyway" and "Cancel"; true when the run may go on. On its own (Computation >
  // Check Data) it lists what it found, or says that it found nothing.
  bool CheckData(bool beforeRun);

  void CommitActiveDialog();
  void CloseAllDialogs();
  void CheckSpeedButtons();
  bool IsModified() const;
  void SetModified(bool modified);
  void UpdateRegistry();
  void UpdatePrevFile(const QString& fileName);
  // Options > Offshore Methods: sets the open project's offshore switch (marking it modified when
  // it changes) and keeps the choice in the settings as the switch of the next new project.
  void SetOffshoreMode(bool on);
  // The offshore switch that File > New gives a project.
  bool OffshoreDefault() const { return FOffshoreDefault; }

  bool ResultsLoaded() const { return FResultsLoaded; }
  const TRecentFiles& RecentFiles() const { return FRecentFiles; }
  TResultGraphs& ResultGraphs() { return FGraphs; }
  // The window a child window of the workspace shows: a dialog, table editor, graph or viewer
  // (the frame of a child too large for the workspace scrolls it).
  static QWidget* ContentOf(const QMdiSubWindow* window);
  QMdiArea* MdiArea() const { return FMdiArea; }
  // The engine library a run loads (found beside the program at construction).
  const QString& EngineLibraryFile() const { return FEngineLibraryFile; }
  void SetEngineLibraryFile(const QString& fileName) { FEngineLibraryFile = fileName; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // MainMenus.cpp
  void CreateMenus();
  void CreateToolBar();
  QAction* AddAction(QMenu* menu, const char* objectName, const QString& text, std::function<void()> handler);
  void UpdateFileMenu();
  void UpdateComputationMenu();
  void UpdateGraphicsMenu();
  void UpdateWindowMenu();
  void UpdateOptionsMenu();
  void ArrangeIcons();
  void UnitsClick(int units);
  void ShowResultGraph(int index);
  void ExporExcelClick();

  // MainFiles.cpp
  void ReadSettings();
  void NewProject();
  bool SaveProject();
  void LoadResults();
  void UpdateCaption();
  void OpenRecentFile(int index);

  // MainRun.cpp
  void RunEngine(const QString& dataFile);

  // MainHelp.cpp
  void CompInputClick();
  void CompKernelClick();
  void CompOutputClick();
  void EditGRLWeapDataFile1Click();
  void ShowDocument(const QString& fileName);
  // Shows a text file in the program's read-only report viewer; returns why it cannot, or an
  // empty text.
  QString ShowInReportViewer(const QString& fileName);
  void HelpContentsClick();
  void UserManual1Click();
  void TechnicalManual1Click();
  void HelpAboutClick();
  void CheckforUpdates1Click();

  // Main.cpp
  QMdiSubWindow* AddChildWindow(QWidget* child);
  void KeepInsideWorkspace(QMdiSubWindow& window) const;
  // Shows an open child window in front; false when there is none.
  bool BringToFront(QMdiSubWindow* window);
  void SubWindowActivated(QMdiSubWindow* window);
  TDataDialog* DialogOf(QMdiSubWindow* window) const;
  void CloseDialog(DialogKind kind);
  // Shows the present columns, units and rows of the tables in the open table editors.
  void RefreshTableEditors();
  // Runs the activation of the dialog of that kind again when it is open, so it shows the
  // project's present values.
  void RefreshDialog(DialogKind kind);
  // Shows or hides the offshore and user-specified soil columns for the project's offshore switch
  // and load-transfer method, and rebuilds the open soil editors.
  void VisibleOffshoreColumns();
  // Redraws what depends on the part of the project that changed.
  void ProjectChanged(ProjectPart part);

  QString FProgramFolder;
  TProject FProject;
  TResultGraphs FGraphs;
  TRecentFiles FRecentFiles;
  QString FWordProcessor;
  QString FEngineLibraryFile;
  QString FUpdatePage;  // address of the update server, from the settings
  bool FResultsLoaded = false;
  bool FSaveSucceeded = true;
  bool FOffshoreDefault = false;
  bool FEngineLoaded = false;

  QMdiArea* FMdiArea = nullptr;
  QPointer<QMdiSubWindow> FLastActive;
  std::map<DialogKind, QPointer<QMdiSubWindow>> FDialogs;
  std::map<const TGraphPlot*, QPointer<QMdiSubWindow>> FGraphWindows;
  std::map<const TGridTable*, QPointer<QMdiSubWindow>> FTableEditors;
  std::map<QString, QPointer<QMdiSubWindow>> FReportViewers;
  QPointer<THelpWindow> FHelpWindow;
  QMenu* FFileMenu = nullptr;
  QMenu* FWindowMenu = nullptr;
  QActionGroup* FUnitsGroup = nullptr;
  std::vector<QAction*> FRecentActions;
  QAction* FRecentSeparator = nullptr;
  std::vector<QAction*> FGraphActions;   // the ten graphs, then the export
  std::vector<QAction*> FResultButtons;  // the four result tool buttons
};

}  // namespace velto::frontend
