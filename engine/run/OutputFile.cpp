/*
 * Holds one C file handle. open first closes any earlier file and creates the new one in binary
 * mode, so each line ends in a bare newline.
 */
#include "run/OutputFile.h"

namespace velto::engine {

bool OutputFile::open(const std::filesystem::path& path) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    return file_ != nullptr;
}

void OutputFile::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

void OutputFile::line(std::string_view text) {
    if (file_ == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
}

} // namespace velto::engine
