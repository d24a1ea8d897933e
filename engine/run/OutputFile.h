#pragma once
// A text file that the engine writes line by line (the report and the plot data file).

#include <cstdio>
#include <filesystem>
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
    void close();
    bool isOpen() const { return file_ != nullptr; }
    // Writes one line and its line end (nothing when the file is not open).
    void line(std::string_view text);

private:
    std::FILE* file_ = nullptr;
};

} // namespace velto::engine
