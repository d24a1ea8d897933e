// VELTO7: the desktop program. Opens the project named on the command line, if any.

#include "Main.h"
#include "ProgramIdentity.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The application's title, shown on message boxes. It is not made the display name, which the
  // desktop would add to the window caption.
  QApplication::setApplicationName(QLatin1String(velto::identity::kApplicationTitle));
  QApplication::setOrganizationName(QLatin1String(velto::identity::kMaker));
  QApplication::setApplicationVersion(QLatin1String(velto::identity::kVersion));

  velto::frontend::TMainForm window(QApplication::applicationDirPath());
  const QStringList arguments = QApplication::arguments();
  window.Start(arguments.size() > 1 ? arguments.at(1) : QString());
  window.show();
  return QApplication::exec();
}
