#pragma once
// Errors that end a run early. An InputError is a fatal input error (status 2) and carries the
// message that follows "*** INPUT ERROR: " in the report and on the console. A RunStop is a check
// that stops the run (status 1): beyond the run state's fixed storage, values that no pile or
// soil can have, a soil profile too shallow or an increment too long for the pile; it carries the
// reason for the caller and the lines that the report, and the console unless said otherwise,
// receive.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "velto/RunMessages.h"

namespace velto::engine {

struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RunStop : std::runtime_error {
  enum class Echo { reportAndConsole, reportOnly };

  // Two empty lines, then 10 blanks, "COMPUTATION DOES NOT PROCEED: " and the reason.
  explicit RunStop(const std::string& reason)
      : std::runtime_error(reason),
        lines{"", "", std::string(10, ' ') + std::string(message::computationStops) + reason},
        echo(Echo::reportAndConsole) {}

  // A stop with lines of its own.
  RunStop(const std::string& reason, std::vector<std::string> stopLines, Echo where)
      : std::runtime_error(reason), lines(std::move(stopLines)), echo(where) {}

  std::vector<std::string> lines;
  Echo echo;
};

}  // namespace velto::engine
