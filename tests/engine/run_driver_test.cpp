#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "velto/RunMessages.h"

#include <sys/resource.h>
#include <sys/stat.h>

namespace velto::engine::test {
namespace {

// Replaces line `index` (0-based) of a project.
ProjectLines with(ProjectLines project, size_t index, const std::string& line) {
  project.at(index) = line;
  return project;
}

// A message text of the engine as a std::string, to be joined with the values of the case.
std::string text(std::string_view fixed) { return std::string(fixed); }

// The report line of a check that stops the run with one reason.
std::string stopLine(const std::string& reason) {
  return std::string(10, ' ') + text(message::computationStops) + reason;
}

// Line indexes of smallEnglishProject().
constexpr size_t controlLine = 3, pileLine1 = 4, pileMethodLine = 6, soilExtentLine = 8, topLineA = 9, topLineB = 10,
                 bottomLineA = 11, bottomLineB = 12, sectionCountLine = 16;

std::vector<std::string> expectedHeader(const std::string& folder) {
  const std::string rule = "     " + std::string(73, '=');
  const std::string dashes = "     " + std::string(73, '-');
  return {
      rule,
      "",
      "                      VELTO for Windows, Version 2015.7.8    ",
      "",
      "                    Run Serial Number:         42",
      "",
      "                       A Program for Analyzing the Axial Capacity ",
      "                       and Short-term Settlement of Driven Piles ",
      "                                 under Axial Loading. ",
      "                       Computation engine for one driven pile",
      "                       under compression or tension loading.",
      "",
      rule,
      "",
      "",
      "     Banner Text of this Analysis: ",
      "",
      "     First banner line",
      "     Second banner line",
      "",
      "     Path to file locations      : " + folder,
      "     Name of input data file     : project.vt7d",
      "     Name of output file         : project.vt7o",
      "     Name of plot output file    : project.vt7p",
      "",
      dashes,
      "                          Time and Date of Analysis",
      dashes,
      "",
      "               Date:  March 07, 2026     Time:  09:05:03",
  };
}

std::string folderOf(const EngineRun& run) { return run.reportPath().parent_path().string() + "/"; }

TEST(RunDriver, ExamplesRunThrough) {
  for (const char* example : {"pipe_sand_over_clay_english", "closed_pile_layered_si"}) {
    SCOPED_TRACE(example);
    EngineRun run;
    EXPECT_EQ(run.runExample(example), 0) << run.engine->stopReason;
    const std::vector<std::string> report = run.reportLines();
    const std::vector<std::string> header = expectedHeader(folderOf(run));
    ASSERT_GE(report.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), report.begin()));
    EXPECT_NE(std::find(report.begin(), report.end(), "          * COMPUTATION RESULT *"), report.end());
  }
}

TEST(RunDriver, ShallowSoilStopsWithHeaderAndMessageOnly) {
  // Embedded 20 ft plus two 12 in diameters needs 22 ft of soil; the profile ends at 21 ft.
  ProjectLines project = smallEnglishProject();
  project[soilExtentLine] = "21 0";
  project[bottomLineA] = "21 1 0.8 120 30 20 ";
  EngineRun run;
  EXPECT_EQ(run.run(project), 1);
  std::vector<std::string> expected = expectedHeader(folderOf(run));
  expected.insert(expected.end(), {"", "", "          " + text(message::deepestSoil) + "  21.00 FT.",
                                   "          " + text(message::requiredSoilDepth) + "     22.00 FT."});
  EXPECT_EQ(run.reportLines(), expected);
  EXPECT_EQ(run.plotText(), "");
  // The console also says that no soil was given at the required depth.
  EXPECT_NE(run.consoleText().find("          " + text(message::noSoilAtDepth) + "     22.00 FT.\n"),
            std::string::npos);
  EXPECT_EQ(run.engine->stopReason, message::shallowSoilReason);
  // The stop itself is written into the report only.
  EXPECT_EQ(run.consoleText().find(message::deepestSoil), std::string::npos);
}

TEST(RunDriver, SoilExactlyAtTheRequiredDepthRuns) {
  ProjectLines project = smallEnglishProject();
  project[soilExtentLine] = "22 0";
  project[bottomLineA] = "22 1 0.8 120 30 20 ";
  EngineRun run;
  EXPECT_EQ(run.run(project), 0) << run.engine->stopReason;
  EXPECT_EQ(run.consoleText().find(message::noSoilInformation), std::string::npos);
}

