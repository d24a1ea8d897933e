#pragma once

#include "Project.h"
#include "ProjectHost.h"

#include <QStringList>
#include <memory>

namespace velto::frontend {

// The main window as the data dialogs see it, holding one project and recording what the
// dialogs asked of it.
class TestHost : public TProjectHost {
 public:
  TProject& Document() override { return project; }
  bool OffshoreMode() const override { return offshoreMode; }
  void OpenDialog(DialogKind) override {}
  void ShowGraph(TGraphPlot&) override { ++graphsShown; }
  void OpenInTextEditor(const QString& fileName) override { editedFiles << fileName; }
  QString WordProcessor() const override { return wordProcessor; }
  void SetWordProcessor(const QString& command) override { wordProcessor = command; }
  QString UpdatePage() const override { return updatePage; }
  void SetUpdatePage(const QString& address) override { updatePage = address; }
  void EditTable(TGridTable& table) override { editedTables.push_back(&table); }

  TProject project;
  bool offshoreMode = false;
  QString wordProcessor = QStringLiteral("xdg-open");
  QString updatePage;
  int graphsShown = 0;
  QStringList editedFiles;
  std::vector<TGridTable*> editedTables;
};

}  // namespace velto::frontend
