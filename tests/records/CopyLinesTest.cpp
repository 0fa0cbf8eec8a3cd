// The second folder's copy under faults, on the system's own files: it holds
// only whole lines of this machine, however a write is cut short or its
// flush or close fails, unless another machine appended in the very moment
// between the fault and the look at the file's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/Cp932.h"
#include "records/RecordFile.h"
#include "records/RecordLines.h"
#include "tests/support/FaultyFiles.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

using Fault = test::FaultyFiles::Fault;
using test::ReadBytes;
using test::TempDir;

std::string Encoded(const std::string& utf8) { return *Utf8ToCp932(utf8) + "\r\n"; }

// A copy started by a sign-in, its header in it; lines appended as the seat
// writes them.
class CopyLines : public ::testing::Test {
protected:
    TempDir dir;
    test::FaultyFiles files;
    std::vector<std::string> lines{HeaderLine("ゆうと")};
    size_t written = 1;
    CopyEnd end;

    void SetUp() override { Restart(); }
    // A fresh sign-in, for the next case of a table.
    void Restart()
    {
        lines = {HeaderLine("ゆうと")}, written = 1, end = CopyEnd{};
        files.Clear();
        files.shortKeeps = -1;
        files.afterStrike = nullptr;
        test::WriteBytes(Path(), Encoded(lines[0]));
    }
    std::filesystem::path Path() const { return dir.path() / "ゆうと.dat"; }
    std::string Copy() const { return ReadBytes(Path()); }
    size_t Append(const std::string& line)
    {
        lines.push_back(line);
        written = AppendCopyLines(files, TempDir::Utf8(Path()), lines, written, end);
        return written;
    }
    // Every line since the sign-in, as this machine wrote them.
    std::string Ours() const
    {
        std::string bytes;
        for (const std::string& line : lines) bytes += Encoded(line);
        return bytes;
    }
    void OtherMachineAppends(const std::string& bytes) const
    {
        test::WriteBytes(Path(), Copy() + bytes);
    }
};

const std::string Other = Encoded("レベル02,'スタート','10:00:01'");   // another machine's pupil of the same name

// Lines with double-byte characters everywhere, so a cut falls between the
// two bytes of a character as well as between characters.
const std::vector<std::string> Kinds = {
    MenuLine("10:00:00"),
    StartLine("レベル01,'スタート','", "10:00:00"),
    AnswerLine("298.7 ÷ 14 = ", true, "21.3", "0.5", 123, 45),
    AnswerLine("3.6 ÷ 3 = ", false, "1.3", "", 7, 7),
};

// A write cut short after each byte of the line, its line end included:
// taken out again, so the copy never holds a piece and always reads as code
// page 932; the line comes whole with the next write. Lines another machine
// appended before the write stay.
TEST_F(CopyLines, AWriteCutShortAtEveryByteIsTakenOut)
{
    for (const bool otherBefore : {false, true}) {
        for (const std::string& line : Kinds) {
            const size_t size = Encoded(line).size();
            for (size_t keep = 0; keep < size; ++keep) {
                SCOPED_TRACE(line + " cut after " + std::to_string(keep) + (otherBefore ? ", another machine before" : ""));
                Restart();
                if (otherBefore) OtherMachineAppends(Other);
                const std::string before = Copy();

                files.Inject(Fault::ShortWrite, ".dat", 1);
                files.shortKeeps = static_cast<long long>(keep);
                EXPECT_EQ(Append(line), 1u);
                EXPECT_EQ(Copy(), before);
                EXPECT_EQ(files.OpenHandles(), 0u);
                files.Clear();
                EXPECT_EQ(Append("レベル01,'メニューへもどる','10:00:09'"), 3u);
                EXPECT_EQ(Copy(), before + Encoded(line) + Encoded(lines.back()));
                EXPECT_TRUE(Cp932ToUtf8(Copy()).has_value());
            }
        }
    }
}

// Another machine appends in the moment between the write cut short and the
// look at the end: its line stays, so the piece stays too, closed with a
// line end; whole lines and a line whose text is all there count as
// written, the rest is written whole after.
TEST_F(CopyLines, APieceAnotherMachineAppendedAfterIsClosed)
{
    const std::string line = MenuLine("10:00:00");
    const std::string bytes = Encoded(line);
    const size_t text = bytes.size() - 2;
    for (size_t keep = 0; keep < bytes.size(); ++keep) {
        SCOPED_TRACE("cut after " + std::to_string(keep));
        Restart();
        const std::string header = Copy();
        files.Inject(Fault::ShortWrite, ".dat", 1);
        files.shortKeeps = static_cast<long long>(keep);
        files.afterStrike = [&] { OtherMachineAppends(Other); };
        const size_t counted = Append(line);
        files.Clear();
        files.afterStrike = nullptr;
        Append("x");

        // Nothing written, nothing to close; otherwise the piece closed.
        const std::string closing = keep == 0 ? "" : keep <= text ? "\r\n" : std::string("\r\n").substr(keep - text);
        const bool lineCounted = keep >= text;
        EXPECT_EQ(counted, lineCounted ? 2u : 1u);
        EXPECT_EQ(Copy(), header + bytes.substr(0, keep) + Other + closing + (lineCounted ? "" : bytes) + "x\r\n");
        EXPECT_EQ(files.OpenHandles(), 0u);
    }
}

