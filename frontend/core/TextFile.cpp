#include "TextFile.h"

#include "WordRead.h"

#include <QSaveFile>

namespace velto::frontend {

void WriteTextFile(const QString& fileName, const QString& text) {
  QSaveFile file(fileName);
  const QByteArray bytes = text.toUtf8();
  // Unbuffered, so that a write refused by a full disk fails here: an error that arises only
  // while a buffer is flushed at commit would go unseen and an empty file would replace the old.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw EInOutError(QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
  }
}

}  // namespace velto::frontend
