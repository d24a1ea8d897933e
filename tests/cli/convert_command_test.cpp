// velto convert and velto gwi, called as the command line calls them.
#include "ConvertCommand.h"
#include "GwiCommand.h"
#include "ProgramData.h"
#include "ResultGraphs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velto::frontend::TProgramData;

QByteArray FileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int RunCommand(int (*command)(std::span<const std::string_view>), const std::vector<std::string>& words) {
  std::vector<std::string_view> args(words.begin(), words.end());
  return command(args);
}

const QString kData = QStringLiteral(VELTO_SOURCE_DIR "/tests/data/core/");

struct CommandFolder : ::testing::Test {
  QTemporaryDir folder;
  std::string Path(const char* name) const { return folder.filePath(QLatin1String(name)).toStdString(); }
  void Copy(const char* name) const { ASSERT_TRUE(QFile::copy(kData + QLatin1String(name), folder.filePath(QLatin1String(name)))); }
};

}  // namespace

TEST_F(CommandFolder, ConvertsOldLayoutsBesideThemOrIntoAFolder) {
  Copy("previous_layout_sand_over_clay.vt6d");
  Copy("oldest_layout_si_sand_over_silt.vtd");
  ASSERT_TRUE(QDir(folder.path()).mkdir("out"));
  EXPECT_EQ(RunCommand(velto::cli::convertCommand, {Path("previous_layout_sand_over_clay.vt6d")}), 0);
  const QString converted = folder.filePath("previous_layout_sand_over_clay.vt7d");
  auto project = TProgramData::CreateFromFile(converted, velto::frontend::CurrentLayout);
  EXPECT_EQ(project->TITLE, "Old pier");
  EXPECT_EQ(project->ICRIT, 1);
  EXPECT_EQ(FileBytes(folder.filePath("previous_layout_sand_over_clay.cpt")), QByteArray(" 1 0\r\n"));

  EXPECT_EQ(RunCommand(velto::cli::convertCommand, {Path("oldest_layout_si_sand_over_silt.vtd"), "-o", Path("out")}), 0);
  EXPECT_TRUE(QFile::exists(folder.filePath("out/oldest_layout_si_sand_over_silt.vt7d")));
  EXPECT_FALSE(QFile::exists(folder.filePath("oldest_layout_si_sand_over_silt.vt7d")));
}

TEST_F(CommandFolder, ConvertRefusesBadInputAndExistingTargets) {
  Copy("previous_layout_sand_over_clay.vt6d");
  EXPECT_EQ(RunCommand(velto::cli::convertCommand, {}), 2);
  EXPECT_EQ(RunCommand(velto::cli::convertCommand, {Path("previous_layout_sand_over_clay.vt6d"), "-o"}), 2);
  EXPECT_EQ(RunCommand(velto::cli::convertCommand, {Path("missing.vt6d")}), 2);
  QFile existing(folder.filePath("previous_layout_sand_over_clay.vt7d"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("another project");
  existing.close();
  EXPECT_EQ(RunCommand(velto::cli::convertCommand, {Path("previous_layout_sand_over_clay.vt6d")}), 2);
  EXPECT_EQ(FileBytes(existing.fileName()), QByteArray("another project"));
  EXPECT_EQ(RunCommand(velto::cli::convertCommand, {Path("previous_layout_sand_over_clay.vt6d"), "--force"}), 0);
  EXPECT_TRUE(FileBytes(existing.fileName()).startsWith("Old pier\r\n"));
}

TEST_F(CommandFolder, GwiNeedsThePlotDataFileAndWritesTheExport) {
  TProgramData project;
  project.DATAFILE = folder.filePath("pile.vt7d");
  project.TITLE = "Pier 3";
  project.OD = 24;
  project.ID = 23;
  project.EMOD = 29000000;
  project.SaveToFile();
  EXPECT_EQ(RunCommand(velto::cli::gwiCommand, {Path("pile.vt7d")}), 2);  // not run yet
  EXPECT_EQ(RunCommand(velto::cli::gwiCommand, {}), 2);

  // A run with API RP 2A alone: one capacity curve of two rows, no t-z curves.
  QString plot = "1 2 1 4\n  0.00  0.0  0.0  0.0  0.000\n  1.00  2.0  30.0  32.0  0.500\n0\n";
  for (int line = 0; line < 9 * 2; ++line) plot += "0.5E+00 0.1E+02 0.0\n";
  for (int line = 0; line < 9; ++line) plot += "1.0 0.01 0.5 0.005\n";
  QFile plotFile(folder.filePath("pile.vt7p"));
  ASSERT_TRUE(plotFile.open(QIODevice::WriteOnly));
  plotFile.write(plot.toUtf8());
  plotFile.close();

  EXPECT_EQ(RunCommand(velto::cli::gwiCommand, {Path("pile.vt7d")}), 0);
  const QByteArray bytes = FileBytes(folder.filePath("pile.gwi"));
  ASSERT_FALSE(bytes.isEmpty());
  // The same bytes as the desktop program's steps after a run: read the plot data, export.
  auto reread = TProgramData::CreateFromFile(folder.filePath("pile.vt7d"), velto::frontend::CurrentLayout);
  reread->DATAFILE = folder.filePath("desktop.vt7d");
  velto::frontend::TResultGraphs graphs;
  ASSERT_TRUE(velto::frontend::ReadPlotData(folder.filePath("pile.vt7p"), *reread, graphs));
  reread->WriteWaveEquationFile();
  EXPECT_EQ(bytes, FileBytes(folder.filePath("desktop.gwi")));
  EXPECT_TRUE(bytes.contains("\r\n  1.00E+00  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010\r\n"));
  EXPECT_TRUE(bytes.contains("\r\n 1.00E+0 5.00E-1 3.00E+1   0.100   0.100   5.00E-2   0.150   1.20E+0    6.56    1.00\r\n"));
}
