#include "dynlib.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace velto::frontend {

TDynamicLibrary::~TDynamicLibrary() { Close(); }

void TDynamicLibrary::SetLibraryName(const QString& name) {
  Close();
  FLibraryName = name;
}

void TDynamicLibrary::Open() {
  if (IsOpen()) return;
  FHandle = dlopen(QFile::encodeName(FLibraryName).constData(), RTLD_NOW | RTLD_LOCAL);
  FLoadError.clear();
  if (FHandle != nullptr) return;
  const char* reason = dlerror();
  if (reason != nullptr) FLoadError = QString::fromLocal8Bit(reason);
  // The loader names a missing file in its message; when the library itself is there, the
  // missing file is a library it depends on.
  if (!QFileInfo::exists(FLibraryName)) return;
  if (reason != nullptr && QString::fromLocal8Bit(reason).contains(QLatin1String("No such file")))
    throw EFileNotFoundError();
  throw EInitError();
}

bool TDynamicLibrary::Close() {
  if (IsOpen()) {
    dlclose(FHandle);
    FHandle = nullptr;
  }
  return false;
}

void* TDynamicLibrary::GetProc(const char* entryName) const {
  if (!IsOpen()) throw EDLLNotOpenError();
  dlerror();
  return dlsym(FHandle, entryName);
}

}  // namespace velto::frontend
