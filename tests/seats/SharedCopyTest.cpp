// The second folder as a share that two classroom machines write into with
// the same pupil name: the copy only ever grows during a lesson.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#endif

#include "seats/SeatRecords.h"
#include "tests/support/FaultyFiles.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using test::ReadBytes;
using test::TempDir;

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Lines that another machine appends between this seat's lines, also while
// this seat's copy is behind, stay where they are; this seat's lines follow.
TEST(SharedCopy, LinesOfAnotherMachineStay)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "copy");
    ProgramState state{3};
    state.SecondRecordDir = TempDir::Utf8(dir.path() / "copy") + "/";
    state.Seat(1).RecordPath = TempDir::Utf8(dir.path() / "a.REC");
    state.Seat(1).SecondRecordPath = TempDir::Utf8(dir.path() / "copy" / "ゆうと.dat");
    const auto copy = test::FromUtf8(state.Seat(1).SecondRecordPath);
    auto otherMachine = [&](const std::string& line) {
        std::string bytes = ReadBytes(copy) + line + "\r\n";
        test::WriteBytes(copy, bytes);
    };
    test::FaultyFiles files;

    ASSERT_EQ(StartRecordFiles(state, 1, files, "h"), RecordWrite::Done);
    ASSERT_EQ(AppendRecordLine(state, 1, files, "a"), RecordWrite::Done);
    otherMachine("x");
    ASSERT_EQ(AppendRecordLine(state, 1, files, "b"), RecordWrite::Done);
    files.Inject(test::FaultyFiles::Fault::WriteError, ".dat", 1);
    ASSERT_EQ(AppendRecordLine(state, 1, files, "c"), RecordWrite::CopyBehind);
    otherMachine("y");
    ASSERT_EQ(AppendRecordLine(state, 1, files, "d"), RecordWrite::Done);
    EXPECT_EQ(ReadBytes(copy), "h\r\na\r\nx\r\nb\r\ny\r\nc\r\nd\r\n");

    // A flush that fails, and then a write cut short inside the line: each
    // time the line is taken out again and comes whole with the next one,
    // after the line another machine appended meanwhile.
    files.Inject(test::FaultyFiles::Fault::FlushError, ".dat", 1);
    ASSERT_EQ(AppendRecordLine(state, 1, files, "e"), RecordWrite::CopyBehind);
    files.Inject(test::FaultyFiles::Fault::ShortWrite, ".dat", 1);
    ASSERT_EQ(AppendRecordLine(state, 1, files, "ffff"), RecordWrite::CopyBehind);
    otherMachine("z");
    ASSERT_EQ(AppendRecordLine(state, 1, files, "g"), RecordWrite::Done);
    EXPECT_EQ(ReadBytes(copy), "h\r\na\r\nx\r\nb\r\ny\r\nc\r\nd\r\nz\r\ne\r\nffff\r\ng\r\n");
    EXPECT_EQ(ReadBytes(dir.path() / "a.REC"), "h\r\na\r\nb\r\nc\r\nd\r\ne\r\nffff\r\ng\r\n");
}

#ifndef MIRUTE_COPY_WRITER
#error "the test needs the path of copy_writer"
#endif

// The writer program, which the build puts beside this test. Under Wine
// the build's own path of it is a Linux one, so there it is looked for
// beside the running test.
std::string CopyWriter()
{
#ifdef _WIN32
    wchar_t self[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    return TempDir::Utf8(std::filesystem::path(std::wstring(self, n)).parent_path() / "copy_writer.exe");
#else
    return MIRUTE_COPY_WRITER;
#endif
}

// Two machines, each its own process and primary folder, one shared second
// folder, faults put into the copy's writes of both: every line of both
// stays in the copy, in each machine's order (a line whose flush or close
// failed may stand again after the other machine's); each primary file is
// whole.
TEST(SharedCopy, TwoMachinesWritingOneNameLoseNoLine)
{
    TempDir dir;
    for (const char* folder : {"recA", "recB", "share"}) std::filesystem::create_directories(dir.path() / folder);
    // An ASCII name: the command line of a process is in the system's code
    // page on Windows.
    const auto copy = dir.path() / "share" / "yuto.dat";
    test::WriteBytes(copy, "h\r\n");   // a sign-in has started the copy
    constexpr int Count = 200;

    std::vector<std::thread> machines;
    for (const std::string tag : {"A", "B"}) {
        std::string command = "\"" + CopyWriter() + "\" \"" +
                              TempDir::Utf8(dir.path() / ("rec" + tag)) + "/\" \"" +
                              TempDir::Utf8(dir.path() / "share") + "/\" yuto " + tag + " " +
                              std::to_string(Count) + " " + (tag == "A" ? "11" : "12");
#ifdef _WIN32
        command = "\"" + command + "\"";   // cmd takes off the outer quotes
#endif
        machines.emplace_back([command] { EXPECT_EQ(std::system(command.c_str()), 0) << command; });
    }
    for (auto& machine : machines) machine.join();

    const std::vector<std::string> lines = Lines(ReadBytes(copy));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "h");
    for (const std::string tag : {"A", "B"}) {
        // A line may stand twice, never go missing.
        std::vector<int> order;
        for (const std::string& line : lines) {
            if (line.rfind(tag + " ", 0) != 0) continue;
            const int n = std::stoi(line.substr(2));
            if (order.empty() || order.back() < n) order.push_back(n);
        }
        ASSERT_EQ(order.size(), size_t(Count)) << tag;
        for (int i = 0; i < Count; ++i) EXPECT_EQ(order[i], i + 1) << tag;

        std::vector<std::string> primary;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path() / ("rec" + tag)))
            primary = Lines(ReadBytes(entry.path()));
        ASSERT_EQ(primary.size(), size_t(Count)) << tag;
        for (int i = 0; i < Count; ++i) {
            char want[16];
            std::snprintf(want, sizeof want, "%s %04d", tag.c_str(), i + 1);
            EXPECT_EQ(primary[i], want);
        }
    }
    for (const std::string& line : lines)
        EXPECT_TRUE(line == "h" || line.rfind("A ", 0) == 0 || line.rfind("B ", 0) == 0) << line;
}

}  // namespace
}  // namespace mirute
