// Run Analysis: saves and checks the project, runs the engine library once on it, tells the user
// how the run ended, and reads the results.

#include "Main.h"

#include "MessageBox.h"
#include "ProjectCheck.h"
#include "RunChecks.h"
#include "WordRead.h"
#include "dynlib.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <clocale>
#include <cstdint>
#include <string>

namespace velto::frontend {

namespace {

// Numbers cross to the engine with "." whatever the user's settings; the user's numeric locale,
// the current folder and the cursor come back however the run ends.
class TRunSurroundings {
 public:
  explicit TRunSurroundings(const QString& runFolder)
      : FNumericLocale(std::setlocale(LC_NUMERIC, nullptr)), FFolder(QDir::currentPath()) {
    std::setlocale(LC_NUMERIC, "C");
    QDir::setCurrent(runFolder);
  }
  ~TRunSurroundings() {
    std::setlocale(LC_NUMERIC, FNumericLocale.c_str());
    QDir::setCurrent(FFolder);
  }
  TRunSurroundings(const TRunSurroundings&) = delete;
  TRunSurroundings& operator=(const TRunSurroundings&) = delete;

 private:
  std::string FNumericLocale;
  QString FFolder;
};

class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

using EngineEntry = int32_t (*)(int32_t);

}  // namespace

void TMainForm::CompRunClick() {
  FSaveSucceeded = true;
  try {
    SaveProject();
  } catch (const EInOutError& error) {
    ShowMessage(this, MessageKind::Warning, RunText::kSaveFailed + QLatin1Char('\r') + error.Message());
  }
  if (!FSaveSucceeded || FProject->DATAFILE == kNewProjectName) return;
  if (!CheckData(true)) return;
  const QStringList problems = RunDataProblems(*FProject);
  for (const QString& problem : problems) ShowMessage(this, MessageKind::Warning, problem);
  if (!problems.isEmpty()) return;
  if (FEngineLoaded) {
    ShowMessage(this, MessageKind::Information, RunText::kReinitialize);
    return;
  }

  const QString dataFile = QFileInfo(FProject->DATAFILE).absoluteFilePath();
  if (const QString problem = RunFileNamesProblem(dataFile); !problem.isEmpty()) {
    ShowMessage(this, MessageKind::Warning, RunText::kCannotStart + QLatin1Char('\r') + problem);
    return;
  }
  // The engine reads names.dat from its current folder. A folder of this run's own keeps two
  // runs, of this program or another one, from reading each other's file list.
  QTemporaryDir runFolder(QDir(QDir::tempPath()).filePath(QStringLiteral("velto-run-XXXXXX")));
  if (!runFolder.isValid()) {
    ShowMessage(this, MessageKind::Warning,
                RunText::kCannotStart + QLatin1Char('\r') +
                    RunText::kNoRunFolder.arg(QDir::tempPath(), runFolder.errorString()));
    return;
  }
  TRunSurroundings surroundings(runFolder.path());
  try {
    WriteNamesFile(runFolder.path(), dataFile);
  } catch (const EInOutError& error) {
    // Without its file list the engine would ask for the names on the console.
    ShowMessage(this, MessageKind::Warning, RunText::kNamesFailed + QLatin1Char('\r') + error.Message());
    return;
  }
  RunEngine(dataFile);
  CheckSpeedButtons();
}

bool TMainForm::CheckData(bool beforeRun) {
  const TProjectFindings findings = CheckProject(*FProject);
  const QString separator = QStringLiteral("\r\r");
  if (!findings.Errors.isEmpty()) {
    QString text = RunText::kCheckErrors + separator + findings.Errors.join(separator);
    if (!findings.Warnings.isEmpty())
      text += separator + RunText::kCheckWarnings + separator + findings.Warnings.join(separator);
    ShowMessage(this, MessageKind::Warning, text);
    return false;
  }
  if (!findings.Warnings.isEmpty()) {
    const QString text = RunText::kCheckWarnings + separator + findings.Warnings.join(separator);
    if (beforeRun) return AskQuestion(this, text, QuestionButtons::RunAnywayCancel) == MessageAnswer::Yes;
    ShowMessage(this, MessageKind::Warning, text);
    return true;
  }
  if (!beforeRun) ShowMessage(this, MessageKind::Information, RunText::kCheckClean);
  return true;
}

// Loads the engine, calls it once and unloads it; shows how the run ended and reads the results.
void TMainForm::RunEngine(const QString& dataFile) {
  TDynamicLibrary library;
  library.SetLibraryName(FEngineLibraryFile);
  EngineEntry entry = nullptr;
  QString reason;
  try {
    library.Open();
    entry = reinterpret_cast<EngineEntry>(library.GetProc(kEngineEntry));
    if (entry == nullptr) reason = RunText::kNoEntry.arg(QLatin1String(kEngineEntry));
  } catch (const EDLLError& error) {
    reason = library.LoadError().isEmpty() ? QString::fromLocal8Bit(error.what()) : library.LoadError();
  }
  // The loader begins its reason with the file name, which the message gives on its own line.
  reason.remove(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(FEngineLibraryFile) +
                                   QStringLiteral(":\\s*")));
  if (entry == nullptr) {
    ShowMessage(this, MessageKind::Information,
                RunText::kInitializeFailed + QLatin1Char('\r') + FEngineLibraryFile + QLatin1Char('\r') + reason);
    return;
  }

  FEngineLoaded = true;
  int status = 0;
  {
    TBusyCursor busy;
    statusBar()->showMessage(RunText::kRunning + dataFile);
    statusBar()->repaint();
    status = entry(kEngineRequest);
  }
  library.Close();
  FEngineLoaded = false;
  statusBar()->showMessage(RunStatusText(status) + dataFile);

  CloseAllDialogs();
  const QString message = RunOutcomeMessage(status, WithExtension(dataFile, QStringLiteral(".vt7o")));
  ShowMessage(this, status == 0 ? MessageKind::Information : MessageKind::Warning, message);
  // A stopped run leaves no results worth showing: the engine has replaced the plot data file.
  FResultsLoaded = false;
  if (status == 0) LoadResults();
  if (FResultsLoaded) {
    try {
      FProject->WriteWaveEquationFile();
    } catch (const EInOutError& error) {
      ShowMessage(this, MessageKind::Warning, error.Message());
    }
  }
}

}  // namespace velto::frontend
