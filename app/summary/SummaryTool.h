#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace mirute {

// mirute-summary [--levels | --days | --mistakes] FOLDER...
// mirute-summary --xlsx FILE FOLDER...
// mirute-summary --help
// Writes the class summary of the record files in the folders as CSV to
// out (or the four tables to an Excel workbook), and one line of counts (or
// what went wrong) to err. Returns the exit status: 0, 1 when the output
// cannot be written, or 2 for a folder that cannot be read or a wrong
// command line. What it says on err is in Japanese, or in English where the
// user's language is another.
enum class MessageLanguage { Japanese, English };
int RunSummaryTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   MessageLanguage language = MessageLanguage::Japanese);

}  // namespace mirute
