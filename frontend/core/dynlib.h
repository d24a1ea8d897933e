#pragma once

#include <QString>
#include <stdexcept>

namespace velto::frontend {

// Every failure to load a shared library; catch this to handle them all.
class EDLLError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The library was found but could not be loaded and initialised.
class EInitError : public EDLLError {
 public:
  EInitError() : EDLLError("Library failed to properly initialize") {}
};
// The library needs another library file that is missing.
class EFileNotFoundError : public EDLLError {
 public:
  EFileNotFoundError() : EDLLError("Library could not be located") {}
};
// An entry point was asked of a library that is not loaded.
class EDLLNotOpenError : public EDLLError {
 public:
  EDLLNotOpenError() : EDLLError("Library is not open") {}
};

// One shared library loaded at run time by file name, with its entry points looked up by name.
class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  ~TDynamicLibrary();
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  const QString& LibraryName() const { return FLibraryName; }
  // Unloads a loaded library, then remembers the new name.
  void SetLibraryName(const QString& name);
  // Loads the library unless it is loaded. A file that does not exist leaves it not loaded; a
  // missing library it depends on raises EFileNotFoundError, any other loading failure EInitError.
  void Open();
  bool Close();
  bool IsOpen() const { return FHandle != nullptr; }
  void* Handle() const { return FHandle; }
  // The loader's own words about the last failed Open; empty after a successful one.
  const QString& LoadError() const { return FLoadError; }
  // Address of the exported entry, or null when the library has none; EDLLNotOpenError when
  // the library is not loaded.
  void* GetProc(const char* entryName) const;

 private:
  QString FLibraryName;
  void* FHandle = nullptr;
  QString FLoadError;
};

}  // namespace velto::frontend
