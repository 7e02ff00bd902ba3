// korvelpaint-cli: the window's commands run on an image file from the
// command line. Argument parsing and the operations live in core/app; this
// file only maps them to standard output, standard error and exit codes.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "core/app/batch_command_line.h"
#include "core/app/batch_session.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// One line on standard error, whatever the message holds.
int Report(const std::string& message, int status) {
  std::string line = message;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "korvelpaint-cli: %s\n", line.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  korvel::BatchJob job;
  try {
    job = korvel::ParseBatchCommandLine(args);
  } catch (const korvel::BatchUsageError& e) {
    return Report(e.what(), kExitUsage);
  }
  if (job.Help) {
    std::fputs(korvel::BatchHelpText().c_str(), stdout);
    return 0;
  }
  try {
    korvel::BatchTimingReport timing;
    if (job.Time)
      timing = [](const std::string& operation, double ms) {
        std::fprintf(stderr, "%s: %.3f ms\n", operation.c_str(), ms);
      };
    korvel::RunBatchJob(job, timing);
  } catch (const std::bad_alloc&) {
    return Report("out of memory", kExitFailure);
  } catch (const std::exception& e) {
    return Report(e.what(), kExitFailure);
  }
  return 0;
}
