#pragma once
// Reads back a written .xlsx workbook for tests: its parts through the unzip command, the sheet
// names in order, and the cells of a sheet with shared strings resolved.

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace velto::frontend::test {

// One part of the zip archive (an XML file), or empty when it is missing.
inline QString XlsxPart(const QString& workbook, const QString& part) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, part});
  if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) return {};
  return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Every text between the opening and closing tags of `element` (local name), in document order.
inline QStringList XmlTexts(const QString& xml, const QString& element) {
  QStringList texts;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
      texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  return texts;
}

// The value of attribute `attribute` of every `element`, in document order.
inline QStringList XmlAttributes(const QString& xml, const QString& element, const QString& attribute) {
  QStringList values;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
      values << reader.attributes().value(attribute).toString();
    }
  }
  return values;
}

struct XlsxContents {
  explicit XlsxContents(const QString& fileName) : file(fileName) {
    sharedStrings = XmlTexts(XlsxPart(file, QStringLiteral("xl/sharedStrings.xml")), QStringLiteral("si"));
    sheetNames = XmlAttributes(XlsxPart(file, QStringLiteral("xl/workbook.xml")), QStringLiteral("sheet"),
                               QStringLiteral("name"));
  }

  // Cells of worksheet part `part` ("xl/worksheets/sheet1.xml") by reference ("B3"): shared
  // strings resolved, numbers as written in the file. `types` gets each cell's type attribute
  // ("s" for a text, empty for a number).
  QMap<QString, QString> Cells(const QString& part, QMap<QString, QString>* types = nullptr) const {
    QMap<QString, QString> cells;
    QXmlStreamReader reader(XlsxPart(file, part));
    QString reference;
    QString type;
    while (!reader.atEnd()) {
      reader.readNext();
      if (!reader.isStartElement()) continue;
      if (reader.name() == QLatin1String("c")) {
        reference = reader.attributes().value(QStringLiteral("r")).toString();
        type = reader.attributes().value(QStringLiteral("t")).toString();
        if (types != nullptr) (*types)[reference] = type;
      } else if (reader.name() == QLatin1String("v")) {
        const QString value = reader.readElementText();
        cells[reference] = type == QLatin1String("s") ? sharedStrings.value(value.toInt()) : value;
      }
    }
    return cells;
  }

  QString file;
  QStringList sharedStrings;
  QStringList sheetNames;
};

}  // namespace velto::frontend::test
