#include <iostream>
#include <string>
#include <vector>

#include "app/summary/SummaryTool.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The CSV's CR LF must reach the file unchanged.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return mirute::RunSummaryTool(args, std::cout, std::cerr);
}
