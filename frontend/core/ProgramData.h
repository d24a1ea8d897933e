#pragma once

#include "MethodChoice.h"
#include "ProjectTables.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace velto::frontend {

// Layouts of analysis data files that a project can be read from.
enum FileVersion : int { CurrentLayout = 1, PreviousLayout = 2, OldestLayout = 3, AnyFileLayout = 4 };

inline const QString kNewProjectName = QStringLiteral("NewVELTO.vt7d");

// The project: title lines, unit system, pile, methods and options (the fields carry the names
// of the analysis data file), its tables, and the capacity curve of the load-transfer method
// after a run. Lengths, areas and stresses are in the project's unit system.
class TProgramData {
 public:
  // A new project with the defaults: English units, one sand layer, API RP 2A.
  TProgramData();
  TProgramData(const TProgramData&) = delete;
  TProgramData& operator=(const TProgramData&) = delete;

  // Reads an analysis data file in the given layout (and the CPT data file beside it). Raises
  // EInOutError whose message begins with the file name; nothing is kept of a failed read.
  // Notices that the user should see about a successful read are appended to `notices`.
  // With `offshoreMode` (the program's Offshore Methods setting) the project's IOFFSH is 1, so
  // an offshore file keeps its offshore load-transfer method and is saved with its switch on.
  static std::unique_ptr<TProgramData> CreateFromFile(const QString& fileName, int version,
                                                      QStringList* notices = nullptr, bool offshoreMode = false);
  // Writes DATAFILE and its CPT data file; raises EInOutError naming the file that failed.
  void SaveToFile();
  // The texts of the analysis data file and the CPT data file as SaveToFile writes them, after
  // the same preparation of the values (defaults for a zero increment and print step, no user
  // values unless the load-transfer method is user-specified); for a run in memory. Raises
  // EInOutError for a soil layer of no known type.
  struct FileTexts {
    QString data;
    QString cpt;
  };
  FileTexts PrepareFileTexts();
  // Writes DATAFILE with ".gwi" from the result fields; raises EInOutError.
  void WriteWaveEquationFile();
  // The text of that file, whose name it puts in GWIFILE; raises EInOutError.
  QString WaveEquationText();
  // Switches the unit system (clamped to 1 .. 2) and converts every stored value.
  void SetUnits(int units);

  bool IsModified() const;
  void SetModified(bool modified);

  ProjectTables& Tables() const { return *FTables; }

  QString DATAFILE = kNewProjectName;
  QString GWIFILE;
  QString CPTFILE;
  QString TITLE = QStringLiteral("New Pile");
  QString DESIGNER;
  QString JOBNUMBER;

  int IUNIT = 1;
  int NPRINT = 1;
  double DZ = 1.0;
  int ITZPRINT = 0;

  bool ICIRCULAR = true;
  bool ICLOSED = false;
  int IPILE = 1;
  double PERIM = 0;
  double TIPAREA = 0;
  double OD = 0;
  double ID = 0;
  double EMOD = 0;
  double TL = 0;
  double PSL = 0;
  double ESL = 0;
  double EID = 0;
  double ZFL = 0;
  double TAPER = 0;
  int IPLUG = 0;
  int ISECT = 0;
  double AREA = 0;

  int ITZMETH = methodCode(DEFAULT_METHOD);
  MethodSwitches METHOD = DefaultMethodSwitches();
  int IOFFSH = 0;
  int IREDUCE = 0;
  int ILOAD = 0;
  double TENSFAC = 1.0;
  int IDRAINED = 0;
  int ICRIT = 0;
  double CRITDEPTH = 0;
  double DSOIL = 0;

  QString CPTSOURCE;
  int NCPTLINES = 0;
  int NCPTHEADER = 0;
  int NCPTCOLUMNS = 0;
  int NCPT = 0;

  // Capacity curve of the load-transfer method, RES...[1..NRES]; index 0 unused.
  static constexpr int kMaxResults = 500;
  int NRES = 0;
  std::array<double, kMaxResults + 1> RESDEPTH{};
  std::array<double, kMaxResults + 1> RESSKIN{};
  std::array<double, kMaxResults + 1> RESTIP{};

 private:
  void ResetTables();
  std::unique_ptr<ProjectTables> FTables;
  bool FModified = false;
};

// Opens a project the way the engine computes its file, for runs from the command line and from
// scripts: a project of the present layout keeps its own offshore switch and offshore
// load-transfer method (whatever the desktop program's setting), so that saving it writes the
// file it was read from. Raises EInOutError.
std::unique_ptr<TProgramData> OpenProjectAsRun(const QString& projectFile);

// The layout a project file is read in, by its extension: ".vt7d" current, ".vt6d" previous,
// any other name the oldest (as the all-files choice of the open dialog reads it).
int LayoutOfFileName(const QString& fileName);

// The offshore switch a project file of the current layout was saved with (the sixth value of
// its seventh line); false for older layouts, which have none, and for a file that cannot be read.
bool FileOffshoreSwitch(const QString& fileName);

// DATAFILE with another extension (".cpt", ".vt7p", ".gwi", ...).
QString WithExtension(const QString& fileName, const QString& extension);

}  // namespace velto::frontend
