// velto_render_icon: draws the scalable application icon into the PNG sizes of the icon theme.
// usage: velto_render_icon ICON.svg OUTPUT_DIR SIZE... ; writes OUTPUT_DIR/SIZExSIZE/apps/velto.png,
// the folders of the hicolor icon theme

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: velto_render_icon ICON.svg OUTPUT_DIR SIZE...\n", stderr);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "velto_render_icon: %s is not a readable SVG drawing\n", argv[1]);
    return 2;
  }
  const QDir outputFolder(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
    if (!isNumber || size < 1) {
      std::fprintf(stderr, "velto_render_icon: icon size \"%s\" is not a positive whole number\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString sizeFolder = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = outputFolder.filePath(sizeFolder + QStringLiteral("/velto.png"));
    if (!outputFolder.mkpath(sizeFolder) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "velto_render_icon: cannot write %s\n", qPrintable(file));
      return 2;
    }
  }
  return 0;
}
