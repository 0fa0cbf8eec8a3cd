#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "records/FolderCheck.h"
#include "tests/support/FaultyFiles.h"
#include "tests/support/RecordTestSupport.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace mirute {
namespace {

namespace fs = std::filesystem;
using test::FaultyFiles;
using test::TempDir;

std::set<std::string> Tree(const fs::path& root)
{
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) found.insert(Utf8FromPath(entry.path()));
    return found;
}

// The folders an administrator meets after deploying, each with what the
// try must find and report; the folder is left as it was, with no test
// file in it.
TEST(FolderCheck, EachKindOfFolder)
{
    TempDir dir;
    fs::create_directories(dir.path() / "kiroku");
    fs::create_directories(test::FromUtf8(dir.Prefix() + "記録"));
    test::WriteBytes(dir.path() / "afile", "x");
    const struct {
        const char* what;
        std::string prefix;
        FolderWrite result;
        std::string folder;
        bool noFinalSeparator;
    } cases[] = {
        {"a writable folder", dir.Prefix() + "kiroku/", FolderWrite::Writable, dir.Prefix() + "kiroku", false},
        {"a Japanese name", dir.Prefix() + "記録/", FolderWrite::Writable, dir.Prefix() + "記録", false},
        {"a folder missing", dir.Prefix() + "missing/", FolderWrite::Missing, dir.Prefix() + "missing", false},
        {"a share not there", dir.Prefix() + "server/share/kiroku/", FolderWrite::Missing,
         dir.Prefix() + "server/share/kiroku", false},
        {"a file where the folder should be", dir.Prefix() + "afile/", FolderWrite::Missing, dir.Prefix() + "afile",
         false},
        // Without its final separator the last name begins the file names,
        // in the folder above.
        {"no final separator", dir.Prefix() + "kiroku", FolderWrite::Writable, TempDir::Utf8(dir.path()), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = Tree(dir.path());
        const FolderTry found = TryWritingUnder(RealFiles(), c.prefix);
        EXPECT_EQ(found.result, c.result);
        EXPECT_EQ(test::FromUtf8(found.folder), test::FromUtf8(c.folder));
        EXPECT_EQ(found.noFinalSeparator, c.noFinalSeparator);
        EXPECT_EQ(found.leftBehind, "");
        EXPECT_EQ(Tree(dir.path()), before);
    }
}

// A folder that is there but takes no file, at each step of the try: the
// file cannot be made, or its line cannot be written or put on the disk.
TEST(FolderCheck, AFolderThatTakesNoFileIsThereButNotWritable)
{
    TempDir dir;
    for (const auto fault : {FaultyFiles::Fault::OpenFails, FaultyFiles::Fault::WriteError,
                             FaultyFiles::Fault::FlushError, FaultyFiles::Fault::CloseError}) {
        FaultyFiles files;
        files.Inject(fault, "mirute-self-check");
        const FolderTry found = TryWritingUnder(files, dir.Prefix());
        EXPECT_EQ(found.result, FolderWrite::NotWritable);
        EXPECT_EQ(files.OpenHandles(), 0u);
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

#if !defined(_WIN32)
// A read-only folder for real: its permissions, or for root, who writes
// anywhere, a file system that takes no new file.
TEST(FolderCheck, AReadOnlyFolderIsNotWritable)
{
    TempDir dir;
    std::string prefix = "/proc/";
    if (::geteuid() != 0) {
        fs::create_directories(dir.path() / "locked");
        fs::permissions(dir.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        prefix = dir.Prefix() + "locked/";
    }
    const FolderTry found = TryWritingUnder(RealFiles(), prefix);
    EXPECT_EQ(found.result, FolderWrite::NotWritable);
    std::error_code ignored;   // made writable again for the clean-up
    fs::permissions(dir.path() / "locked", fs::perms::owner_all, fs::perm_options::add, ignored);
}
#endif

}  // namespace
}  // namespace mirute
