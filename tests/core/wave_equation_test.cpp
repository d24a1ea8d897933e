/*
 * Checks TProgramData::WriteWaveEquationFile on a two-layer pipe-pile fixture. The tests cover the
 * full text in English units, the lines that change with S.I. units and pile type, the thinning of
 * resistance lines above ninety-nine result points, and the error when there are no results. Each
 * test fills the result arrays through SetResults, writes the file next to the data file, and
 * compares its lines split at CRLF.
 */
#include "CoreTestSupport.h"
#include "WordRead.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto::frontend;
using namespace velto::frontend::test;

namespace {

// Splitting at CRLF leaves one empty piece after the final terminator, and that piece is dropped.
// A file of n lines therefore gives n entries.
QStringList Lines(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// A steel pipe pile, OD 24 in, ID 23 in, in sand to 10 ft over clay to 30 ft, with `points`
// results every foot (tip value 3 per ft, unit skin friction 0.1 per ft).
struct PierThree : ::testing::Test {
  // The temporary folder is removed when the fixture is destroyed, so each test writes into a
  // fresh folder.
  QTemporaryDir folder;
  TProgramData project;
  void SetUp() override {
    project.DATAFILE = folder.filePath("pier.vt7d");
    project.TITLE = "Pier 3";
    project.OD = 24;
    project.ID = 23;
    project.EMOD = 29000000;
    // Layer 0 keeps its default soil type and layer 1 is set to clay. Their bottoms are 10 and 30.
    TGridTable& D = project.Tables().D;
    D.SetRowCount(2);
    D.Cells(SoilColumn::Type, 1).SetInteger(Clay);
    D.Cells(SoilColumn::Bottom, 0).SetFloat(10);
    D.Cells(SoilColumn::Bottom, 1).SetFloat(30);
  }
  void SetResults(int points, double spacing) {
    project.NRES = points;
    // Results use indices 1 to points, and index 0 is left untouched. Point k lies at depth
    // (k-1)*spacing. For example, SetResults(3, 10) gives depths 0, 10 and 20, skin values 0, 1
    // and 2, and tips 0, 30 and 60.
    for (int k = 1; k <= points; ++k) {
      const auto i = static_cast<std::size_t>(k);
      project.RESDEPTH[i] = (k - 1) * spacing;
      project.RESSKIN[i] = 0.1 * (k - 1) * spacing;
      project.RESTIP[i] = 3 * (k - 1) * spacing;
    }
  }
};

}  // namespace

TEST_F(PierThree, WholeFileInEnglishUnits) {
  SetResults(3, 10);
  project.WriteWaveEquationFile();
  // The output goes into the data file's folder, with the .vt7d extension replaced by .gwi.
  EXPECT_EQ(project.GWIFILE, folder.filePath("pier.gwi"));
  const QStringList expected = {"Pier 3                                    VER. 2000 1 0",
                                "-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000",
                                "   32.1700   32.1700",
                                "      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00",
                                "   3600.00    207.00    0.0000    0.5000    3.0000         0",
                                "  2.00E+01  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010",
                                "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000",
                                "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000",
                                "    0.0000    0.0000    0.0000    0.0000",
                                "    0.0000    0.0000    0.0000    0.0000",
                                " 0.00E+0 0.00E+0 0.00E+0   0.100   0.100   5.00E-2   0.150   1.20E+0    6.56    1.00",
                                " 1.00E+1 1.00E+0 3.00E+1   0.100   0.100   5.00E-2   0.150   1.20E+0    6.56    1.00",
                                " 2.00E+1 2.00E+0 6.00E+1   0.100   0.100   2.00E-1   0.150   2.00E+0    6.56    1.00",
                                "  1.0000  0.9000  0.8000  0.7000  0.6000  0.5000  0.0000  0.0000  0.0000  0.0000",
                                "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000",
                                "  5.00E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000",
                                "  1.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000",
                                "  1.50E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000",
                                "  2.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000",
                                "      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000"};
  // The resistance rows, from index 10 on, show depth, skin and tip as 0/0/0, 10/1/30 and 20/2/60,
  // matching SetResults(3, 10). Only the row at 20, below the 10 ft sand bottom, has different
  // values in its sixth and eighth columns.
  EXPECT_EQ(Lines(FileBytes(project.GWIFILE)), expected);
  // PERIM is set as a side effect of writing: 3.1416 * 24 = 75.3984, using the outer diameter in
  // inches.
  EXPECT_NEAR(project.PERIM, 75.3984, 1e-12);
}

TEST_F(PierThree, SiUnitsAndPileTypes) {
  project.IUNIT = 2;
  project.OD = 610;
  project.ID = 590;
  project.EMOD = 200000000;
  project.IPILE = 3;
  // The 45-character title is cut to 40 characters in the header line. In S.I. the gravity line
  // holds 9.81 in place of 32.17.
  project.TITLE = QString(45, 'T');
  SetResults(2, 5);
  project.WriteWaveEquationFile();
  const QStringList lines = Lines(FileBytes(project.GWIFILE));
  EXPECT_EQ(lines[0], QString(40, 'T') + "  VER. 2000 0 0");
  EXPECT_EQ(lines[2], "    9.8100    9.8100");
  // A = (610^2 - 590^2) 0.7854 / 100 = 188.496 cm^2; P = 3.1416 * 610 / 1000 = 1.916 m.
  EXPECT_EQ(lines[5], "  5.00E+00  1.88E+02  2.00E+05  2.36E+01  1.92E+00     4.000     1.000     0.010");
  // The first resistance row also changes constants in S.I.: 2.540, 2.500, 1.60E-1 and 1.50
  // replace the English 0.100, 0.100, 5.00E-2 and 6.56.
  EXPECT_EQ(lines[10], " 0.00E+0 0.00E+0 0.00E+0   2.540   2.500   1.60E-1   0.150   1.20E+0    1.50    1.00");
}

TEST_F(PierThree, ResistanceLinesAreThinnedAboveNinetyNinePoints) {
  struct Case {
    int points;
    int resistanceLines;
    const char* lastDepth;
  };
  // 250 points: every third point 1, 4, ..., 247 and then point 250.
  const Case cases[] = {{99, 99, "9.80E+1"}, {250, 84, "2.49E+1"}, {100, 51, "9.90E+1"}, {101, 51, "1.00E+2"}};
  // The last point is always written. Up to 99 points every point gets a line. At 100 and 101
  // points every second point is written (1, 3, ..., 99 plus 100, or 1, 3, ..., 101), giving 51
  // lines. At 250 points every third point is written plus point 250, giving 84 lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    SetResults(c.points, c.points == 250 ? 0.1 : 1.0);
    project.WriteWaveEquationFile();
    const QStringList lines = Lines(FileBytes(project.GWIFILE));
    // The file has 10 lines before the resistance rows and 7 after them, as in the English file
    // above.
    ASSERT_EQ(lines.size(), 10 + c.resistanceLines + 7);
    EXPECT_TRUE(lines[10 + c.resistanceLines - 1].startsWith(QStringLiteral(" ") + c.lastDepth))
        << lines[10 + c.resistanceLines - 1].toStdString();
  }
  SetResults(250, 0.1);
  project.WriteWaveEquationFile();
  const QStringList lines = Lines(FileBytes(project.GWIFILE));
  // Index 11 is the second resistance line. With thinning by three it holds point 4 rather than
  // point 2.
  EXPECT_TRUE(lines[11].startsWith(" 3.00E-1 ")) << lines[11].toStdString();  // point 4 at 0.3 ft
}

// Writing without first calling SetResults must throw EInOutError.
TEST_F(PierThree, NoResultsNoFile) { EXPECT_THROW(project.WriteWaveEquationFile(), EInOutError); }
