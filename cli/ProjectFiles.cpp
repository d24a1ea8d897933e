#include "ProjectFiles.h"

#include <QFile>
#include <QList>

#include "ProgramData.h"
#include "WordRead.h"

namespace velto::cli {
namespace {

// The project file's own offshore switch: the sixth value of its seventh line.
bool fileOffshoreSwitch(const QString& projectFile) {
    QFile file(projectFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    for (int line = 1; line < 7 && !file.atEnd(); ++line) file.readLine();
    const QList<QByteArray> values = file.readLine().simplified().split(' ');
    return values.size() > 5 && values[5] == "1";
}

} // namespace

QString fileNameOf(std::string_view argument) {
    return QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
}

std::unique_ptr<frontend::TProgramData> openRunProject(const QString& projectFile) {
    const int layout = frontend::LayoutOfFileName(projectFile);
    return frontend::TProgramData::CreateFromFile(projectFile, layout, nullptr,
                                                  layout == frontend::CurrentLayout && fileOffshoreSwitch(projectFile));
}

} // namespace velto::cli
