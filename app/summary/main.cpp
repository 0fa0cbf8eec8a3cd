#include <iostream>
#include <string>
#include <vector>

#include "app/summary/SummaryTool.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// The arguments as UTF-8. On Windows argv is in the system's code page,
// which may not hold a Japanese folder name: they are read as the wide
// command line instead.
std::vector<std::string> Arguments(int argc, char** argv)
{
#ifdef _WIN32
    (void)argc, (void)argv;
    std::vector<std::string> args;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide != nullptr && i < count; ++i) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(n > 0 ? static_cast<size_t>(n) : 1u, '\0');
        if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), n, nullptr, nullptr);
        arg.pop_back();   // the terminating NUL
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The CSV's CR LF must reach the file unchanged.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    return mirute::RunSummaryTool(Arguments(argc, argv), std::cout, std::cerr);
}
