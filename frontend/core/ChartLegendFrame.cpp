#include "ChartLegendFrame.h"

#include <QByteArray>
#include <QFile>
#include <memory>
#include <unzip.h>
#include <zip.h>

namespace velto::frontend {
namespace {

// Shape properties of a legend: white fill, black outline. They stand last in the legend
// element, as the chart schema orders them after the position and overlay settings.
constexpr char kLegendFrame[] =
    "<c:spPr><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
    "<a:ln><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></c:spPr></c:legend>";

bool IsChartPart(const QByteArray& name) { return name.startsWith("xl/charts/chart") && name.endsWith(".xml"); }

struct UnzipCloser {
  void operator()(void* archive) const { unzClose(archive); }
};
struct ZipCloser {
  void operator()(void* archive) const { zipClose(archive, nullptr); }
};

// The current entry of an open archive, read whole.
bool ReadEntry(unzFile archive, qulonglong size, QByteArray& data) {
  if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
  data.resize(static_cast<qsizetype>(size));
  const int read = size == 0 ? 0 : unzReadCurrentFile(archive, data.data(), static_cast<unsigned>(size));
  const bool whole = unzCloseCurrentFile(archive) == UNZ_OK && read == static_cast<int>(size);
  return whole;
}

bool WriteEntry(zipFile archive, const char* name, const unz_file_info64& info, const QByteArray& data) {
  zip_fileinfo entry{};
  entry.dosDate = info.dosDate;
  if (zipOpenNewFileInZip64(archive, name, &entry, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                            data.size() > 0xffffffffLL ? 1 : 0) != ZIP_OK) {
    return false;
  }
  const bool written =
      data.isEmpty() || zipWriteInFileInZip(archive, data.constData(), static_cast<unsigned>(data.size())) == ZIP_OK;
  return zipCloseFileInZip(archive) == ZIP_OK && written;
}

}  // namespace

bool CopyWithFramedChartLegends(const QString& source, const QString& target, QString* reason) {
  auto fail = [&](const QString& why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  std::unique_ptr<void, UnzipCloser> in(unzOpen64(QFile::encodeName(source).constData()));
  if (!in) return fail(QStringLiteral("the written workbook could not be reopened"));
  std::unique_ptr<void, ZipCloser> out(zipOpen64(QFile::encodeName(target).constData(), APPEND_STATUS_CREATE));
  if (!out) return fail(QStringLiteral("the file could not be created"));
  int status = unzGoToFirstFile(in.get());
  for (; status == UNZ_OK; status = unzGoToNextFile(in.get())) {
    unz_file_info64 info{};
    char name[512];
    if (unzGetCurrentFileInfo64(in.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
      return fail(QStringLiteral("the written workbook could not be read"));
    }
    QByteArray data;
    if (!ReadEntry(in.get(), info.uncompressed_size, data))
      return fail(QStringLiteral("the written workbook could not be read"));
    if (IsChartPart(QByteArray(name))) data.replace("</c:legend>", kLegendFrame);
    if (!WriteEntry(out.get(), name, info, data))
      return fail(QStringLiteral("the file could not be written completely"));
  }
  if (status != UNZ_END_OF_LIST_OF_FILE) return fail(QStringLiteral("the written workbook could not be read"));
  if (zipClose(out.release(), nullptr) != ZIP_OK)
    return fail(QStringLiteral("the file could not be written completely"));
  return true;
}

}  // namespace velto::frontend
