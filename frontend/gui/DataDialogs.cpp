#include "ChildWindows.h"

namespace velto::frontend {

TDataDialog* CreateDataDialog(DialogKind, TProjectHost&) { return nullptr; }

}  // namespace velto::frontend
