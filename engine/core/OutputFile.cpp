#include "core/OutputFile.h"

namespace velto::engine {

bool OutputFile::open(const std::filesystem::path& path) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  writeFailed_ = false;
  // The file's own buffer would only copy the blocks once more.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  pending_.reserve(blockSize);
  return true;
}

bool OutputFile::close() {
  if (file_ == nullptr) return true;
  writePending();
  if (std::fclose(file_) != 0) writeFailed_ = true;
  file_ = nullptr;
  return !writeFailed_;
}

void OutputFile::line(std::string_view text) {
  if (file_ == nullptr) return;
  if (pending_.size() + text.size() + 1 > blockSize) writePending();
  pending_.append(text);
  pending_ += '\n';
}

void OutputFile::writePending() {
  if (std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size()) writeFailed_ = true;
  pending_.clear();
}

}  // namespace velto::engine