TEST(RunDriver, IncrementLimit) {
  struct Case {
    const char* why;
    const char* dsoil;
    int32_t status;
    int32_t ninc;
  };
  const Case cases[] = {
      {"exactly 500 increments run", "50", 0, 500},
      {"a ratio between 500 and 501 gives 500", "50.05", 0, 500},
      {"501 increments stop", "50.1", 1, 501},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ProjectLines project = smallEnglishProject();
    project[pileMethodLine] = "0 0.1 1 0 4 0 0";
    project[soilExtentLine] = std::string(c.dsoil) + " 0";
    project[bottomLineA] = std::string(c.dsoil) + " 1 0.8 120 30 20 ";
    EngineRun run;
    EXPECT_EQ(run.run(project), c.status) << run.engine->stopReason;
    EXPECT_EQ(run.engine->S.NINC, c.ninc);
    if (c.status == 1) {
      const std::string countLine = " " + text(message::incrementCount) + " 501" + text(message::incrementCountEnd);
      const std::vector<std::string> stop = {"", "", countLine, " " + text(message::incrementAdvice1),
                                             " " + text(message::incrementAdvice2)};
      const std::vector<std::string> report = run.reportLines();
      ASSERT_GE(report.size(), stop.size());
      EXPECT_TRUE(std::equal(stop.begin(), stop.end(), report.end() - 5));
      EXPECT_EQ(report[report.size() - 6], std::string(10, ' ') + std::string(22, '*'));  // after the result heading
      EXPECT_NE(run.consoleText().find(countLine + "\n"), std::string::npos);
      EXPECT_EQ(run.engine->stopReason,
                std::string(message::incrementReason) + "501" + std::string(message::incrementReasonEnd));
      EXPECT_EQ(run.plotText(), "");
    }
  }
}

TEST(RunDriver, EmbeddedLengthShorterThanOneIncrementStops) {
  // 20 ft embedded in increments of 25 ft: 30 ft of soil make one increment, the pile none.
  ProjectLines project = smallEnglishProject();
  project[pileMethodLine] = "0 25 1 0 4 0 0";
  EngineRun run;
  EXPECT_EQ(run.run(project), 1);
  EXPECT_EQ(run.engine->stopReason, message::shortEmbeddedLengthReason);
  const std::vector<std::string> stop = {"", "", "          " + text(message::shortEmbeddedLength) + "     20.00 FT.",
                                         "          " + text(message::shorterThanIncrement) + "     25.00 FT."};
  const std::vector<std::string> report = run.reportLines();
  ASSERT_GE(report.size(), stop.size());
  EXPECT_TRUE(std::equal(stop.begin(), stop.end(), report.end() - 4));
  EXPECT_NE(run.consoleText().find(stop[2] + "\n" + stop[3] + "\n"), std::string::npos);
  EXPECT_EQ(run.plotText(), "");
}

TEST(RunDriver, TinyIncrementStopsAtTheIncrementLimit) {
  // 30 ft of soil in increments of 1e-9 ft: 3e10 increments, beyond 500 and beyond the range
  // of a 32-bit count, so the count prints as four asterisks in its I4 field.
  ProjectLines project = smallEnglishProject();
  project[pileMethodLine] = "0 1e-9 1 0 4 0 0";
  EngineRun run;
  EXPECT_EQ(run.run(project), 1);
  const std::vector<std::string> report = run.reportLines();
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[report.size() - 3], " " + text(message::incrementCount) + "****" + text(message::incrementCountEnd));
  EXPECT_EQ(run.plotText(), "");
}

