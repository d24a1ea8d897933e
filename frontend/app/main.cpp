// VELTO7: the desktop program. Opens the project named on the command line, if any.

#include "Main.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VELTO"));
  QApplication::setOrganizationName(QStringLiteral("Torvek"));
  QApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));

  velto::frontend::TMainForm window(QApplication::applicationDirPath());
  const QStringList arguments = QApplication::arguments();
  window.Start(arguments.size() > 1 ? arguments.at(1) : QString());
  window.show();
  return QApplication::exec();
}
