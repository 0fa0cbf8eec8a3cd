/*
 * Entry point of mirute-summary: sets standard output to pass raw bytes, picks the message
 * language from the user's settings and runs the tool on the UTF-8 arguments.
 */
#include <iostream>

#include "app/summary/CommandLine.h"
#include "app/summary/SummaryTool.h"
#include "records/FileSeam.h"

int main(int argc, char** argv)
{
    mirute::QuietDriveErrors();
    mirute::WriteStandardOutputAsBytes();
    std::ios::sync_with_stdio(false);
    const auto language =
        mirute::UserLanguageIsJapanese() ? mirute::MessageLanguage::Japanese : mirute::MessageLanguage::English;
    return mirute::RunSummaryTool(mirute::Utf8Arguments(argc, argv), std::cout, std::cerr, language);
}