// A flush or a close that fails may leave the lines off the disk: they count
// as not written and are taken out again, then come whole with the next
// write. When another machine appended in between, they stay and are
// written once more: a line may stand twice, never go missing.
TEST_F(CopyLines, AFailedFlushOrCloseCountsAsNotWritten)
{
    for (const Fault fault : {Fault::FlushError, Fault::CloseError}) {
        for (const bool other : {false, true}) {
            SCOPED_TRACE(std::string(fault == Fault::FlushError ? "flush" : "close") + (other ? ", another machine" : ""));
            Restart();
            const std::string header = Copy();
            files.Inject(fault, ".dat", 1);
            if (other) files.afterStrike = [&] { OtherMachineAppends(Other); };
            EXPECT_EQ(Append("a"), 1u);
            EXPECT_EQ(Copy(), header + (other ? "a\r\n" + Other : ""));
            files.Clear();
            EXPECT_EQ(Append("b"), 3u);
            EXPECT_EQ(Copy(), header + (other ? "a\r\n" + Other : "") + "a\r\nb\r\n");
            EXPECT_EQ(files.OpenHandles(), 0u);
        }
    }
}

// A piece that cannot be taken out at once (the cut fails too, or the file
// cannot be opened again after a close that failed) is taken out before the
// next lines; while it cannot be, nothing is put after it. If another
// machine has appended after it meanwhile, it stays, closed.
TEST_F(CopyLines, APieceLeftInTheCopyIsTakenOutBeforeTheNextLines)
{
    struct Case {
        const char* name;
        Fault outer, inner;
        int innerPass;
        bool other;
    };
    const Case cases[] = {
        {"cut short, the cut fails", Fault::ShortWrite, Fault::CutFails, 0, false},
        {"close fails, no second open", Fault::CloseError, Fault::OpenFails, 1, false},
        {"cut short, the cut fails, another machine", Fault::ShortWrite, Fault::CutFails, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const std::string header = Copy();
        test::FaultyFiles outer(static_cast<FileSeam&>(files));
        files.Inject(c.inner, ".dat", 1, c.innerPass);
        outer.Inject(c.outer, ".dat", 1);
        lines.push_back("レベル01,'メニュー");
        written = AppendCopyLines(outer, TempDir::Utf8(Path()), lines, written, end);
        EXPECT_EQ(written, 1u);
        const std::string left = Copy();
        EXPECT_NE(left, header);

        // The cut fails once more: nothing goes after the piece.
        files.Inject(Fault::CutFails, ".dat", 1);
        EXPECT_EQ(Append("b"), 1u);
        EXPECT_EQ(Copy(), left);
        files.Clear();
        if (c.other) OtherMachineAppends(Other);
        EXPECT_EQ(Append("c"), 4u);
        if (c.other) {
            EXPECT_EQ(Copy(), left + Other + "\r\n" + Ours().substr(header.size()));
        } else {
            EXPECT_EQ(Copy(), Ours());
            EXPECT_TRUE(Cp932ToUtf8(Copy()).has_value());
        }
        EXPECT_EQ(files.OpenHandles(), 0u);
        EXPECT_EQ(outer.OpenHandles(), 0u);
    }
}

// The system's cut that looks at the end first.
TEST(FileSeam, CutBackIfEndsAtCutsOnlyAtThatEnd)
{
    TempDir dir;
    const std::string path = TempDir::Utf8(dir.path() / "c.dat");
    test::WriteBytes(dir.path() / "c.dat", "h\r\nabc");
    FileSeam& files = RealFiles();
    const int handle = files.Open(path, FileSeam::Mode::Append);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(files.Write(handle, "de", 2), 2);
    EXPECT_EQ(files.Position(handle), 8);
    EXPECT_EQ(files.CutBackIfEndsAt(handle, 7, 3), FileSeam::Cut::Moved);
    EXPECT_EQ(files.CutBackIfEndsAt(handle, 8, 3), FileSeam::Cut::Done);
    ASSERT_TRUE(files.Close(handle));
    EXPECT_EQ(ReadBytes(dir.path() / "c.dat"), "h\r\n");
}

}  // namespace
}  // namespace mirute
