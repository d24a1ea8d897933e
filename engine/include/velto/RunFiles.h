#pragma once
// What one run of the engine is given: its file names and banner lines, and optionally the texts
// of its input files.

#include <optional>
#include <string>

namespace velto {

// The file names and the banner lines of one run, as names.dat gives them to the library's entry.
struct RunNames {
  std::string version;      // program version of the report's banner (12 characters are shown)
  std::string bannerText1;  // the two banner text lines of the report
  std::string bannerText2;
  int bannerNumber = 0;    // run serial number of the banner
  std::string dataFile;    // analysis data file (.vt7d)
  std::string reportFile;  // engine report (.vt7o), written
  std::string plotFile;    // plot data file (.vt7p), written
  std::string cptFile;     // CPT data file (.cpt)
};

// What one run is given: its names and, instead of files, the texts of its input.
struct RunFiles : RunNames {
  // When set, the text of the data file or of the CPT data file, read instead of the file named
  // above; the name then only labels messages and may be empty.
  std::optional<std::string> dataText;
  std::optional<std::string> cptText;
  // False: the run writes neither the report nor the plot data file, whose names may then be
  // empty; with both texts given it touches no file at all.
  bool writeFiles = true;
};

}  // namespace velto
