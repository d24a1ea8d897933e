#include "Project.h"

namespace velto::frontend {

TProject::TProject(QObject* parent) : QObject(parent), FData(std::make_unique<TProgramData>()) {}

TProject::~TProject() = default;

void TProject::Replace(std::unique_ptr<TProgramData> data) {
  FData = std::move(data);
  emit Replaced();
  SetModified(FData->IsModified());
}

void TProject::Changed(ProjectPart part) {
  if (part == ProjectPart::LoadTransfer) FData->Tables().VisibleOffshoreColumns(FData->IOFFSH, FData->ITZMETH);
  SetModified(true);
  emit PartChanged(part);
}

void TProject::SetModified(bool modified) {
  FData->SetModified(modified);
  if (modified == FModifiedShown) return;
  FModifiedShown = modified;
  emit ModifiedChanged(modified);
}

}  // namespace velto::frontend
