// velto cpt on the sample files: listing, writing the project's CPT data file, refusals, and the
// offshore example run with its CPT points taken from a GEF version of its record.
#include "CptCommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "velto/Analysis.h"

namespace {

const QString kExamples = QStringLiteral(VELTO_SOURCE_DIR "/examples/");

QByteArray FileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Output {
  int status = -1;
  std::string out;
  std::string err;
};

Output Cpt(const std::vector<std::string>& words) {
  std::vector<std::string_view> args(words.begin(), words.end());
  std::ostringstream out;
  std::ostringstream err;
  auto* const oldOut = std::cout.rdbuf(out.rdbuf());
  auto* const oldErr = std::cerr.rdbuf(err.rdbuf());
  Output result;
  result.status = velto::cli::cptCommand(args);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  result.out = out.str();
  result.err = err.str();
  return result;
}

struct CptCommandFolder : ::testing::Test {
  QTemporaryDir folder;
  std::string Path(const QString& name) const { return folder.filePath(name).toStdString(); }
  // The example project alone, without its CPT data file.
  std::string Project(const char* example) const {
    const QString name = QLatin1String(example) + QStringLiteral(".vt7d");
    EXPECT_TRUE(QFile::copy(kExamples + name, folder.filePath(name)));
    return Path(name);
  }
};

std::string Sample(const char* name) {
  return (kExamples + QStringLiteral("cpt/") + QLatin1String(name)).toStdString();
}

TEST_F(CptCommandFolder, ListsTheTestsAndColumnsOfEachSample) {
  const Output gef = Cpt({Sample("CPT-01_pre-excavated.gef"), "--list"});
  EXPECT_EQ(gef.status, 0) << gef.err;
  EXPECT_NE(gef.out.find("GEF file, 1 test\ntest CPT-01\n"), std::string::npos) << gef.out;
  EXPECT_NE(gef.out.find("  Pre-excavated depth: 1.20 m\n"), std::string::npos);
  EXPECT_NE(gef.out.find("  column 6: depth (corrected depth) \"corrected depth\" [m], used\n"), std::string::npos);
  EXPECT_NE(gef.out.find("  column 1: depth (penetration length) \"penetration length\" [m], not used\n"),
            std::string::npos);
  EXPECT_NE(gef.out.find("  1448 readings\n  2 rows with a void depth or cone resistance skipped\n"),
            std::string::npos);

  const Output ags = Cpt({Sample("two_tests.ags"), "--list"});
  EXPECT_EQ(ags.status, 0) << ags.err;
  EXPECT_NE(ags.out.find("AGS4 file, 2 tests\ntest CPT01/1\n"), std::string::npos) << ags.out;
  EXPECT_NE(ags.out.find("test CPT02/1\n"), std::string::npos);
  EXPECT_NE(ags.out.find("  column 4: cone resistance qc \"SCPT_RES\" [MPa], used\n"), std::string::npos);
}

TEST_F(CptCommandFolder, WritesThePointsInTheProjectsUnits) {
  // An English project: CPT02 of the AGS4 sample, 0.50 m = 1.64 ft and 2.30 MPa = 48.0 ksf.
  const std::string project = Project("pipe_sand_over_clay_english");
  const Output written = Cpt({Sample("two_tests.ags"), "--project", project, "--test", "CPT02"});
  EXPECT_EQ(written.status, 0) << written.err;
  const QByteArray cpt = FileBytes(folder.filePath("pipe_sand_over_clay_english.cpt"));
  EXPECT_TRUE(cpt.startsWith(" 1 20\r\n  1.64E+00  4.80E+01\r\n")) << cpt.left(60).toStdString();
  EXPECT_NE(written.out.find(": 20 CPT points (ft, ksf) from AGS4 test CPT02/1\n"), std::string::npos) << written.out;

  // The sample GEF of 1448 readings into an S.I. project: 999 points from 1.20 to 30.2 m.
  const std::string si = Project("closed_pile_layered_si");
  const Output reduced = Cpt({Sample("CPT-01_pre-excavated.gef"), "--project", si});
  EXPECT_EQ(reduced.status, 0) << reduced.err;
  const QByteArray siCpt = FileBytes(folder.filePath("closed_pile_layered_si.cpt"));
  EXPECT_TRUE(siCpt.startsWith(" 2 999\r\n  1.20E+00  2.00E+03\r\n")) << siCpt.left(60).toStdString();
  EXPECT_TRUE(siCpt.endsWith("  3.02E+01  1.89E+04\r\n"));
  EXPECT_NE(reduced.out.find("giving 999 points."), std::string::npos);
}

TEST_F(CptCommandFolder, RefusesWithoutChangingTheProject) {
  const std::string project = Project("pipe_sand_over_clay_english");
  const QString cptFile = folder.filePath("pipe_sand_over_clay_english.cpt");
  QFile existing(cptFile);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write(" 1 0\r\n");
  existing.close();
  QFile damaged(folder.filePath("damaged.gef"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("#GEFID= 1, 1, 0\n#COLUMN= 2\n#COLUMNINFO= 1, m, penetration length, 1\n");
  damaged.close();
  struct Case {
    const char* why;
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {"existing CPT data file without --force",
       {Sample("two_tests.ags"), "--project", project},
       "exists; give --force"},
      {"a test not in the file",
       {Sample("two_tests.ags"), "--project", project, "--force", "--test", "CPT07"},
       "The file holds no single test \"CPT07\"; its tests are: CPT01/1, CPT02/1."},
      {"a damaged file",
       {Path("damaged.gef"), "--project", project, "--force"},
       "Line 3: the file ends within its header"},
      {"the project's own CPT data file as source",
       {cptFile.toStdString(), "--project", project, "--force"},
       "is the project's own CPT data file"},
      {"neither --list nor --project", {Sample("two_tests.ags")}, "give either --list or --project"},
      {"a missing source", {Path("none.gef"), "--list"}, "not a readable file"},
      {"a bad layout", {Sample("two_tests.ags"), "--list", "--layout", "3,2"}, "--layout needs LINES,HEADER,COLUMNS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const Output output = Cpt(c.args);
    EXPECT_EQ(output.status, 2);
    EXPECT_NE(output.err.find(c.message), std::string::npos) << output.err;
    EXPECT_EQ(FileBytes(cptFile), QByteArray(" 1 0\r\n"));
  }
  EXPECT_EQ(Cpt({Sample("two_tests.ags"), "--project", project, "--force"}).status, 0);
  EXPECT_TRUE(FileBytes(cptFile).startsWith(" 1 24\r\n"));
}

// The offshore example with its CPT points from a GEF version of its record (m and MPa) runs to
// the same capacities, to the printed digits, as with its own CPT data file.
TEST_F(CptCommandFolder, OffshoreExampleRunsAlikeWithItsRecordFromAGef) {
  auto run = [](const std::string& project) {
    velto::RunFiles files;
    files.version = "test";
    files.dataFile = project;
    files.reportFile = QString::fromStdString(project).replace(".vt7d", ".vt7o").toStdString();
    files.plotFile = QString::fromStdString(project).replace(".vt7d", ".vt7p").toStdString();
    files.cptFile = QString::fromStdString(project).replace(".vt7d", ".cpt").toStdString();
    const velto::AnalysisResult result = velto::runAnalysis(files);
    return std::make_pair(result, FileBytes(QString::fromStdString(files.reportFile)));
  };
  QTemporaryDir own;
  ASSERT_TRUE(QFile::copy(kExamples + "offshore_pipe_si.vt7d", own.filePath("offshore_pipe_si.vt7d")));
  ASSERT_TRUE(QFile::copy(kExamples + "offshore_pipe_si.cpt", own.filePath("offshore_pipe_si.cpt")));
  const auto [ownResult, ownReport] = run(own.filePath("offshore_pipe_si.vt7d").toStdString());

  const std::string project = Project("offshore_pipe_si");
  ASSERT_EQ(Cpt({Sample("offshore_pipe_si.gef"), "--project", project}).status, 0);
  EXPECT_EQ(FileBytes(folder.filePath("offshore_pipe_si.cpt")), FileBytes(kExamples + "offshore_pipe_si.cpt"));
  const auto [gefResult, gefReport] = run(project);

  ASSERT_EQ(ownResult.status, 0);
  ASSERT_EQ(gefResult.status, 0);
  ASSERT_FALSE(ownResult.methods.empty());
  ASSERT_EQ(gefResult.methods.size(), ownResult.methods.size());
  for (std::size_t index = 0; index < ownResult.methods.size(); ++index) {
    EXPECT_EQ(gefResult.methods[index].total, ownResult.methods[index].total);
    EXPECT_EQ(gefResult.methods[index].skinFriction, ownResult.methods[index].skinFriction);
  }
  // The reports differ at most in the lines that name the run's folder and its time (the two runs
  // may fall in different seconds).
  const QList<QByteArray> ownLines = ownReport.split('\n');
  const QList<QByteArray> gefLines = gefReport.split('\n');
  ASSERT_EQ(ownLines.size(), gefLines.size());
  for (qsizetype line = 0; line < ownLines.size(); ++line) {
    if (ownLines[line].contains(own.path().toUtf8()) || ownLines[line].contains("Time:  ")) continue;
    EXPECT_EQ(gefLines[line], ownLines[line]) << "report line " << line + 1;
  }
}

}  // namespace
