#include "Main.h"

#include "ChildWindows.h"
#include "DataDialog.h"
#include "HelpWindow.h"
#include "MainText.h"
#include "MessageBox.h"
#include "RunChecks.h"
#include "TableForm.h"
#include "TableGrid.h"
#include "TableModel.h"
#include "ToolIcons.h"

#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStatusBar>

namespace velto::frontend {

TMainForm::TMainForm(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), FProgramFolder(programFolder) {
  FEngineLibraryFile = EngineLibraryPath(programFolder);
  // The program's icon from the desktop's icon theme when it is installed there.
  setWindowIcon(QIcon::fromTheme(QStringLiteral("velto"), MakeToolIcon(ToolIcon::SoilProfile)));
  setAcceptDrops(true);
  FMdiArea = new QMdiArea(this);
  FMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(FMdiArea);
  connect(FMdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::SubWindowActivated);
  CreateMenus();
  CreateToolBar();
  connect(&FProject, &TProject::PartChanged, this, &TMainForm::ProjectChanged);
  connect(&FProject, &TProject::ModifiedChanged, this, &QWidget::setWindowModified);
  connect(&FProject, &TProject::Replaced, this, &TMainForm::UpdateCaption);
  statusBar()->showMessage(MainText::kReady);
  // Until the settings give the last size and position: 80 % of the screen, in its middle.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    resize(available.size() * 0.8);
    move(available.center() - rect().center());
  }
}

TMainForm::~TMainForm() {
  // The child windows refer to the project; they go before it.
  disconnect(FMdiArea, nullptr, this, nullptr);
  for (QMdiSubWindow* window : FMdiArea->subWindowList()) delete window;
}

namespace {

// The frame of a child window too large for the workspace: its content scrolls inside it, and
// closing the frame closes the content (which may refuse, keeping both open).
class TScrollFrame : public QScrollArea {
 public:
  explicit TScrollFrame(QWidget* content) {
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    setFocusProxy(content);
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (widget() != nullptr && !widget()->close()) {
      event->ignore();
      return;
    }
    event->accept();
  }
};

}  // namespace

QWidget* TMainForm::ContentOf(const QMdiSubWindow* window) {
  if (window == nullptr) return nullptr;
  if (auto* frame = dynamic_cast<TScrollFrame*>(window->widget())) return frame->widget();
  return window->widget();
}

TDataDialog* TMainForm::DialogOf(QMdiSubWindow* window) const { return qobject_cast<TDataDialog*>(ContentOf(window)); }

// A data dialog writes its values back when another child window becomes active, and the newly
// active one shows the project's present values. The frame losing the focus to a message box
// or another program changes nothing.
void TMainForm::SubWindowActivated(QMdiSubWindow* window) {
  if (window == nullptr || window == FLastActive) return;
  const QPointer<QMdiSubWindow> entering(window);
  if (TDataDialog* left = DialogOf(FLastActive)) left->WriteProject();
  FLastActive = entering;
  if (TDataDialog* entered = DialogOf(entering)) entered->ReadProject();
}

bool TMainForm::BringToFront(QMdiSubWindow* window) {
  if (window == nullptr) return false;
  window->showNormal();
  FMdiArea->setActiveSubWindow(window);
  return true;
}

QMdiSubWindow* TMainForm::AddChildWindow(QWidget* child) {
  if (child == nullptr) {
    ShowMessage(this, MessageKind::Information, MainText::kNotAvailable);
    return nullptr;
  }
  child->setAttribute(Qt::WA_DeleteOnClose);
  // A child larger than the workspace scrolls inside a frame that fits it, so that its buttons
  // can be reached on a small screen.
  const QSize room = FMdiArea->viewport()->size() - QSize(16, 40);
  const QSize wanted = child->sizeHint().expandedTo(child->minimumSizeHint());
  QWidget* shown = child;
  if (wanted.width() > room.width() || wanted.height() > room.height()) {
    auto* frame = new TScrollFrame(child);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(wanted.boundedTo(room));
    shown = frame;
  }
  QMdiSubWindow* window = FMdiArea->addSubWindow(shown);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowIcon(windowIcon());
  window->show();
  // A scrolling child takes as much of the workspace as its content and its scroll bars ask for.
  if (shown != child) {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window->resize((wanted + QSize(bar, bar) + window->size() - shown->size()).boundedTo(FMdiArea->viewport()->size()));
  }
  KeepInsideWorkspace(*window);
  FMdiArea->setActiveSubWindow(window);
  return window;
}

// A child window opens where the workspace shows it whole, no larger than the workspace where its
// contents allow (else with its top left corner shown), instead of running past the right or bottom
// edge behind scroll bars.
void TMainForm::KeepInsideWorkspace(QMdiSubWindow& window) const {
  window.resize(window.size().boundedTo(FMdiArea->viewport()->size()));
  const QSize room = FMdiArea->viewport()->size() - window.size();
  window.move(std::clamp(window.x(), 0, std::max(0, room.width())),
              std::clamp(window.y(), 0, std::max(0, room.height())));
}

