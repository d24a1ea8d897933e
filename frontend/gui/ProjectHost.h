#pragma once

#include "Project.h"

#include <QString>

namespace velto::frontend {

class TGraphPlot;
class TGridTable;

// The data dialogs and windows of the desktop program, as the main window opens them.
enum class DialogKind {
  Title,
  ComputationMethod,
  PileMaterial,
  CircularSection,
  NoncircularSection,
  SoilLayers,
  CptData,
  TZPrintDepths,
  ControlOptions,
  SoilPileProfile,
};

// What the child windows need of the main window. The project data are replaced by File New
// and File Open, so a child asks for them each time instead of keeping a reference; changes to the
// project reach the windows that show it through the project's signals.
class TProjectHost {
 public:
  virtual ~TProjectHost() = default;

  virtual TProject& Document() = 0;
  TProgramData& Project() { return Document().Data(); }
  // Offshore Methods of the Options menu: the offshore methods and soil columns are offered.
  virtual bool OffshoreMode() const = 0;
  // Opens the dialog or window of that kind, or brings it to the front when it is open.
  virtual void OpenDialog(DialogKind kind) = 0;
  // Shows a graph in a plot window of its own (the CPT graph, for instance).
  virtual void ShowGraph(TGraphPlot& graph) = 0;
  // Opens a text file in the user's text editor.
  virtual void OpenInTextEditor(const QString& fileName) = 0;
  // Text editor command, as kept in the settings.
  virtual QString WordProcessor() const = 0;
  virtual void SetWordProcessor(const QString& command) = 0;
  // Address of the server that Help > Check for Updates asks, as kept in the settings.
  virtual QString UpdatePage() const = 0;
  virtual void SetUpdatePage(const QString& address) = 0;
  // Opens the editor window of one of the project's tables (the t-z depths, the area table).
  virtual void EditTable(TGridTable& table) = 0;
};

}  // namespace velto::frontend
