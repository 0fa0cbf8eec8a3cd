// The command line on Linux and other POSIX systems, where argv is already
// UTF-8 and standard output already passes bytes unchanged.
#include "app/summary/CommandLine.h"

#include <cstdlib>
#include <string_view>

namespace mirute {

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

void WriteStandardOutputAsBytes() {}

bool UserLanguageIsJapanese()
{
    // The first of these that is set decides, as for any program's messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ja");
    }
    return false;
}

}  // namespace mirute
