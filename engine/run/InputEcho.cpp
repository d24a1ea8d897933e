// The input echo of the report: the project data as the run reads them.

#include "run/Engine.h"
#include "run/FortranFormat.h"

namespace velto::engine {

using fmt::X;

void Engine::writeInputEcho() {
    for (const char* line : {"", "", "", "1"}) report.line(line);
    report.line(X(10) + std::string(21, '*'));
    report.line(X(10) + "* INPUT INFORMATION *");
    report.line(X(10) + std::string(21, '*'));

    for (const char* line : {"", "", ""}) report.line(line);
    report.line(X(10) + fmt::A(S.TITLE, 70));
    report.line("");
    report.line(X(10) + "DESIGNER   : " + fmt::A(S.DESIGNER, 60));
    report.line("");
    report.line(X(10) + "JOB NUMBER : " + fmt::A(S.JOBNUMBER, 60));
}

} // namespace velto::engine
