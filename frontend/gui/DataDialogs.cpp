#include "ChildWindows.h"

#include "CPTOptions.h"
#include "Options.h"
#include "PileSide.h"
#include "SoilLayers.h"
#include "compmeth.h"
#include "cpilepro.h"
#include "nPilePro.h"
#include "pilemat.h"

namespace velto::frontend {

TDataDialog* CreateDataDialog(DialogKind kind, TProjectHost& host) {
  switch (kind) {
    case DialogKind::Title: return new TdlgTitle(host);
    case DialogKind::ComputationMethod: return new TfrmWaterDepth(host);
    case DialogKind::PileMaterial: return new TfrmMaterial(host);
    case DialogKind::CircularSection: return new TfrmShaftpeneta(host);
    case DialogKind::NoncircularSection: return new TfrmNCsection(host);
    case DialogKind::TZPrintDepths: return new TDlgTZPrint(host);
    case DialogKind::ControlOptions: return new TDlgOptions(host);
    case DialogKind::SoilLayers: return new TDlgSoilLayers(host);
    case DialogKind::CptData: return new TDlgInputMotion(host);
    case DialogKind::SoilPileProfile: return new TDlgSideView(host);
    default: return nullptr;
  }
}

}  // namespace velto::frontend
