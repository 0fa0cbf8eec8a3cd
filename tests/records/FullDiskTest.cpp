// A real file system that fills up: a small tmpfs mounted for the test.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "records/Cp932.h"
#include "records/RecordFile.h"
#include "records/RecordLines.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

class FullDisk : public ::testing::Test {
protected:
    test::TempDir dir;
    bool mounted = false;

    void SetUp() override
    {
        if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=16k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "); needs root";
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted) ::umount(dir.path().c_str());
    }
};

// Each kind of line is written until the disk is full; the file then ends
// with a whole line, and every line in it is one that was reported written.
TEST_F(FullDisk, NoLineIsEverTorn)
{
    const std::string kinds[] = {
        HeaderLine("あいう"),
        StartLine("レベル09,'スタート','", "10:46:21"),
        AnswerLine("298.7 ÷ 14 = ", true, "21.3", "0.5", 123, 45),
        AnswerLine("298.7 ÷ 14 = ", false, "21", "", 123, 45),
        MenuLine("10:49:02"),
    };
    for (const std::string& line : kinds) {
        SCOPED_TRACE(line);
        const std::string path = dir.Prefix() + "r.REC";
        std::filesystem::remove(dir.path() / "r.REC");
        // Leave an odd number of bytes free, so a line cannot fit exactly.
        std::filesystem::remove(dir.path() / "filler");
        std::ofstream(dir.path() / "filler") << std::string(16 * 1024 - 4096 - 7, 'x');

        std::string expected;
        int written = 0;
        while (WriteRecordLine(RealFiles(), path, FileSeam::Mode::Append, line)) {
            expected += *Utf8ToCp932(line) + "\r\n";
            ASSERT_LT(++written, 10000);
        }
        for (int more = 0; more < 3; ++more) EXPECT_FALSE(WriteRecordLine(RealFiles(), path, FileSeam::Mode::Append, line));
        EXPECT_GT(written, 0);
        EXPECT_EQ(test::ReadBytes(dir.path() / "r.REC"), expected);
    }
}

}  // namespace
}  // namespace mirute
