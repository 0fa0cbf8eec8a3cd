// The command line on Linux and other POSIX systems, where argv is already
// UTF-8 and standard output already passes bytes unchanged.
#include "app/summary/CommandLine.h"

namespace mirute {

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

void WriteStandardOutputAsBytes() {}

}  // namespace mirute
