// names.dat: the version, banner lines and file names that the front end hands to a run. When a
// file name cannot be read the run asks for the three main names on the console.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "run/Engine.h"
#include "run/InputError.h"
#include "run/FortranFormat.h"

namespace velto::engine {
namespace {

constexpr const char* namesFile = "names.dat";

std::string trimmed(std::string text) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return std::string(fmt::trimRight(text));
}

} // namespace

void Engine::readNamesFile() {
    if (presetNames) {
        S.NAMES = *presetNames;
        return;
    }
    std::ifstream names(namesFile, std::ios::binary);
    if (!names) throw InputError(std::string("cannot open ") + namesFile + " in the run folder");
    std::string line[4];
    for (int i = 0; i < 4; ++i)
        if (!std::getline(names, line[i])) throw InputError(std::string(namesFile) + ", line " + std::to_string(i + 1) + " is missing");
    S.NAMES.VERSION = trimmed(line[0]).substr(0, 12);
    S.NAMES.BANNER1 = trimmed(line[1]).substr(0, 256);
    S.NAMES.BANNER2 = trimmed(line[2]).substr(0, 256);
    try {
        S.NAMES.BANNERNO = std::stoi(line[3]);
    } catch (const std::exception&) {
        throw InputError(std::string(namesFile) + ", line 4: the banner number \"" + trimmed(line[3]) + "\" is not an integer");
    }

    std::string files[4];
    bool complete = true;
    for (auto& file : files) {
        if (!std::getline(names, file)) {
            complete = false;
            break;
        }
        file = trimmed(file).substr(0, 255);
    }
    if (!complete) {
        // Ask for the analysis data file, the report and the plot data file; the CPT data file
        // is not asked for.
        constexpr const char* prompts[] = {"ENTER A FILE NAME FOR YOUR INPUT FILE.", "ENTER A FILE NAME FOR YOUR OUTPUT FILE.",
                                           "ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE."};
        for (int i = 0; i < 3; ++i) {
            consoleLine("");
            consoleLine("");
            consoleLine(fmt::X(7) + prompts[i]);
            consoleLine(" ENTER >");
            if (!std::getline(*consoleInput, files[i])) throw InputError("no file name was entered at the console prompt");
            files[i] = trimmed(files[i]).substr(0, 255);
        }
    }
    S.NAMES.INFILE = files[0];
    S.NAMES.OUTFILE = files[1];
    S.NAMES.PLOTFILE = files[2];
    S.NAMES.CPTFILE = files[3];
    // Names typed at the prompts leave the CPT data file unnamed; it lies beside the data file.
    if (S.NAMES.CPTFILE.empty())
        S.NAMES.CPTFILE = std::filesystem::path(S.NAMES.INFILE).replace_extension(".cpt").string();
}

} // namespace velto::engine
