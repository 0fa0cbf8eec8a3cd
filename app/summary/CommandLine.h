#pragma once
#include <string>
#include <vector>

namespace mirute {

// The arguments after the program's name, as UTF-8. On Windows argv is in
// the system's code page, which may not hold a Japanese folder name, so
// they are read from the wide command line there (CommandLineWindows.cpp;
// elsewhere CommandLinePosix.cpp).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output passes bytes unchanged, so the CSV's CR LF reaches the
// file as it is; a console shows UTF-8.
void WriteStandardOutputAsBytes();

// Whether the user's language is Japanese: on Windows the user's language
// of the system's texts, elsewhere the locale's (LC_ALL, LC_MESSAGES, LANG).
bool UserLanguageIsJapanese();

}  // namespace mirute
