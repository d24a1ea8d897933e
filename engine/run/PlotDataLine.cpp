// Lines of the plot data file. The readers take every value as a blank-separated number, so a
// field printed as asterisks (a value too large for its columns, or no number at all) makes the
// whole file unreadable: the run stops there and names the quantity, while the report keeps the
// asterisks of its own line to show where.

#include <string>

#include "core/Engine.h"
#include "core/InputError.h"
#include "velto/RunMessages.h"

namespace velto::engine {

void Engine::plotLine(std::string_view row, std::initializer_list<std::string_view> quantities,
                      std::string_view context) {
  // A run that writes no files keeps its results in memory in full precision: no field to fit.
  if (plot.isOpen() && row.find('*') != std::string_view::npos) {
    size_t field = 0;
    for (size_t at = row.find_first_not_of(' '); at != std::string_view::npos && field < quantities.size();
         at = row.find_first_not_of(' ', at), ++field) {
      const size_t end = std::min(row.find(' ', at), row.size());
      if (row.substr(at, end - at).find_first_not_of('*') == std::string_view::npos)
        throw RunStop("THE " + std::string(quantities.begin()[field]) + std::string(context) +
                      std::string(message::doesNotFitPlotField));
      at = end;
    }
  }
  plot.line(row);
}

}  // namespace velto::engine
