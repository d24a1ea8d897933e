#pragma once
// A text file that the engine writes line by line (the report and the plot data file).

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace velto::engine {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { close(); }

  // Creates or replaces the file; false when it cannot be created.
  bool open(const std::filesystem::path& path);
  // Writes the lines still held and closes the file; false when any write of the file failed
  // (a full disk, a lost device), so that a cut-off file is never taken for a finished one.
  bool close();
  bool isOpen() const { return file_ != nullptr; }
  // Writes one line and its line end (nothing when the file is not open).
  void line(std::string_view text);

 private:
  // Lines are gathered and written in blocks of this size: one system write per block instead of
  // a library call per line.
  static constexpr size_t blockSize = 64 * 1024;

  void writePending();

  std::FILE* file_ = nullptr;
  bool writeFailed_ = false;
  std::string pending_;  // lines not yet written; its storage is kept from one run to the next
};

}  // namespace velto::engine
