// Every place a record line is written, under every kind of file fault:
// what the pupil sees, both files' lines after the fault and after the
// fault is gone, the marks, tries and misses, and no file left open.
#include <algorithm>
#include <filesystem>

#include "answering/Review.h"

#include "tests/support/DrillFixture.h"

namespace mirute::test {
namespace {

using Fault = FaultyFiles::Fault;

enum class WritePoint {
    SignInPrimary, SignInSecond, LevelStart, LevelStartSecond, RowMenu, CheckPrimary, CheckSecond, EndOfSet,
    ReviewAfterEndOfSet
};

const char* const DiskMessage = "データ記録用フロッピーディスクをセットしてください。";
const char* const Header = "ミルテ 'あ'";
const char* const Start = "レベル01,'スタート','10:00:00'";
const char* const Menu = "レベル01,'メニューへもどる','10:00:00'";

class RecordFaultTest : public DrillTest, public ::testing::WithParamInterface<std::tuple<WritePoint, Fault>> {
protected:
    void SetUp() override
    {
        DrillTest::SetUp();
        std::filesystem::create_directories(dir.path() / "second");
        state.SecondRecordDir = dir.Prefix() + "second/";
        clock.Set(10, 0, 0);
    }
    std::vector<std::string> Primary() { return Lines(Seat(1).RecordPath); }
    // The copy read whole, as code page 932: a write cut short, or one whose
    // flush or close failed, is taken out of it again.
    std::vector<std::string> Second() { return Lines(Seat(1).SecondRecordPath); }
    void Strike(const char* folder, int pass = 0) { files.Inject(std::get<1>(GetParam()), folder, -1, pass); }
    QuestionResult Mark(int q) { return Seat(1).Record(q).Mark; }
    int Tries(int q) { return Seat(1).Record(q).Tries; }
    void Started()
    {
        SignIn(1, "あ", 5);
        StartLevel(1, 0);
    }
    using Lines_ = std::vector<std::string>;
};

TEST_P(RecordFaultTest, NothingIsLostAndNoMarkChanges)
{
    const WritePoint point = std::get<0>(GetParam());
    long headers = 1, starts = 1;
    size_t messagesAtMost = 1;
    switch (point) {
    case WritePoint::SignInPrimary:
        Strike("records/");
        SignIn(1, "あ", 5);
        EXPECT_EQ(messages.shown, Lines_{DiskMessage});
        EXPECT_EQ(Primary(), Lines_{});
        EXPECT_EQ(screen.Seen(1), "sign-in");
        files.Clear();
        SignIn(1, "あ", 5);
        EXPECT_EQ(Primary(), Lines_{Header});
        EXPECT_EQ(screen.Seen(1), "level menu");
        break;
    case WritePoint::SignInSecond:
        // Both files or no sign-in: the seat stays on its sign-in panel and
        // the header already in the primary file stays there.
        Strike("second/");
        SignIn(1, "あ", 5);
        EXPECT_EQ(messages.shown, Lines_{DiskMessage});
        EXPECT_EQ(Primary(), Lines_{Header});
        EXPECT_EQ(Second(), Lines_{});
        EXPECT_EQ(screen.Seen(1), "sign-in");
        EXPECT_EQ(Seat(1).QuestionTotal, 0);
        files.Clear();
        SignIn(1, "あ", 5);   // the same minute, so the same primary file
        EXPECT_EQ(Primary(), (Lines_{Header, Header}));
        EXPECT_EQ(Second(), Lines_{Header});
        EXPECT_EQ(screen.Seen(1), "level menu");
        StartLevel(1, 0);
        headers = 2;
        break;
    case WritePoint::LevelStart:
        SignIn(1, "あ", 5);
        Strike("records/");
        StartLevel(1, 0);
        EXPECT_EQ(messages.shown, Lines_{DiskMessage});
        EXPECT_EQ(Primary(), Lines_{Header});
        EXPECT_EQ(screen.Seen(1), "level menu");
        EXPECT_TRUE(board.calls.empty());
        files.Clear();
        StartLevel(1, 0);
        EXPECT_EQ(screen.Seen(1), "board");
        break;
    case WritePoint::LevelStartSecond:
        // The start line stays in the primary file, the seat on its menu;
        // the next start catches the copy up with it.
        SignIn(1, "あ", 5);
        Strike("second/");
        StartLevel(1, 0);
        EXPECT_EQ(messages.shown, Lines_{DiskMessage});
        EXPECT_EQ(Primary(), (Lines_{Header, Start}));
        EXPECT_EQ(Second(), Lines_{Header});
        EXPECT_EQ(screen.Seen(1), "level menu");
        EXPECT_TRUE(board.calls.empty());
        files.Clear();
        StartLevel(1, 0);
        EXPECT_EQ(screen.Seen(1), "board");
        EXPECT_EQ(Primary(), (Lines_{Header, Start, Start}));
        starts = 2;
        break;
    case WritePoint::RowMenu:
        Started();
        Strike("records/");
        RowMenu(drill, 1);
        EXPECT_EQ(messages.shown, Lines_{DiskMessage});
        EXPECT_EQ(Primary(), (Lines_{Header, Start}));
        EXPECT_EQ(screen.Seen(1), "board");
        files.Clear();
        RowMenu(drill, 1);   // pressed again
        EXPECT_EQ(Primary(), (Lines_{Header, Start, Menu}));
        EXPECT_EQ(screen.Seen(1), "level menu");
        break;
    case WritePoint::CheckPrimary: {
        Started();
        Type(1, RightQuotient(1));
        if (!RightRemainder(1).empty()) FAIL() << "level 1 has no remainders";
        Strike("records/");
        Check(1);
        EXPECT_EQ(messages.shown, Lines_{DiskMessage});
        EXPECT_EQ(Primary(), (Lines_{Header, Start}));
        EXPECT_EQ(Tries(1), 0);
        EXPECT_EQ(Mark(1), QuestionResult::Open);
        EXPECT_EQ(Seat(1).PrevQuotientText, "");
        EXPECT_EQ(board.rows[1].marksShown, 0);
        files.Clear();
        Check(1);   // pressed again: the first try, so ○
        EXPECT_EQ(Mark(1), QuestionResult::FirstTry);
        EXPECT_EQ(Tries(1), 1);
        EXPECT_EQ(Primary().size(), 3u);
        break;
    }
    case WritePoint::CheckSecond:
        Started();
        Strike("second/");
        AnswerRight(1);
        Answer(1, "999", "");
        EXPECT_EQ(messages.shown, Lines_{});
        EXPECT_EQ(Mark(1), QuestionResult::FirstTry);
        EXPECT_EQ(Tries(2), 1);
        EXPECT_EQ(Seat(1).MissCount, 1);
        EXPECT_EQ(Primary().size(), 4u);
        EXPECT_EQ(Second(), (Lines_{Header, Start}));
        files.Clear();
        AnswerRight(1);
        EXPECT_EQ(Mark(2), QuestionResult::LaterTry);   // △: one miss, then right
        break;
    case WritePoint::EndOfSet:
        Started();
        for (int q = 1; q < 5; ++q) AnswerRight(1);
        Strike("records/", 1);   // the last answer's line goes through, the menu line does not
        AnswerRight(1);
        EXPECT_EQ(messages.shown, Lines_{DiskMessage});
        EXPECT_EQ(Mark(5), QuestionResult::FirstTry);
        EXPECT_EQ(Primary().size(), 7u);
        EXPECT_EQ(screen.Seen(1), "all right");
        files.Clear();
        CloseAllRightPicture(drill, 1);   // its menu button writes the menu line first
        EXPECT_EQ(Primary().back(), Menu);
        EXPECT_EQ(screen.Seen(1), "level menu");
        break;
    case WritePoint::ReviewAfterEndOfSet: {
        Started();
        for (int i = 0; i < 3; ++i) Answer(1, "999", "");   // question 1 marked ×
        for (int q = 2; q < 5; ++q) AnswerRight(1);
        Strike("records/", 1);   // the menu line at the end of the set fails
        AnswerRight(1);
        ASSERT_EQ(screen.Seen(1), "result");
        const auto before = Primary();
        StartReview(drill, 1);   // the disk still fails: no review
        EXPECT_EQ(messages.shown, (Lines_{DiskMessage, DiskMessage}));
        EXPECT_EQ(Primary(), before);
        EXPECT_EQ(screen.Seen(1), "result");
        files.Clear();
        StartReview(drill, 1);   // the menu line first, then the review's start
        EXPECT_EQ(screen.Seen(1), "board");
        const auto after = Primary();
        ASSERT_EQ(after.size(), before.size() + 2);
        EXPECT_EQ(after[after.size() - 2], Menu);
        EXPECT_EQ(after.back(), Start);
        starts = 2;
        messagesAtMost = 2;
        break;
    }
    }
    EXPECT_EQ(files.OpenHandles(), 0u);
    EXPECT_GT(files.struck, 0);
    // After recovery the copy again holds the primary's lines since the
    // latest sign-in, and no primary line was written more often than its
    // button was pressed.
    const auto primary = Primary();
    const auto latestHeader = std::find(primary.rbegin(), primary.rend(), Header).base() - 1;
    EXPECT_EQ(Second(), Lines_(latestHeader, primary.end()));
    EXPECT_EQ(std::count(primary.begin(), primary.end(), Header), headers);
    EXPECT_LE(std::count(primary.begin(), primary.end(), Start), starts);
    EXPECT_LE(messages.shown.size(), messagesAtMost);
}

// A network share that drops after the second question and is back before
// the last: marks, pictures and score as without the fault, and the copy
// whole again at the end.
TEST_F(DrillTest, ASecondFolderThatComesAndGoesChangesNothingForThePupil)
{
    const auto second = dir.path() / "second";
    std::filesystem::create_directories(second);
    state.SecondRecordDir = dir.Prefix() + "second/";
    SignIn(3, "う", 5);
    StartLevel(3, 0);
    AnswerRight(3);
    Answer(3, "999", "");
    AnswerRight(3);
    std::filesystem::remove_all(second);
    Answer(3, "999", "");
    Answer(3, "998", "");
    Answer(3, "997", "");   // the third miss
    AnswerRight(3);
    std::filesystem::create_directories(second);
    AnswerRight(3);

    const SeatState& s = Seat(3);
    const QuestionResult marks[] = {QuestionResult::FirstTry, QuestionResult::LaterTry, QuestionResult::Missed,
                                  QuestionResult::FirstTry, QuestionResult::FirstTry};
    for (int q = 1; q <= 5; ++q) EXPECT_EQ(s.Record(q).Mark, marks[q - 1]) << q;
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(screen.Seen(3), "result");
    EXPECT_EQ(screen.At(3).score, "出題数(5) ○○○××");
    const auto primary = Lines(s.RecordPath);
    EXPECT_EQ(primary.size(), 2u + 8u + 1u);   // header, start, eight answers, menu
    EXPECT_EQ(Lines(s.SecondRecordPath), primary);
    EXPECT_EQ(files.OpenHandles(), 0u);
}

std::string Name(const ::testing::TestParamInfo<std::tuple<WritePoint, Fault>>& info)
{
    static const char* points[] = {"SignInPrimary", "SignInSecond", "LevelStart",  "LevelStartSecond",  "RowMenu",
                                   "CheckPrimary",  "CheckSecond",  "EndOfSet",    "ReviewAfterEndOfSet"};
    static const char* faults[] = {"None", "OpenFails", "ShortWrite", "WriteError", "FlushError", "CloseError"};
    return std::string(points[static_cast<int>(std::get<0>(info.param))]) + "_" +
           faults[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    EveryWritePointAndFault, RecordFaultTest,
    ::testing::Combine(::testing::Values(WritePoint::SignInPrimary, WritePoint::SignInSecond, WritePoint::LevelStart,
                                         WritePoint::LevelStartSecond, WritePoint::RowMenu, WritePoint::CheckPrimary,
                                         WritePoint::CheckSecond, WritePoint::EndOfSet,
                                         WritePoint::ReviewAfterEndOfSet),
                       ::testing::Values(Fault::OpenFails, Fault::ShortWrite, Fault::WriteError, Fault::FlushError,
                                         Fault::CloseError)),
    Name);

}  // namespace
}  // namespace mirute::test
