#pragma once

#include <QString>
#include <QStringList>

#include "velto/IVELTO.h"

namespace velto::frontend {

class TProgramData;

// Messages of a run, shared by the main window and its tests.
namespace RunText {
inline const QString kSaveFailed = QStringLiteral("An error occured during saving");
inline const QString kNamesFailed = QStringLiteral("An error occured while writing file names");
inline const QString kReinitialize = QStringLiteral("Attempt to reinitialize DLL");
inline const QString kInitializeFailed = QStringLiteral("Attempt to initialize DLL failed");
inline const QString kCompleted =
    QStringLiteral("Computations are completed. Please, check output file for results or error messages.");
inline const QString kStopped = QStringLiteral("The computation did not proceed:");
inline const QString kInputError = QStringLiteral("The engine found an error in the input files:");
inline const QString kSeeReport = QStringLiteral("Please check the output file ");
inline const QString kRunning = QStringLiteral("Running the analysis of ");
inline const QString kCannotStart = QStringLiteral("The analysis could not be started:");
inline const QString kCheckErrors = QStringLiteral("The project cannot be run as it stands:");
inline const QString kCheckWarnings = QStringLiteral("Some values are outside their usual range:");
inline const QString kCheckClean = QStringLiteral("Check Data found no problem in the project.");
inline const QString kNoRunFolder = QStringLiteral("no folder for the run could be made in %1: %2");
inline const QString kNoEntry = QStringLiteral("The library has no entry %1.");
// A file name of the run too long for the engine: the file's role, its name, its length and the
// longest the engine takes.
inline const QString kNameTooLong = QStringLiteral(
    "The name of the %1 %2 is %3 bytes long; the engine takes file names of at most %4 bytes.\r"
    "Save the project in a folder with a shorter path, or under a shorter name.");
inline const char* const kFileRoles[] = {"project file", "report", "plot data file", "CPT data file"};

// The checks before a run.
inline const QString kTaperTooLarge = QStringLiteral(
    "Taper angle is large since it generates a negative diameter at tip of pile.\r"
    "Taper angle should be smaller than %1 degrees.\rPlease check input data (Pile Material Window)");
inline const QString kModulusNotPositive = QStringLiteral(
    "Modulus of Elasticity should be greater than zero.\rPlease check input data (Pile Material Window)");
inline const QString kNoRemoldedStrength = QStringLiteral(
    "Remolded Shear Strength for layer %1 should be greater than zero \r"
    "while using %2 Method.\rPlease check input data (Soils/Clay Window)");
inline const QString kTipFactorNotPositive = QStringLiteral(
    "Reduction/Resistance Factor on End Bearing for layer %1 should be greater than zero.\r"
    "Please check input data (Soils Window)");

// The status bar's notes of how a run ended, followed by the project file's name.
inline const QString kStatusCompleted = QStringLiteral("Run completed: ");
inline const QString kStatusStopped = QStringLiteral("Run stopped by a check, see the report: ");
inline const QString kStatusInputError = QStringLiteral("Run ended with an input error, see the report: ");
// What stands in for the reason when the report gives none.
inline const QString kNoStopReason = QStringLiteral("the report does not say why");
inline const QString kReportUnreadable = QStringLiteral("the report %1 could not be written or read");
}  // namespace RunText

// Entry of the engine library and the request code it expects.
inline constexpr const char* kEngineEntry = VELTO_ENTRY_NAME;
inline constexpr int kEngineRequest = VELTO_REQUEST_CODE;
inline const QString kNamesFileName = QStringLiteral("names.dat");

// The warnings that stop a run before the engine is called: a taper that gives a negative tip
// diameter with FHWA, a modulus of elasticity that is not positive, and for the first soil layer
// with a problem, a missing remolded shear strength of clay for the offshore clay methods or an
// end-bearing reduction factor that is not positive. Empty when the project may be run.
QStringList RunDataProblems(const TProgramData& project);

// Writes names.dat into `folder`: the version, three banner lines and the project's four file
// names, as the bytes the system names them by. Returns the file written; raises EInOutError
// naming the file and the system's reason.
QString WriteNamesFile(const QString& folder, const QString& dataFile);

// The engine keeps a file name in 255 bytes. Why one of the four files of a run on `dataFile`
// has a longer name, naming the file; empty when every name fits.
QString RunFileNamesProblem(const QString& dataFile);

// The engine library beside the program, or in the library folder of an installed program.
// Returns the first that exists, otherwise the one beside the program.
QString EngineLibraryPath(const QString& programFolder);

// The status bar's note of how a run ended (followed by the project file's name).
QString RunStatusText(int status);

// What the user is told after the engine returned `status`: the completion message for 0, the
// stop reason from the report for 1, the engine's input-error line from the report for 2.
QString RunOutcomeMessage(int status, const QString& reportFile);

}  // namespace velto::frontend
