#include "CoreTestSupport.h"
#include "WordRead.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::frontend;
using namespace velto::frontend::test;

namespace {

struct ProjectFolder : ::testing::Test {
  QTemporaryDir folder;
  QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

  // The message of a failed load, or "(loaded)".
  QString LoadError(const QString& fileName, int version = CurrentLayout) {
    try {
      TProgramData::CreateFromFile(fileName, version);
    } catch (const EInOutError& error) {
      return error.Message();
    }
    return QStringLiteral("(loaded)");
  }
};

QStringList Lines(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

const char* const kNewProjectFile =
    "New Pile\r\n"
    "\r\n"
    "\r\n"
    "1 1 2 0 \r\n"
    "0 0 0 0 0 0 0\r\n"
    "0 0\r\n"
    "0 1 1 0 4 0 0\r\n"
    "0 0 0 1 0 0 0 0 0 \r\n"
    "0 0\r\n"
    "0.0 1 0 0 0 0 \r\n"
    "0 0 0.0 0 0.0 0.0 0 0 0 1 1 0 \r\n"
    "0 1 0 0 0 0 \r\n"
    "0 0 0.0 0 0.0 0.0 0 0 0 1 1 0 \r\n"
    "0\r\n"
    "0 1\r\n"
    "0 0\r\n"
    "2 0\r\n"
    "0 0\r\n"
    "0 0\r\n"
    "0 0\r\n";

}  // namespace

TEST_F(ProjectFolder, NewProjectIsWrittenInTheCurrentLayout) {
  TProgramData p;
  p.DATAFILE = Path("new.vt7d");
  p.SaveToFile();
  EXPECT_EQ(FileBytes(p.DATAFILE), QByteArray(kNewProjectFile));
  EXPECT_EQ(p.CPTFILE, Path("new.cpt"));
  EXPECT_EQ(FileBytes(p.CPTFILE), QByteArray(" 1 0\r\n"));
}

TEST_F(ProjectFolder, FullProjectRecords) {
  auto p = SandClaySiltProject(Path("full.vt7d"));
  p->SaveToFile();
  const QStringList lines = Lines(FileBytes(p->DATAFILE));
  const QStringList expected = {"Test pile A, pier 3",
                                "R. Engineer",
                                "J-2026-7",
                                "1 2 6 1 ",
                                "0 0 24 23.25 29000000 60 5",
                                "3 22",
                                "2 0.5 1 0 5 0 1",
                                "1 0 0 1 1 0 0 0 0 ",
                                "75 0",
                                "0.0 1 0.8 115 32 20 ",
                                "1500 100000 0.0 14 0.0 0.0 200 500 40000 0.9 0.85 0 ",
                                "20 1 0.9 116 33 25 ",
                                "1500 100000 0.0 22 0.0 0.0 201 700 50000 0.9 0.85 0 ",
                                "20 2 0.0 120 0.0 0.0 ",
                                "1501 100001 1000 600 1.5 20 30 800 9000 0.9 0.85 2 ",
                                "50.25 2 0.0 122 0.0 0.0 ",
                                "1501 100001 1800.5 900 1.5 20 30 800 9000 0.9 0.85 2 ",
                                "50.25 3 0.5 110 28 0.0 ",
                                "1502 100002 300 10 0.0 0.0 0.0 0.0 0.0 0.9 0.85 0 ",
                                "75 3 0.5 110 28 0.0 ",
                                "1502 100002 450 15 0.0 0.0 0.0 0.0 0.0 0.9 0.85 0 ",
                                "1",
                                "2",
                                "10 ",
                                "20.5 ",
                                "0 1",
                                "1 2",
                                "3 2",
                                "0 36.9",
                                "30 40.2",
                                "65 40.2",
                                "2 35.5"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(FileBytes(p->CPTFILE), QByteArray(" 1 2\r\n  1.25E+01  2.46E+02\r\n  2.00E+01  3.00E+02\r\n"));
}

TEST_F(ProjectFolder, SavedProjectReadsBackFieldForFieldInBothUnitSystems) {
  for (int units : {1, 2}) {
    SCOPED_TRACE(units == 1 ? "English" : "S.I.");
    const QString fileName = Path(units == 1 ? "english.vt7d" : "si.vt7d");
    auto original = SandClaySiltProject(fileName);
    original->SetUnits(units);
    original->SaveToFile();
    const QByteArray firstSave = FileBytes(fileName);
    const QByteArray firstCpt = FileBytes(original->CPTFILE);

    auto reread = TProgramData::CreateFromFile(fileName, CurrentLayout);
    ExpectSameProject(*original, *reread);
    EXPECT_EQ(reread->DATAFILE, fileName);
    EXPECT_FALSE(reread->IsModified());
    reread->SaveToFile();
    EXPECT_EQ(FileBytes(fileName), firstSave);
    EXPECT_EQ(FileBytes(reread->CPTFILE), firstCpt);
  }
}

TEST_F(ProjectFolder, SavingNormalisesTheProject) {
  auto p = SandClaySiltProject(Path("normalised.vt7d"));
  p->NPRINT = 0;
  p->DZ = 0;
  p->TIPAREA = 55;  // left over from the noncircular dialog
  p->PERIM = 80;
  p->ITZMETH = 1;  // FHWA: user-specified unit values leave sand and clay
  p->ITZPRINT = 0;
  p->TITLE = "two\nlines";
  p->SaveToFile();
  EXPECT_EQ(p->NPRINT, 1);
  EXPECT_EQ(p->DZ, 1.0);
  EXPECT_EQ(p->TIPAREA, 0.0);
  EXPECT_EQ(p->Tables().LayerData(0).Cells(SandColumn::UserSkinFriction, 1).AsFloat(), 0.0);
  EXPECT_EQ(p->Tables().LayerData(1).Cells(ClayColumn::UserEndBearing, 0).AsFloat(), 0.0);
  const QStringList lines = Lines(FileBytes(p->DATAFILE));
  EXPECT_EQ(lines[0], "two lines");
  EXPECT_EQ(lines[3], "1 1 6 1 ");
  EXPECT_EQ(lines[4], "0 0 24 23.25 29000000 60 5");
  EXPECT_EQ(lines[6], "2 1 1 0 1 0 1");
  EXPECT_EQ(lines[10], "1500 100000 0.0 14 0.0 0.0 200 0 0 0.9 0.85 0 ");
  EXPECT_EQ(lines[21], "0");  // no t-z print: the loading line follows
  EXPECT_EQ(lines[22], "0 1");

  p->ICIRCULAR = false;  // a noncircular pile writes its perimeter and tip area
  p->TIPAREA = 55;
  p->SaveToFile();
  EXPECT_EQ(Lines(FileBytes(p->DATAFILE))[4], "80 55 24 23.25 29000000 60 5");
}

TEST_F(ProjectFolder, ALayerWithoutAValidSoilTypeIsNotSaved) {
  auto p = SandClaySiltProject(Path("badtype.vt7d"));
  p->SaveToFile();
  const QByteArray before = FileBytes(p->DATAFILE);
  p->Tables().D.Cells(SoilColumn::Type, 1).SetInteger(4);
  EXPECT_THROW(p->SaveToFile(), EInOutError);
  EXPECT_EQ(FileBytes(p->DATAFILE), before);
}

TEST_F(ProjectFolder, AFailedSaveNamesTheFileAndStillWritesTheCptFile) {
  TProgramData p;
  QDir(folder.path()).mkdir("locked");
  p.DATAFILE = Path("locked/project.vt7d");
  QDir(folder.path()).mkdir("locked/project.vt7d");  // a folder where the file should go
  try {
    p.SaveToFile();
    ADD_FAILURE();
  } catch (const EInOutError& error) {
    EXPECT_TRUE(error.Message().startsWith("Cannot write " + p.DATAFILE)) << error.Message().toStdString();
  }
  EXPECT_EQ(FileBytes(Path("locked/project.cpt")), QByteArray(" 1 0\r\n"));
}

TEST_F(ProjectFolder, PreviousLayout) {
  auto p = TProgramData::CreateFromFile(CoreData("previous_layout_sand_over_clay.vt6d"), PreviousLayout);
  EXPECT_EQ(p->TITLE, "Old pier");
  EXPECT_EQ(p->DESIGNER, "Designer A");
  EXPECT_EQ(p->JOBNUMBER, "J-12");
  EXPECT_EQ(p->NPRINT, 2);
  EXPECT_TRUE(p->ICLOSED);
  EXPECT_TRUE(p->ICIRCULAR);
  EXPECT_EQ(p->PSL, 5);
  EXPECT_EQ(p->IREDUCE, 1);
  EXPECT_EQ(p->METHOD, (std::array<int, 10>{0, 1, 1, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p->DSOIL, 80);
  EXPECT_EQ(p->ICRIT, 1);
  EXPECT_EQ(p->CRITDEPTH, 40);
  const ProjectTables& t = p->Tables();
  ASSERT_EQ(t.D.RowCount(), 2);
  EXPECT_EQ(t.D.Cells(SoilColumn::Bottom, 0).AsFloat(), 30);
  EXPECT_EQ(t.D.Cells(SoilColumn::SideFactor, 0).AsFloat(), 0.9);
  EXPECT_EQ(t.LayerData(0).Cells(SandColumn::BlowCount, 1).AsInteger(), 18);
  EXPECT_EQ(t.LayerData(0).Cells(SandColumn::Ko, 0).AsFloat(), 0.8);
  EXPECT_EQ(t.LayerData(0).Cells(SandColumn::Nq, 1).AsFloat(), 25);
  EXPECT_EQ(t.D.Cells(SoilColumn::Type, 1).AsInteger(), Clay);
  EXPECT_EQ(t.LayerData(1).Cells(ClayColumn::Remolded, 1).AsFloat(), 1500);
  EXPECT_EQ(t.LayerData(1).Cells(ClayColumn::Adhesion, 1).AsInteger(), 0);
  EXPECT_EQ(t.D.Cells(SoilColumn::TipFactor, 1).AsFloat(), 0.7);
  EXPECT_EQ(t.D.Cells(SoilColumn::MaxSideFriction, 1).AsFloat(), 500);
  EXPECT_EQ(t.Sectionaldata.RowCount(), 2);
}

TEST_F(ProjectFolder, OldestLayoutOpensAndSavesInTheCurrentLayout) {
  auto p = TProgramData::CreateFromFile(CoreData("oldest_layout_si_sand_over_silt.vtd"), OldestLayout);
  EXPECT_EQ(p->IUNIT, 2);
  EXPECT_FALSE(p->ICLOSED);  // three items on the control line
  EXPECT_EQ(p->TL, 20);
  EXPECT_EQ(p->PSL, 0);
  EXPECT_EQ(p->DZ, 0.5);
  EXPECT_EQ(p->ITZMETH, 5);
  EXPECT_EQ(p->METHOD, (std::array<int, 10>{0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(p->AREA, 0.02);
  EXPECT_EQ(p->ISECT, 1);  // no second item: one section row with a constant area
  EXPECT_EQ(p->ICRIT, 0);
  const ProjectTables& t = p->Tables();
  EXPECT_EQ(t.LayerData(0).Cells(SandColumn::UserEndBearing, 1).AsFloat(), 2500);
  EXPECT_EQ(t.LayerData(0).Cells(SandColumn::BlowCount, 0).AsInteger(), 10);
  EXPECT_EQ(t.D.Cells(SoilColumn::TipFactor, 0).AsFloat(), 1.0);  // not in the oldest sand lines
  EXPECT_EQ(t.D.Cells(SoilColumn::Type, 1).AsInteger(), Silt);
  EXPECT_EQ(t.LayerData(1).Cells(SiltColumn::Undrained, 1).AsFloat(), 60);
  EXPECT_EQ(t.LayerData(1).Cells(SiltColumn::BlowCount, 1).AsInteger(), 9);
  EXPECT_EQ(t.D.Cells(SoilColumn::TipFactor, 1).AsFloat(), 0.9);
  EXPECT_EQ(t.TblTZDepth.RowCount(), 2);
  EXPECT_EQ(t.TblTZDepth.Cells(0, 1).AsFloat(), 15);
  EXPECT_EQ(t.Sectionaldata.RowCount(), 2);  // filled up to the table's minimum

  p->DATAFILE = Path("converted.vt7d");
  p->SaveToFile();
  const QStringList lines = Lines(FileBytes(p->DATAFILE));
  EXPECT_EQ(lines[3], "2 1 4 0 ");
  EXPECT_EQ(lines[4], "0 0 610 590 200000000 20 0");
  EXPECT_EQ(lines[6], "0 0.5 1 0 5 0 0");
  EXPECT_EQ(lines[7], "1 1 1 1 1 0 0 0 0 ");
  EXPECT_EQ(lines[10], "0 0 0.0 10 0.0 0.0 0 20 2000 1 1 0 ");
  EXPECT_EQ(lines[13], "10 3 0.5 17 28 0.0 ");
  EXPECT_EQ(lines[14], "0 0 40 8 0.0 0.0 0.0 0.0 0.0 1 0.9 0 ");  // the bottom point's factors hold for the layer
  EXPECT_EQ(lines.mid(lines.size() - 6), (QStringList{"0 1", "0 0", "2 1", "0 0", "0 0", "0 0"}));
  auto reread = TProgramData::CreateFromFile(p->DATAFILE, CurrentLayout);
  ExpectSameProject(*p, *reread);
}

TEST_F(ProjectFolder, OffshoreMethodFallsBackToFhwa) {
  QByteArray text(kNewProjectFile);
  text.replace("0 1 1 0 4 0 0\r\n", "0 1 1 0 9 1 0\r\n");
  text.replace("0 0 0 1 0 0 0 0 0 \r\n", "0 0 0 1 0 0 0 0 1 \r\n");
  WriteFile(Path("offshore.vt7d"), text);
  QStringList notices;
  auto p = TProgramData::CreateFromFile(Path("offshore.vt7d"), CurrentLayout, &notices);
  EXPECT_EQ(p->ITZMETH, 1);
  EXPECT_EQ(p->IOFFSH, 0);
  EXPECT_EQ(p->METHOD[9], 1);  // the capacity switches stay as read
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].startsWith("File was created using VELTO offshore version\n"));

  // With the Offshore Methods setting the same file keeps UWA and its offshore switch.
  notices.clear();
  auto kept = TProgramData::CreateFromFile(Path("offshore.vt7d"), CurrentLayout, &notices, true);
  EXPECT_EQ(kept->ITZMETH, 9);
  EXPECT_EQ(kept->IOFFSH, 1);
  EXPECT_TRUE(notices.isEmpty());
}

TEST_F(ProjectFolder, BadFilesAreReportedWithFileLineAndItem) {
  struct Case {
    const char* why;
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"truncated after the pile lines", "0 1 1 0 4 0 0\r\n", "0 1 1", "This file either invalid or incomplete."},
      {"a word where a number belongs", "0 0 0 0 0 0 0\r\n", "0 0 abc 0 0 0 0\r\n",
       "Error on Line 5 Item 3\nA floating point number was expected but not found."},
      {"a fraction where an integer belongs", "1 1 2 0 \r\n", "1 1.5 2 0 \r\n",
       "Error on Line 4 Item 2\nAn integer was expected but not found."},
      {"more soil points than the table allows", "1 1 2 0 \r\n", "1 1 82 0 \r\n",
       "Error on Line 4 Item 3\nThe number of soil points (82) must be between 0 and 80."},
      {"more section rows than the table allows", "2 0\r\n0 0\r\n0 0\r\n0 0\r\n", "101 0\r\n",
       "Error on Line 17 Item 1\nThe number of cross-section rows (101) must be between 0 and 100."},
      {"a soil type that does not exist", "0.0 1 0 0 0 0 \r\n", "0.0 4 0 0 0 0 \r\n",
       "Error on Line 10 Item 2\nA soil type of 1 (sand), 2 (clay) or 3 (silt) was expected but not found."},
      {"an empty line inside the records", "0 0\r\n0 1 1", "0 0\r\n\r\n0 1 1",
       "Error on Line 7 Item 1\nA value was expected but the line is empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    QByteArray text(kNewProjectFile);
    const auto at = text.indexOf(c.from);
    ASSERT_GE(at, 0);
    text = text.left(at) + c.to +
           (QByteArray(c.why).startsWith("truncated") ? QByteArray() : text.mid(at + qsizetype(qstrlen(c.from))));
    const QString fileName = Path("bad.vt7d");
    WriteFile(fileName, text);
    EXPECT_EQ(LoadError(fileName), fileName + ": " + QString::fromUtf8(c.message));
  }
  const QString missing = Path("missing.vt7d");
  EXPECT_TRUE(LoadError(missing).startsWith(missing + ": ")) << LoadError(missing).toStdString();
}

TEST_F(ProjectFolder, SectionTypeIsDerivedWhenTheLineHasOneItem) {
  QByteArray text(kNewProjectFile);
  text.replace("2 0\r\n0 0\r\n0 0\r\n", "3\r\n0 1\r\n5 1\r\n9 2\r\n");
  WriteFile(Path("sections.vt7d"), text);
  auto p = TProgramData::CreateFromFile(Path("sections.vt7d"), CurrentLayout);
  EXPECT_EQ(p->ISECT, 2);
  EXPECT_EQ(p->Tables().Sectionaldata.RowCount(), 3);
  EXPECT_EQ(p->Tables().Sectionaldata.Cells(0, 2).AsFloat(), 9);
}

TEST_F(ProjectFolder, CptPointsInTheOtherUnitSystemAreNotTaken) {
  auto p = SandClaySiltProject(Path("cpt.vt7d"));
  p->SaveToFile();
  WriteFile(p->CPTFILE, " 2 1\r\n  1.00E+00  2.00E+00\r\n");
  QStringList notices;
  auto reread = TProgramData::CreateFromFile(p->DATAFILE, CurrentLayout, &notices);
  EXPECT_EQ(reread->NCPT, 0);
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].contains("other unit system"));
}

namespace {
// True when the project file's offshore switch (sixth item of its seventh line) is on: such
// projects keep the switch only when they are opened with the Offshore Methods setting.
bool OffshoreSwitchOn(const QString& fileName) {
  const QStringList lines = QString::fromUtf8(FileBytes(fileName)).split(QStringLiteral("\r\n"));
  if (lines.size() < 7) return false;
  const QStringList items = lines[6].split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return items.size() > 5 && items[5] == QLatin1String("1");
}
}  // namespace

// Every example project opens and saves to the very same bytes, CPT data file included: the
// onshore ones as the program normally runs, the offshore ones with the Offshore Methods setting.
TEST_F(ProjectFolder, ExamplesRoundTripByteForByte) {
  const QDir examples(QStringLiteral(VELTO_SOURCE_DIR "/examples"));
  const QStringList projects = examples.entryList({"*.vt7d"}, QDir::Files, QDir::Name);
  int compared = 0;
  int offshore = 0;
  for (const QString& name : projects) {
    SCOPED_TRACE(name.toStdString());
    const bool offshoreMode = OffshoreSwitchOn(examples.filePath(name));
    offshore += offshoreMode ? 1 : 0;
    ++compared;
    const QString cptName = WithExtension(name, ".cpt");
    const QString copy = folder.filePath(name);
    ASSERT_TRUE(QFile::copy(examples.filePath(name), copy));
    if (examples.exists(cptName)) {
      ASSERT_TRUE(QFile::copy(examples.filePath(cptName), folder.filePath(cptName)));
    }
    QStringList notices;
    auto project = TProgramData::CreateFromFile(copy, CurrentLayout, &notices, offshoreMode);
    EXPECT_TRUE(notices.isEmpty()) << notices.join("; ").toStdString();
    project->SaveToFile();
    EXPECT_EQ(FileBytes(copy), FileBytes(examples.filePath(name)));
    EXPECT_EQ(FileBytes(folder.filePath(cptName)), FileBytes(examples.filePath(cptName)));
  }
  EXPECT_GE(compared, 1);
  EXPECT_GE(offshore, 1);
}
