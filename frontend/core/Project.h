#pragma once

#include "ProgramData.h"

#include <QObject>
#include <memory>

namespace velto::frontend {

// What of the project an edit changed, so that each window redraws only what depends on it.
enum class ProjectPart {
  Pile,          // pile type and shape: which section dialog applies
  Methods,       // capacity methods and their options (the taper angle applies only with FHWA)
  LoadTransfer,  // load-transfer method or offshore switch: which soil columns are shown
  Soil,          // soil layers and their properties
  Values,        // any other field: title, options, CPT data
};

// The project the desktop program edits. It owns the project data, which File New and File Open
// replace, and says when the project changes: windows listen instead of being told by the dialog
// that made the change. Access the data through it like a pointer (project->TL).
class TProject : public QObject {
  Q_OBJECT

 public:
  explicit TProject(QObject* parent = nullptr);
  ~TProject() override;

  TProgramData& Data() const { return *FData; }
  TProgramData* operator->() const { return FData.get(); }
  TProgramData& operator*() const { return *FData; }

  // Puts `data` in place of the project (a new project, one read from a file).
  void Replace(std::unique_ptr<TProgramData> data);
  // An edit changed `part`: the project is marked modified and the listeners are told. A new
  // load-transfer method or offshore switch first shows or hides the soil columns it uses.
  void Changed(ProjectPart part);

  bool IsModified() const { return FData->IsModified(); }
  void SetModified(bool modified);

 signals:
  void PartChanged(velto::frontend::ProjectPart part);
  // The modified mark came or went (saving and opening clear it).
  void ModifiedChanged(bool modified);
  void Replaced();

 private:
  std::unique_ptr<TProgramData> FData;
  bool FModifiedShown = false;
};

}  // namespace velto::frontend
