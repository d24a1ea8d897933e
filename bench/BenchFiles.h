#pragma once
// Input files shared by the benchmarks.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "velto/Analysis.h"

namespace velto::bench {

namespace fs = std::filesystem;

// The largest profile the engine accepts: 500 increments of 0.2 ft and 30 layers of alternating
// sand and clay, 3.33 ft each (three t-z curves per layer fill the 90 curves the load transfer
// holds, so a 40-layer profile stops with status 1), and a 90 ft pile (451 penetration nodes).
inline fs::path writeLargestProfile(const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path path = folder / "largest.vt7d";
  std::ofstream data(path, std::ios::binary);
  data << "Largest profile\r\nbench\r\nbench\r\n1 1 60 0 \r\n0 0 24 23 29000000 90 0\r\n0 0\r\n"
          "0 0.2 1 0 4 0 0\r\n1 1 1 1 0 0 0 0 0 \r\n100 0\r\n";
  auto layerTop = [](int layer) { return layer * 100.0 / 30.0; };
  for (int layer = 0; layer < 30; ++layer) {
    const bool sand = layer % 2 == 0;
    for (int point = 0; point < 2; ++point) {
      const double depth = layerTop(layer + point);
      data << depth << (sand ? " 1 0.8 60 32 20 \r\n" : " 2 0.0 50 0.0 0.0 \r\n");
      data << (sand ? "1700 100000 0.0 20 0.0 0.0 0 0 0 1 1 0 \r\n" : "0 0 1500 700 1.5 25 0 0 0 1 1 0 \r\n");
    }
  }
  data << "0\r\n0 1\r\n0 0\r\n2 0\r\n0 0\r\n90 0\r\n0 0\r\n";
  std::ofstream(fs::path(path).replace_extension(".cpt"), std::ios::binary) << " 1 0\r\n";
  return path;
}

// Folder of the runs: VELTO_BENCH_DIR when set (a memory file system such as /dev/shm leaves the
// disk's write-back out of the timing), else the temporary folder.
inline fs::path benchFolder() {
  const char* folder = std::getenv("VELTO_BENCH_DIR");
  return folder != nullptr ? fs::path(folder) : fs::temp_directory_path();
}

// Prepares a run folder with the project and its CPT data file and returns the run's file names.
inline RunFiles runFilesFor(const fs::path& project, const fs::path& folder) {
  fs::create_directories(folder);
  fs::copy_file(project, folder / "bench.vt7d", fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(project).replace_extension(".cpt"), folder / "bench.cpt",
                fs::copy_options::overwrite_existing);
  RunFiles files;
  files.version = "bench";
  files.dataFile = (folder / "bench.vt7d").string();
  files.reportFile = (folder / "bench.vt7o").string();
  files.plotFile = (folder / "bench.vt7p").string();
  files.cptFile = (folder / "bench.cpt").string();
  return files;
}

}  // namespace velto::bench
