// names.dat: the version, banner lines and file names that the front end hands to a run. When a
// file name cannot be read the run asks for the three main names on the console.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/Engine.h"
#include "core/InputError.h"
#include "core/FortranFormat.h"

namespace velto::engine {
namespace {

constexpr const char* namesFile = "names.dat";

// The run state keeps a file name in 255 characters; a longer one would name another file.
constexpr size_t maxNameLength = 255;
// The name of an input given as text without a file name, in the messages about it.
constexpr const char* inMemoryName = "(in memory)";

// The four files of a run, in the order of names.dat lines 5 to 8.
constexpr const char* fileRoles[] = {"the data file", "the report", "the plot data file", "the CPT data file"};

std::string trimmed(std::string text) {
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return std::string(fmt::trimRight(text));
}

// The file a name leads to, for telling whether two names are one file: links resolved where
// they exist, "." and ".." removed.
std::filesystem::path resolved(const std::string& name) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::weakly_canonical(name, error);
  if (error) path = std::filesystem::absolute(name, error).lexically_normal();
  return path;
}

bool sameFile(const std::string& first, const std::string& second) {
  if (resolved(first) == resolved(second)) return true;
  std::error_code error;  // a hard link is the same file under another name
  return std::filesystem::equivalent(first, second, error) && !error;
}

// Refuses a blank or overlong file name and two roles for one file: the report or the plot data
// file would be written over the input or over each other. `firstLine` is the names.dat line of
// the data file's name, 0 when the names did not come from lines of a file. Only the files that
// the run opens (`used`) are checked.
void checkFileNames(const std::string (&files)[4], const std::string& source, int firstLine,
                    const bool (&used)[4] = {true, true, true, true}) {
  for (int i = 0; i < 4; ++i) {
    if (!used[i]) continue;
    const std::string where = firstLine > 0 ? source + ", line " + std::to_string(firstLine + i) : source;
    if (files[i].empty()) throw InputError(where + ": the name of " + fileRoles[i] + " is blank");
    if (files[i].size() > maxNameLength)
      throw InputError(where + ": the name of " + fileRoles[i] + " is longer than " + std::to_string(maxNameLength) +
                       " characters");
  }
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (used[i] && used[j] && sameFile(files[i], files[j]))
        throw InputError(source + ": " + fileRoles[i] + " and " + fileRoles[j] + " are the same file \"" + files[j] +
                         "\"");
}

}  // namespace

void Engine::readNamesFile() {
  if (preset) {
    S.NAMES = static_cast<const RunNames&>(*preset);
    // A text in memory without a name is called so in the messages about it.
    if (S.NAMES.dataFile.empty() && preset->dataText) S.NAMES.dataFile = inMemoryName;
    if (S.NAMES.cptFile.empty() && preset->cptText) S.NAMES.cptFile = inMemoryName;
    // A text given in memory and an output not written open no file.
    checkFileNames({S.NAMES.dataFile, S.NAMES.reportFile, S.NAMES.plotFile, S.NAMES.cptFile}, "the run's file names", 0,
                   {!preset->dataText, preset->writeFiles, preset->writeFiles, !preset->cptText});
    return;
  }
  std::ifstream names(namesFile, std::ios::binary);
  if (!names) throw InputError(std::string("cannot open ") + namesFile + " in the run folder");
  std::string line[4];
  for (int i = 0; i < 4; ++i)
    if (!std::getline(names, line[i]))
      throw InputError(std::string(namesFile) + ", line " + std::to_string(i + 1) + " is missing");
  S.NAMES.version = trimmed(line[0]).substr(0, 12);
  S.NAMES.bannerText1 = trimmed(line[1]).substr(0, 256);
  S.NAMES.bannerText2 = trimmed(line[2]).substr(0, 256);
  try {
    S.NAMES.bannerNumber = std::stoi(line[3]);
  } catch (const std::exception&) {
    throw InputError(std::string(namesFile) + ", line 4: the banner number \"" + trimmed(line[3]) +
                     "\" is not an integer");
  }

  std::string files[4];
  bool complete = true;
  for (auto& file : files) {
    if (!std::getline(names, file)) {
      complete = false;
      break;
    }
    file = trimmed(file);
  }
  if (!complete) {
    // Ask for the analysis data file, the report and the plot data file; the CPT data file
    // is not asked for.
    constexpr const char* prompts[] = {"ENTER A FILE NAME FOR YOUR INPUT FILE.",
                                       "ENTER A FILE NAME FOR YOUR OUTPUT FILE.",
                                       "ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE."};
    for (int i = 0; i < 3; ++i) {
      consoleLine("");
      consoleLine("");
      consoleLine(fmt::X(7) + prompts[i]);
      consoleLine(" ENTER >");
      if (!std::getline(*consoleInput, files[i])) throw InputError("no file name was entered at the console prompt");
      files[i] = trimmed(files[i]);
    }
  }
  // Names typed at the prompts leave the CPT data file unnamed; it lies beside the data file.
  if (files[3].empty() && !files[0].empty())
    files[3] = std::filesystem::path(files[0]).replace_extension(".cpt").string();
  if (complete)
    checkFileNames(files, namesFile, 5);
  else
    checkFileNames(files, "the names entered at the console", 0);
  S.NAMES.dataFile = files[0];
  S.NAMES.reportFile = files[1];
  S.NAMES.plotFile = files[2];
  S.NAMES.cptFile = files[3];
}

}  // namespace velto::engine
