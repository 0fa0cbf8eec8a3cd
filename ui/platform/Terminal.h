#pragma once
#include <optional>
#include <string>

namespace mirute {

// The terminal of the administrator's commands (--self-check,
// --set-passcode), each system's in a file of its own (TerminalPosix.cpp,
// TerminalWindows.cpp).

// Before anything is printed or read: on Windows the window program takes
// the console of the command prompt it was started from, and writes UTF-8
// to it; without a display on Linux the toolkit is started without one.
void UseStartingTerminal();

// Prints the prompt and reads one line without showing what is typed (a
// line from standard input as it is, when that is not a terminal), as
// UTF-8 and without its line end. Nullopt at the end of the input.
std::optional<std::string> ReadHiddenLine(const std::string& prompt);

}  // namespace mirute
