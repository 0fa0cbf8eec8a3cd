// Windows' own "no disk" box stays away once the program has started.
#include <gtest/gtest.h>
#include <windows.h>

#include "records/FileSeam.h"

namespace mirute {
namespace {

TEST(DriveErrorsTest, TheSystemAsksForNoDiskAndKeepsTheModeItWasStartedWith)
{
    const UINT before = ::GetErrorMode();
    ::SetErrorMode(SEM_NOGPFAULTERRORBOX);
    QuietDriveErrors();
    const UINT mode = ::GetErrorMode();
    ::SetErrorMode(before);
    EXPECT_TRUE(mode & SEM_FAILCRITICALERRORS);
    EXPECT_TRUE(mode & SEM_NOOPENFILEERRORBOX);
    EXPECT_TRUE(mode & SEM_NOGPFAULTERRORBOX);
}

}  // namespace
}  // namespace mirute