void TMainForm::OpenDialog(DialogKind kind) {
  if (BringToFront(FDialogs[kind])) return;
  TDataDialog* dialog = CreateDataDialog(kind, *this);
  if (dialog != nullptr) dialog->ReadProject();
  FDialogs[kind] = AddChildWindow(dialog);
}

void TMainForm::CloseDialog(DialogKind kind) {
  // Destroyed without writing back: its values reached the project when it was last left. It may
  // be the window that is just being activated, so it goes once that is over.
  QMdiSubWindow* window = FDialogs[kind];
  if (window == nullptr) return;
  FDialogs[kind] = nullptr;
  if (window == FLastActive) FLastActive = nullptr;
  window->hide();
  window->deleteLater();
}

void TMainForm::RefreshDialog(DialogKind kind) {
  if (TDataDialog* dialog = DialogOf(FDialogs[kind])) dialog->ReadProject();
}

void TMainForm::ShowGraph(TGraphPlot& graph) {
  if (BringToFront(FGraphWindows[&graph])) return;
  QMdiSubWindow* window = AddChildWindow(CreatePlotWindow(graph, *this));
  FGraphWindows[&graph] = window;
  // A graph opens at three quarters of the workspace, leaving the other windows in reach.
  if (window != nullptr) {
    window->resize((FMdiArea->viewport()->size() * 0.75).expandedTo(window->minimumSizeHint()));
    KeepInsideWorkspace(*window);
  }
}

void TMainForm::EditTable(TGridTable& table) {
  if (BringToFront(FTableEditors[&table])) return;
  FTableEditors[&table] = AddChildWindow(CreateTableForm(table, *this));
}

void TMainForm::RefreshTableEditors() {
  for (const auto& [table, window] : FTableEditors) {
    if (window == nullptr) continue;
    if (auto* form = qobject_cast<TTableForm*>(ContentOf(window))) {
      form->Grid->Model().Refresh();
      form->Grid->FitColumns();
      form->UpdateButtons();
    }
  }
}

void TMainForm::CommitActiveDialog() {
  if (TDataDialog* dialog = DialogOf(FLastActive)) dialog->WriteProject();
}

void TMainForm::CloseAllDialogs() {
  // A section dialog already put away by the pile-material dialog does not write back again.
  const QList<QMdiSubWindow*> windows = FMdiArea->subWindowList();
  std::vector<QPointer<QMdiSubWindow>> guarded(windows.begin(), windows.end());
  for (const QPointer<QMdiSubWindow>& entry : guarded) {
    QMdiSubWindow* window = entry.data();
    if (window != nullptr && !window->isHidden()) window->close();
  }
}

void TMainForm::UpdateSectionCommands() {
  const bool circular = FProject->ICIRCULAR;
  for (const char* name : {"PileProperties1", "SpeedButton14"})
    findChild<QAction*>(QLatin1String(name))->setEnabled(circular);
  for (const char* name : {"SoilParameters1", "SpeedButton15"})
    findChild<QAction*>(QLatin1String(name))->setEnabled(!circular);
  CloseDialog(circular ? DialogKind::NoncircularSection : DialogKind::CircularSection);
}

void TMainForm::VisibleOffshoreColumns() {
  FProject->Tables().VisibleOffshoreColumns(FProject->IOFFSH, FProject->ITZMETH);
  RefreshDialog(DialogKind::SoilLayers);
  RefreshTableEditors();
}

void TMainForm::ProjectChanged(ProjectPart part) {
  if (part == ProjectPart::Pile) UpdateSectionCommands();
  if (part == ProjectPart::LoadTransfer) RefreshTableEditors();
}

void TMainForm::CheckSpeedButtons() {
  const bool enabled = FResultsLoaded && QFileInfo::exists(WithExtension(FProject->DATAFILE, QStringLiteral(".vt7p")));
  for (QAction* button : FResultButtons) button->setEnabled(enabled);
}

bool TMainForm::IsModified() const { return FProject.IsModified(); }

void TMainForm::SetModified(bool modified) { FProject.SetModified(modified); }

void TMainForm::closeEvent(QCloseEvent* event) {
  CommitActiveDialog();
  if (!CanCloseProject()) {
    event->ignore();
    return;
  }
  UpdateRegistry();
  CloseAllDialogs();
  if (FHelpWindow) FHelpWindow->close();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  if (!CanCloseProject()) return;
  const QString fileName = urls.front().toLocalFile();
  QDir::setCurrent(QFileInfo(fileName).absolutePath());
  OpenByName(fileName);
  UpdateSectionCommands();
}

}  // namespace velto::frontend
