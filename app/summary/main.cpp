#include <iostream>

#include "app/summary/CommandLine.h"
#include "app/summary/SummaryTool.h"
#include "records/FileSeam.h"

int main(int argc, char** argv)
{
    mirute::QuietDriveErrors();
    mirute::WriteStandardOutputAsBytes();
    std::ios::sync_with_stdio(false);
    return mirute::RunSummaryTool(mirute::Utf8Arguments(argc, argv), std::cout, std::cerr);
}
