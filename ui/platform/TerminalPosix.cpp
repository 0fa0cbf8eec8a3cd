// The administrator's terminal on Linux and other POSIX systems.
#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

#include "ui/platform/Terminal.h"

namespace mirute {

void UseStartingTerminal()
{
    // Over ssh or from a service there is no display: the fonts are still
    // found through fontconfig without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<std::string> ReadHiddenLine(const std::string& prompt)
{
    std::fputs(prompt.c_str(), stdout);
    std::fflush(stdout);
    termios before{};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        termios hidden = before;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
        std::fputs("\n", stdout);   // the Enter that was not shown
    }
    if (!read) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace mirute
