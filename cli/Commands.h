#pragma once
// The subcommands of the velto program. Each takes its own arguments (after the command word)
// and returns the exit status: 0 success, 1 a run stopped by a check, 2 bad input or usage.

#include <span>
#include <string_view>

namespace velto::cli {

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for `velto --help`
  int (*run)(std::span<const std::string_view> args);
  void (*help)();
};

int runCommand(std::span<const std::string_view> args);
void runHelp();

}  // namespace velto::cli
