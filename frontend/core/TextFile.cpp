#include "TextFile.h"

#include "WordRead.h"

#include <QSaveFile>

namespace velto::frontend {

void WriteTextFile(const QString& fileName, const QString& text) {
  QSaveFile file(fileName);
  const QByteArray bytes = text.toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw EInOutError(QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
  }
}

}  // namespace velto::frontend