TEST(RunDriver, MalformedInputEndsWithStatusTwoNamingWhatAndWhere) {
  struct Case {
    const char* why;
    ProjectLines project;
    const char* message;
  };
  const ProjectLines good = smallEnglishProject();
  const Case cases[] = {
      {"a word where a number belongs", with(good, pileLine1, "0 0 twelve 11 29000000 20 0"),
       "line 5, item 3: OD \"twelve\" is not a number"},
      {"a real where an integer belongs", with(good, controlLine, "1 1 2.0 1 "),
       "line 4, item 3: NSOIL \"2.0\" is not an integer"},
      {"a missing record", ProjectLines(good.begin(), good.begin() + 12),
       "line 13: FMAX of soil point 2 is missing (end of file)"},
      {"truncated at the end", ProjectLines(good.begin(), good.end() - 1), "line 20: ICRIT is missing (end of file)"},
      {"a soil value that is not a number", with(good, topLineB, "1700 100000 0.0 10 0.0 0.0 0 0 0 1 x 0 "),
       "line 11, item 11: RFTIP of soil point 1 \"x\" is not a number"},
      {"zero increment length", with(good, pileMethodLine, "0 0 1 0 4 0 0"), "line 7, item 2: DZ must be above 0"},
      {"an empty file", ProjectLines{}, "line 1: TITLE is missing (end of file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    EXPECT_EQ(run.run(c.project), 2);
    const std::string expected =
        "data file " + (run.reportPath().parent_path() / "project.vt7d").string() + ", " + c.message;
    EXPECT_EQ(run.engine->stopReason, expected);
    EXPECT_EQ(run.reportLines().back(), text(message::inputError) + expected);
  }
}

TEST(RunDriver, MalformedOrMissingCptFileIsAnInputError) {
  struct Case {
    const char* why;
    std::vector<std::string> cpt;
    const char* message;
  };
  const Case cases[] = {
      {"a point missing",
       {" 1 2", "  1.00E+00  2.00E+01"},
       "line 3: the depth of CPT point 2 is missing (end of file)"},
      {"a word for Qc",
       {" 1 1", "  1.00E+00  abc"},
       "line 2, item 2: the cone resistance of CPT point 1 \"abc\" is not a number"},
      {"depths decreasing (a record read bottom up)",
       {" 1 3", "  3.00E+00  2.00E+02", "  2.00E+00  1.50E+02", "  1.00E+00  1.00E+02"},
       "line 3, item 1: the depth of CPT point 2 (2) is above the depth of CPT point 1 (3); the depths of a CPT "
       "record must increase downwards"},
      {"S.I. points in an English project",
       {" 2 2", "  1.00E+00  2.00E+03", "  2.00E+00  2.50E+03"},
       "line 1, item 1: the unit code (2) is not the unit code of the data file (1, English); save the project "
       "again to write its CPT points in its own units"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    EXPECT_EQ(run.run(smallEnglishProject(), c.cpt), 2);
    EXPECT_EQ(run.engine->stopReason, "CPT data file " + (run.folder() / "project.cpt").string() + ", " + c.message);
  }
}

TEST(RunDriver, EqualCptDepthsAndAnyUnitCodeWithoutPointsStillRun) {
  const std::vector<std::string> cpts[] = {
      {" 1 2", "  1.00E+00  2.00E+02", "  1.00E+00  2.50E+02"},
      {" 2 0"},
  };
  for (const auto& cpt : cpts) {
    EngineRun run;
    EXPECT_EQ(run.run(smallEnglishProject(), cpt), 0) << run.engine->stopReason;
  }
}

TEST(RunDriver, AValueTooWideForThePlotDataFileStopsTheRunNamingIt) {
  // A 10000 ft pile in 100 ft increments: the penetration 10000.00 of the last row takes eight
  // columns, one more than its F7.2 field. The unit friction 1.7 ksf and end bearing 100 ksf
  // keep the other values of the row inside their fields (about 53400 and 80 kips).
  ProjectLines project = smallEnglishProject();
  project[pileLine1] = "0 0 12 11 29000000 10000 0";
  project[pileMethodLine] = "0 100 1 0 4 0 0";
  project[soilExtentLine] = "10010 0";
  project[bottomLineA] = "10010 1 0.8 120 30 20 ";
  EngineRun run;
  EXPECT_EQ(run.run(project), 1);
  const std::string reason = "THE PENETRATION OF THE API RP 2A METHOD" + text(message::doesNotFitPlotField);
  EXPECT_EQ(run.engine->stopReason, reason);
  const std::vector<std::string> report = run.reportLines();
  EXPECT_EQ(report.back(), stopLine(reason));
  // The report's row shows the asterisks where the value belongs.
  EXPECT_NE(std::find_if(report.begin(), report.end(),
                         [](const std::string& line) { return line.starts_with("           *******"); }),
            report.end());
  // Nothing of the stopped run is taken for results.
  EXPECT_EQ(run.plotText(), "");
  // A run that writes no files keeps the value in memory in full: nothing stops it.
  EngineRun inMemory;
  inMemory.engine->preset->writeFiles = false;
  EXPECT_EQ(inMemory.run(project), 0) << inMemory.engine->stopReason;
}

TEST(RunDriver, InputFilesThatNoProjectCanBeAreRefused) {
  // A folder would read as an empty file, a link to an endless device would be read without end,
  // and no data or CPT data file comes near 16 MB.
  enum class Kind { folder, endlessDevice, huge };
  struct Case {
    const char* why;
    Kind kind;
    bool dataFile;
    const char* problem;
  };
  const Case cases[] = {
      {"data file that is a folder", Kind::folder, true, " is not a regular file"},
      {"CPT data file linked to /dev/zero", Kind::endlessDevice, false, " is not a regular file"},
      {"CPT data file of 17 MB", Kind::huge, false,
       " is larger than 16 MB; no data file or CPT data file is that large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    const std::filesystem::path odd = run.folder() / "odd";
    if (c.kind == Kind::folder) std::filesystem::create_directory(odd);
    if (c.kind == Kind::endlessDevice) std::filesystem::create_symlink("/dev/zero", odd);
    if (c.kind == Kind::huge) {
      std::ofstream(odd, std::ios::binary) << " 1 0\r\n";
      std::filesystem::resize_file(odd, 17u * 1024 * 1024);  // sparse: takes no disk space
    }
    (c.dataFile ? run.engine->preset->dataFile : run.engine->preset->cptFile) = odd.string();
    EXPECT_EQ(run.run(smallEnglishProject()), 2);
    EXPECT_EQ(run.engine->stopReason, (c.dataFile ? "data file " : "CPT data file ") + odd.string() + c.problem);
  }
}

// Runs with the process's file-size limit at `bytes`, as a nearly full disk would allow, with
// the signal of an exceeded limit ignored so that the write fails instead.
int32_t runWithFileSizeLimit(EngineRun& run, rlim_t bytes) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limited);
  const int32_t status = run.engine->run();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);
  return status;
}

