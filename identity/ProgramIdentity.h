#pragma once
// Who the program is: the product's name and version, its maker and the names of its parts, as
// the windows, the command line, the report, the settings, names.dat, the Python module and the
// package show them. The build reads the version and the maker from this file (project version,
// package, manual pages, desktop entry), so a new release changes this file only.

namespace velto::identity {

inline constexpr const char* kProductName = "VELTO";
inline constexpr const char* kVersion = "2015.7.8";
// The name with its release year, as titles, file types and the report's banner show it.
inline constexpr const char* kTitle = "VELTO 2015";
inline constexpr const char* kMaker = "Torvek";
// The application title of the desktop program, in its own spelling: the caption of its message
// boxes.
inline constexpr const char* kApplicationTitle = "Velto 2015";
// What the program does, in one line (the banner of the desktop program's reports).
inline constexpr const char* kPurpose = "Axial capacity and load-settlement analysis of a driven pile";

// The parts: the engine library the desktop program loads, and the command-line program.
inline constexpr const char* kEngineLibrary = "VELTO2015_DLL.so";
inline constexpr const char* kCommand = "velto";

}  // namespace velto::identity
