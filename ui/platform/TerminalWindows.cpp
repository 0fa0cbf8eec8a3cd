// The administrator's terminal on Windows: the console of the command
// prompt that started the window program, which has none of its own.
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "ui/platform/Terminal.h"

namespace mirute {
namespace {

bool HasHandle(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

std::string Utf8Of(const std::wstring& wide)
{
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string text(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr, nullptr);
    return text;
}

}  // namespace

void UseStartingTerminal()
{
    // Output sent to a file or a pipe keeps its handle; otherwise the
    // console of the command prompt, when there is one.
    const bool out = HasHandle(STD_OUTPUT_HANDLE), err = HasHandle(STD_ERROR_HANDLE), in = HasHandle(STD_INPUT_HANDLE);
    if ((!out || !err || !in) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
        if (!in) std::freopen("CONIN$", "r", stdin);
    }
    SetConsoleOutputCP(CP_UTF8);
}

std::optional<std::string> ReadHiddenLine(const std::string& prompt)
{
    std::fputs(prompt.c_str(), stdout);
    std::fflush(stdout);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (input == nullptr || input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode)) {
        // Not a console: a line of the input as it comes.
        std::string line;
        if (!std::getline(std::cin, line)) return std::nullopt;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    SetConsoleMode(input, (mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT);
    std::wstring wide;
    bool ended = false;
    for (;;) {
        wchar_t c = 0;
        DWORD got = 0;
        if (!ReadConsoleW(input, &c, 1, &got, nullptr) || got == 0) {
            ended = true;
            break;
        }
        if (c == L'\n') break;
        if (c != L'\r') wide.push_back(c);
    }
    SetConsoleMode(input, mode);
    std::fputs("\n", stdout);
    if (ended && wide.empty()) return std::nullopt;
    return Utf8Of(wide);
}

}  // namespace mirute