TEST(RunDriver, AReportOrPlotDataFileCutOffByAFullDiskLeavesThePreviousFiles) {
  EngineRun run;
  ASSERT_EQ(run.run(smallEnglishProject()), 0);
  const std::string previousReport = readFile(run.reportPath());
  const std::string previousPlot = run.plotText();
  // The report and the plot data file of the small project each take more than 2000 bytes.
  ASSERT_GT(previousPlot.size(), 2000u);
  EXPECT_EQ(runWithFileSizeLimit(run, 2000), 2);
  EXPECT_EQ(run.engine->stopReason, "the report" + text(message::incompleteOutputEnd));
  EXPECT_NE(run.consoleText().find(text(message::outputError) + "the report" + text(message::incompleteOutputEnd)),
            std::string::npos);
  EXPECT_EQ(readFile(run.reportPath()), previousReport);
  EXPECT_EQ(run.plotText(), previousPlot);
  // No temporary file is left beside them.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(run.folder()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"project.cpt", "project.vt7d", "project.vt7o", "project.vt7p"}));
}

TEST(RunDriver, OutputsThatAreNoRegularFilesAreRefusedWithoutWaiting) {
  enum class Kind { pipe, folder };
  struct Case {
    const char* why;
    Kind kind;
    bool report;
    const char* problem;
  };
  const Case cases[] = {
      {"report that is a named pipe", Kind::pipe, true, "it is not a regular file (a pipe or a device)"},
      {"plot data file that is a named pipe", Kind::pipe, false, "it is not a regular file (a pipe or a device)"},
      {"report that is a folder", Kind::folder, true, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    const std::filesystem::path odd = run.folder() / "odd";
    if (c.kind == Kind::pipe) {
      ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(odd);
    }
    (c.report ? run.engine->preset->reportFile : run.engine->preset->plotFile) = odd.string();
    EXPECT_EQ(run.run(smallEnglishProject()), 2);
    EXPECT_EQ(run.engine->stopReason, std::string("cannot create the ") + (c.report ? "report" : "plot data file") +
                                          " \"" + odd.string() + "\": " + c.problem);
    EXPECT_EQ(std::filesystem::status(odd).type(),
              c.kind == Kind::pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
  }
}

TEST(RunDriver, OutputsFollowLinksAndTakeTheUsersPermissions) {
  struct Case {
    const char* why;
    bool existing;    // a report of mode 0640 is there before the run
    mode_t mask;      // the user's umask during the run
    mode_t expected;  // the report's mode after the run
  };
  const Case cases[] = {
      {"a new report takes 0666 less the umask 027", false, 027, 0640},
      {"a new report takes 0666 less the umask 077", false, 077, 0600},
      {"a replaced report keeps its mode", true, 022, 0640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    if (c.existing) {
      std::ofstream(run.reportPath()) << "old report\n";
      std::filesystem::permissions(run.reportPath(), static_cast<std::filesystem::perms>(0640));
    }
    const mode_t saved = umask(c.mask);
    const int32_t status = run.run(smallEnglishProject());
    umask(saved);
    EXPECT_EQ(status, 0);
    struct stat info {};
    ASSERT_EQ(stat(run.reportPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, c.expected);
  }
  // A report named through a link replaces the file the link leads to; the link stays.
  EngineRun run;
  const std::filesystem::path target = run.folder() / "elsewhere.vt7o";
  std::ofstream(target) << "old report\n";
  std::filesystem::create_symlink(target, run.folder() / "linked.vt7o");
  run.engine->preset->reportFile = (run.folder() / "linked.vt7o").string();
  EXPECT_EQ(run.run(smallEnglishProject()), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(run.folder() / "linked.vt7o"));
  EXPECT_EQ(splitLines(readFile(target)).at(2), "                      VELTO for Windows, Version 2015.7.8    ");
}

TEST(RunDriver, MoreThanTheStorageHoldsStopsWithStatusOne) {
  ProjectLines manyCpt{" 1 1001"};
  for (int m = 0; m < 1001; ++m) manyCpt.push_back("  1.00E+00  2.00E+01");
  ProjectLines manySections = smallEnglishProject();
  manySections[sectionCountLine] = "101 2";
  struct Case {
    const char* why;
    ProjectLines project;
    ProjectLines cpt;
    const char* message;
  };
  const Case cases[] = {
      {"81 soil points",
       with(smallEnglishProject(), controlLine, "1 1 82 1 "),
       {" 1 0"},
       "THE DATA FILE HAS 82 SOIL POINTS; THE ENGINE HOLDS AT MOST 80."},
      {"1001 CPT points", smallEnglishProject(), manyCpt,
       "THE DATA FILE HAS 1001 CPT POINTS; THE ENGINE HOLDS AT MOST 1000."},
      {"101 section rows",
       manySections,
       {" 1 0"},
       "THE DATA FILE HAS 101 CROSS-SECTION ROWS; THE ENGINE HOLDS AT MOST 100."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    EXPECT_EQ(run.run(c.project, c.cpt), 1);
    EXPECT_EQ(run.engine->stopReason, c.message);
    EXPECT_EQ(run.reportLines().back(), stopLine(c.message));
  }
}

TEST(RunDriver, ValuesNoPileOrSoilCanHaveStopWithStatusOne) {
  const ProjectLines good = smallEnglishProject();
  // 12 in pile 20 ft long: a taper of 1.5 degrees narrows the tip to
  // 12 - 2 x 240 in x tan(1.5 x 0.01745) = -0.567 in.
  struct Case {
    const char* why;
    ProjectLines project;
    ProjectLines cpt;
    const char* message;
  };
  const Case cases[] = {
      {"negative outer diameter",
       with(good, pileLine1, "0 0 -1e11 0 29000000 20 0"),
       {" 1 0"},
       "THE OUTER DIAMETER OD OF THE PILE (-1e+11 IN.) MUST BE ABOVE 0."},
      {"inner diameter equal to the outer",
       with(good, pileLine1, "0 0 12 12 29000000 20 0"),
       {" 1 0"},
       "THE INNER DIAMETER ID OF THE PILE (12 IN.) MUST BE BELOW THE OUTER DIAMETER OD (12 IN.)."},
      {"negative inner diameter",
       with(good, pileLine1, "0 0 12 -1 29000000 20 0"),
       {" 1 0"},
       "THE INNER DIAMETER ID OF THE PILE (-1 IN.) CANNOT BE BELOW 0."},
      {"zero modulus",
       with(good, pileLine1, "0 0 12 11 0 20 0"),
       {" 1 0"},
       "THE MODULUS OF ELASTICITY EMOD OF THE PILE (0 PSI) MUST BE ABOVE 0."},
      {"negative tip area of a noncircular pile",
       with(good, pileLine1, "40 -10 0 0 29000000 20 0"),
       {" 1 0"},
       "THE TIP AREA TIPAREA OF THE PILE (-10 IN2) CANNOT BE BELOW 0."},
      {"negative perimeter",
       with(good, pileLine1, "-40 10 12 11 29000000 20 0"),
       {" 1 0"},
       "THE PERIMETER PERIM OF THE PILE (-40 IN.) CANNOT BE BELOW 0."},
      {"taper closing the tip of a steel pipe",
       with(good, pileMethodLine, "0 1 1 1.5 4 0 0"),
       {" 1 0"},
       "THE TAPER OF THE PILE (1.5 DEGREES) MAKES ITS TIP DIAMETER -0.57 IN.; IT MUST STAY ABOVE 0."},
      {"negative unit weight",
       with(good, bottomLineA, "30 1 0.8 -18 30 20 "),
       {" 1 0"},
       "THE UNIT WEIGHT GAMMA AT THE BOTTOM OF SOIL LAYER 1 (-18 LB/CF) CANNOT BE BELOW 0."},
      {"negative cone resistance of a soil point",
       with(good, topLineB, "1700 100000 0.0 10 0.0 0.0 -5 0 0 1 1 0 "),
       {" 1 0"},
       "THE CONE RESISTANCE QC AT THE TOP OF SOIL LAYER 1 (-5) CANNOT BE BELOW 0."},
      {"negative cone resistance of a CPT point",
       good,
       {" 1 2", "  1.00E+00  2.00E+01", "  2.00E+00  -1.00E+00"},
       "THE CONE RESISTANCE OF CPT POINT 2 AT DEPTH 2 FT. (-1 KSF) CANNOT BE BELOW 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    EXPECT_EQ(run.run(c.project, c.cpt), 1);
    EXPECT_EQ(run.engine->stopReason, c.message);
    EXPECT_EQ(run.reportLines().back(), stopLine(c.message));
    EXPECT_EQ(run.plotText(), "");
  }
}

TEST(RunDriver, ZerosWithAMeaningAndUsualTapersStillRun) {
  const ProjectLines good = smallEnglishProject();
  struct Case {
    const char* why;
    ProjectLines project;
  };
  const Case cases[] = {
      {"closed pile without inner diameter", with(good, pileLine1, "0 0 12 0 29000000 20 0")},
      {"noncircular pile with zero outer and inner diameter", with(good, pileLine1, "40 100 0 0 29000000 20 0")},
      {"circular pile with zero tip area", with(good, pileLine1, "0 0 12 11 29000000 20 0")},
      {"taper of 1 degree leaving a tip of 3.62 in", with(good, pileMethodLine, "0 1 1 1 4 0 0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EngineRun run;
    EXPECT_EQ(run.run(c.project), 0) << run.engine->stopReason;
  }
}

TEST(RunDriver, SoilTypeBeyondTheIntegerRangeIsNoSoilType) {
  // 1e10 has no integer value: the echo shows no soil name and the tip curve treats the point as
  // neither sand nor silt, without an undefined conversion (the sanitizer build checks that).
  EngineRun run;
  const int32_t status = run.run(with(smallEnglishProject(), bottomLineA, "30 1e10 0.8 120 30 20 "));
  EXPECT_LE(status, 1) << run.engine->stopReason;
  const std::vector<std::string> report = run.reportLines();
  EXPECT_NE(
      std::find(report.begin(), report.end(), "            30.00             0.80       120.00        30.00     20.00"),
      report.end());
}

// Line indexes after the soil points of smallEnglishProject().
constexpr size_t loadingLine = 14;

TEST(RunDriver, TensionOnANoncircularPileWithoutAreaTakesNoSelfWeightAndSaysSo) {
  // An H-pile of perimeter 48 in: a solid circle of that perimeter would weigh 16 times its steel.
  ProjectLines project = with(smallEnglishProject(), pileLine1, "48 21.8 0 0 29000000 20 0");
  project[loadingLine] = "1 1";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
  for (int k = 1; k <= run.engine->S.NPEN + 1; ++k) EXPECT_EQ(run.engine->S.CAP.WSELF[k], 0.0) << k;
  const std::vector<std::string> report = run.reportLines();
  EXPECT_NE(
      std::find(report.begin(), report.end(),
                "          WARNING - NO CROSS-SECTION AREA IS GIVEN FOR THE NONCIRCULAR PILE, SO ITS SELF WEIGHT"),
      report.end());

  // With the area given the weight counts: 10 in^2 of steel, 0.49 kip/ft^3, 20 ft above water.
  project[soilExtentLine] = "30 10";
  EngineRun withArea;
  ASSERT_EQ(withArea.run(project), 0) << withArea.engine->stopReason;
  const auto& S = withArea.engine->S;
  EXPECT_NEAR(S.CAP.WSELF[S.NPEN + 1], 10.0 / 144.0 * double(0.49f) * 20.0, 1e-3);
}

TEST(RunDriver, BuoyantSelfWeightGivesTheTipCurveNoNegativeMaximum) {
  // Closed 24 in pipe with 10 in^2 of steel under water from the ground: per foot it weighs
  // 10 / 144 x 0.49 = 0.034 kips and displaces 3.1416 x 0.0624 = 0.196 kips, so its self weight
  // at the tip is negative; the tip curve then carries nothing rather than pushing the pile.
  ProjectLines project = with(smallEnglishProject(), pileLine1, "0 0 24 23 29000000 20 0");
  project[soilExtentLine] = "30 10";
  project[topLineA] = "0.0 1 0.8 60 30 20 ";
  project[bottomLineA] = "30 1 0.8 60 30 20 ";
  project[loadingLine] = "1 1";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
  const auto& S = run.engine->S;
  ASSERT_LT(S.SETL.ENDPEN[S.NPEN + 1], 0.0);
  EXPECT_EQ(S.SETL.QTIPMAX, 0.0);
  for (int k = 1; k <= CURVEPOINTS; ++k) EXPECT_EQ(S.SETL.QWLOAD[k], 0.0) << k;
}

TEST(RunDriver, ReductionSwitchOtherThanZeroOrOneIsAnInputError) {
  EngineRun run;
  EXPECT_EQ(run.run(with(smallEnglishProject(), pileMethodLine, "0 1 1 0 4 0 2")), 2);
  EXPECT_NE(run.engine->stopReason.find("line 7, item 7: IREDUCE (2) must be 0 or 1"), std::string::npos)
      << run.engine->stopReason;
}

TEST(RunDriver, PrintedRowsAndPlotHeader) {
  // NPRINT 3, embedded 7 ft with DZ 1: nodes 1, 4, 7 and the last node 8.
  ProjectLines project = smallEnglishProject();
  project[controlLine] = "1 3 2 1 ";
  project[pileLine1] = "0 0 12 11 29000000 9 2";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
  EXPECT_EQ(run.engine->S.NPEN, 7);
  EXPECT_EQ(run.engine->S.NROWS, 4);
  for (int k : {1, 4, 7, 8}) EXPECT_TRUE(run.engine->isPrintedNode(k)) << k;
  for (int k : {2, 3, 5, 6}) EXPECT_FALSE(run.engine->isPrintedNode(k)) << k;
  EXPECT_EQ(run.plotText().substr(0, 49), "           1           4           1           4\n");
}

TEST(RunDriver, InputConversions) {
  ProjectLines project = smallEnglishProject();
  project[pileLine1] = "37.6992 144 0 0 29000000 20 0";  // noncircular: perimeter 37.6992 in, tip 1 ft^2
  project[topLineA] = "0.0 1 0.8 120 30 20 ";
  project[bottomLineA] = "30 1 0.8 60 30 20 ";  // submerged unit weight at the bottom point
  project[bottomLineB] = "0 0 0.0 10 0.0 0.0 0 0 0 1 1 0 ";
  EngineRun run;
  ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
  const RunState& S = run.engine->S;
  EXPECT_NEAR(S.ODW, 37.6992 / double(3.1416f), 1e-12);
  EXPECT_EQ(S.IDW, 0.0);
  EXPECT_DOUBLE_EQ(S.TIPAREAW, 1.0);
  EXPECT_DOUBLE_EQ(S.ZWATER, 30.0);
  EXPECT_DOUBLE_EQ(S.ESLW, 20.0 - 1e-7);
  // The fields of the data file keep the values read.
  EXPECT_EQ(S.OD, 0.0);
  EXPECT_DOUBLE_EQ(S.TIPAREA, 144.0);
  EXPECT_EQ(S.ESL, 0.0);
  EXPECT_DOUBLE_EQ(S.SOILPT[2][soil::SUR], 10.0);
  EXPECT_DOUBLE_EQ(S.SOILW[1][soil::FMAX], 1.7);
  EXPECT_DOUBLE_EQ(S.SOILW[1][soil::YSR], 10.0);  // sand blow count moved out of SUR
  EXPECT_EQ(S.SOILW[1][soil::SUR], 0.0);
  EXPECT_EQ(S.SOILW[2][soil::FMAX], NOLIMIT);
  EXPECT_EQ(S.NOFLIM[2], 1);
  EXPECT_EQ(S.NOQLIM[2], 1);
  EXPECT_EQ(S.NOFLIM[1], 0);
  EXPECT_DOUBLE_EQ(S.TL, 20.0);
}

TEST(RunDriver, ThinLayerMovesTheWorkingDepthsButTheEchoShowsTheDepthsRead) {
  // Sand 0-10 ft, a 0.3 ft sand layer 10-10.3 ft and sand 10.3-30 ft with DZ 1 ft: the thin layer
  // is less than half an increment thick, so its bottom point and the top point below it move up
  // to 10 ft for the computation, while the echo lists the depths of the data file.
  ProjectLines project = smallEnglishProject();
  project[controlLine] = "1 1 6 1 ";
  const std::string lineA = " 1 0.8 120 30 20 ";
  const std::string lineB = project[topLineB];
  std::vector<std::string> soil;
  for (const char* depth : {"0.0", "10", "10", "10.3", "10.3", "30"}) {
    soil.push_back(depth + lineA);
    soil.push_back(lineB);
  }
  project.erase(project.begin() + topLineA, project.begin() + bottomLineB + 1);
  project.insert(project.begin() + topLineA, soil.begin(), soil.end());
  EngineRun run;
  ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
  const RunState& S = run.engine->S;
  const double read[] = {0.0, 10.0, 10.0, 10.3, 10.3, 30.0};
  const double working[] = {0.0, 10.0, 10.0, 10.0, 10.0, 30.0};
  for (int p = 1; p <= 6; ++p) {
    EXPECT_DOUBLE_EQ(S.SOILPT[p][soil::DEPTH], read[p - 1]) << "point " << p;
    EXPECT_DOUBLE_EQ(S.SOILW[p][soil::DEPTH], working[p - 1]) << "point " << p;
  }
  const std::string thinBottom = "            10.30   SAND      0.80       120.00        30.00     20.00";
  const std::vector<std::string> report = run.reportLines();
  EXPECT_EQ(std::count(report.begin(), report.end(), thinBottom), 2);  // points 4 and 5
}

TEST(RunDriver, SoilPointColumnsByUnitSystemAndOffshoreSwitch) {
  // One clay layer with every line-B value set: FMAX 2000, QMAX 90000, SU 1500, SUR 700,
  // YSR 1.5, PI 25, QC 3000, FUSER 1200, QUSER 40000. The points as read keep every value;
  // the working points of English runs hold the stresses in kip/ft^2 (value / 1000) and, without
  // the offshore switch, QUSER / 1000 in the QC column; S.I. runs work with the values as read.
  struct Case {
    const char* why;
    int iunit;
    int ioffsh;
    double fmax, qmax, su, sur, qc;
  };
  const Case cases[] = {
      {"English", 1, 0, 2.0, 90.0, 1.5, 0.7, 40.0},
      {"English, offshore switch on", 1, 1, 2.0, 90.0, 1.5, 0.7, 3000.0},
      {"S.I.", 2, 0, 2000.0, 90000.0, 1500.0, 700.0, 3000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ProjectLines project = smallEnglishProject();
    project[controlLine] = std::to_string(c.iunit) + " 1 2 1 ";
    project[pileMethodLine] = "0 1 1 0 4 " + std::to_string(c.ioffsh) + " 0";
    project[topLineA] = "0.0 2 0.0 120 0.0 0.0 ";
    project[bottomLineA] = "30 2 0.0 120 0.0 0.0 ";
    project[topLineB] = "2000 90000 1500 700 1.5 25 3000 1200 40000 1 1 0 ";
    project[bottomLineB] = project[topLineB];
    EngineRun run;
    ASSERT_EQ(run.run(project), 0) << run.engine->stopReason;
    const SoilValues& point = run.engine->S.SOILW[2];
    EXPECT_DOUBLE_EQ(point[soil::FMAX], c.fmax);
    EXPECT_DOUBLE_EQ(point[soil::QMAX], c.qmax);
    EXPECT_DOUBLE_EQ(point[soil::SU], c.su);
    EXPECT_DOUBLE_EQ(point[soil::SUR], c.sur);
    EXPECT_DOUBLE_EQ(point[soil::YSR], 1.5);
    EXPECT_DOUBLE_EQ(point[soil::PI], 25.0);
    EXPECT_DOUBLE_EQ(point[soil::QC], c.qc);
    EXPECT_DOUBLE_EQ(point[soil::FUSER], 1200.0);
    EXPECT_DOUBLE_EQ(point[soil::QUSER], 40000.0);
    const SoilValues& asRead = run.engine->S.SOILPT[2];
    const double lineB[] = {2000, 90000, 1500, 700, 1.5, 25, 3000, 1200, 40000};
    for (int column = soil::FMAX; column <= soil::QUSER; ++column)
      EXPECT_DOUBLE_EQ(asRead[column], lineB[column - soil::FMAX]) << "column " << column;
  }
}

TEST(RunDriver, SiExampleTipOfApiAgainstHandCalculation) {
  // closed_pile_layered_si: closed 406 mm pipe, 26 m with 1 m stick-up, so the tip node is at
  // 25 m in the sand below 12 m (Nq 40, QMAX 9600 kPa). Effective stress at 25 m:
  // 18 x 2 + 8 x 6 + 9 x 4 + 10 x 13 = 250 kPa; over the three-diameter window 25 -/+ 0.609 m
  // Nq x sigma' stays above 40 x 243.9 = 9756 kPa, so the unit end bearing is the 9600 kPa
  // limit on the full section 0.7853975 x 0.406^2 m^2 (end-bearing factor 1).
  EngineRun run;
  ASSERT_EQ(run.runExample("closed_pile_layered_si"), 0) << run.engine->stopReason;
  const RunState& S = run.engine->S;
  ASSERT_EQ(S.NPEN, 50);  // 25 m / 0.5 m
  // The pile data keep the data file's values; the working values have fields of their own.
  EXPECT_DOUBLE_EQ(S.TL, 26.0);
  EXPECT_DOUBLE_EQ(S.EMBED, 25.0);
  EXPECT_DOUBLE_EQ(S.OD, 406.0);    // mm
  EXPECT_DOUBLE_EQ(S.ODTZ, 0.406);  // m, the length unit of the load transfer
  const int api = imeth::API;
  const double tip = 9600.0 * 0.7853975 * 0.406 * 0.406;  // 1242.83 kN
  EXPECT_NEAR(S.CAP.TIP[api][51], tip, 1e-3);
  EXPECT_NEAR(S.CAP.TOTAL[api][51], S.CAP.SKIN[api][51] + tip, 1e-3);
  EXPECT_NEAR(S.SETL.ENDPEN[51], tip, 1e-3);  // API is the load-transfer method
}

}  // namespace
}  // namespace velto::engine::test
