#pragma once
// The batch tool's command line:
//
//   korvelpaint-cli [OPTIONS] INPUT OUTPUT [OPERATION ...]
//
// Options may stand anywhere; each one holds for the operations after it.
// The first two other arguments are INPUT and OUTPUT, the rest operations.
// "--" ends the options: every argument after it is positional.
#include <string>
#include <vector>

#include "core/app/batch_job.h"
#include "core/app/batch_values.h"

namespace korvel {

// args are the arguments after the program's name. With "--help" anywhere
// the job only asks for help. Throws BatchUsageError.
BatchJob ParseBatchCommandLine(const std::vector<std::string>& args);

// The text of --help: usage, options and every operation with its ranges.
std::string BatchHelpText();

}  // namespace korvel
