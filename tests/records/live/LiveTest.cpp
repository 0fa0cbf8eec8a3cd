// The class during the lesson, without a window: record lines to each
// pupil's live state and the reasons a pupil needs the teacher.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

#include "records/Cp932.h"
#include "records/PupilNumbers.h"
#include "records/RecordLines.h"
#include "records/live/LiveClass.h"
#include "records/RecordDay.h"
#include "tests/support/RecordTestSupport.h"

namespace mirute {
namespace {

const std::string Start5 = "レベル05,'スタート','";

std::string Start(const char* time, const std::string& literal = Start5) { return StartLine(literal, time); }
std::string Right(const char* problem, int levelSeconds, const char* quotient = "2.8")
{
    return AnswerLine(problem, true, quotient, "0.2", levelSeconds, 5);
}
std::string Wrong(const char* problem, int levelSeconds, const char* typed = "2.6")
{
    return AnswerLine(problem, false, typed, "", levelSeconds, 5);
}

// A set of five: ○, △ on 8.6÷3, ○, × on 7.1÷4, ○.
std::vector<std::string> SetWithMisses()
{
    return {Start("10:00:00"),      Right("5.2 ÷ 4 = ", 10),  Wrong("8.6 ÷ 3 = ", 20), Right("8.6 ÷ 3 = ", 30),
            Right("9.1 ÷ 7 = ", 40), Wrong("7.1 ÷ 4 = ", 50), Wrong("7.1 ÷ 4 = ", 60), Wrong("7.1 ÷ 4 = ", 70),
            Right("6.3 ÷ 9 = ", 80), MenuLine("10:01:25")};
}

struct LiveCase {
    const char* name;
    std::vector<std::string> lines;
    long now;   // seconds since midnight
    bool inSet;
    int level, question, questionsInSet, tries;
    std::string marks;   // "o", "t", "x"
    std::vector<NeedReason> reasons;
    bool idle;
    long signedInAt = -1;   // the sign-in's time, as a header-only file's write time tells it
};

std::string MarksOf(const LivePupil& pupil)
{
    std::string marks;
    for (LiveMark m : pupil.Marks()) marks += m == LiveMark::Right ? 'o' : m == LiveMark::RightLater ? 't' : 'x';
    return marks;
}

std::vector<LiveCase> Cases()
{
    const std::string h = HeaderLine("ゆうと");
    auto with = [&](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const long ten = 10 * 3600;
    return {
        {"RightAnswers", {h, Start("10:00:00"), Right("5.2 ÷ 4 = ", 10), Right("9.1 ÷ 7 = ", 20)}, ten + 30, true, 5,
         3, 0, 0, "oo", {}, false},
        {"AMissOpen", {h, Start("10:00:00"), Wrong("8.6 ÷ 3 = ", 10), Wrong("8.6 ÷ 3 = ", 15)}, ten + 30, true, 5, 1,
         0, 2, "", {}, false},
        {"ThirdMiss",
         {h, Start("10:00:00"), Wrong("8.6 ÷ 3 = ", 10), Wrong("8.6 ÷ 3 = ", 15), Wrong("8.6 ÷ 3 = ", 20)},
         ten + 30, true, 5, 2, 0, 0, "x", {NeedReason::MissedThreeTimes}, false},
        {"ThirdMissThenATryAtTheNext",
         {h, Start("10:00:00"), Wrong("8.6 ÷ 3 = ", 10), Wrong("8.6 ÷ 3 = ", 15), Wrong("8.6 ÷ 3 = ", 20),
          Wrong("7.1 ÷ 4 = ", 25)},
         ten + 30, true, 5, 2, 0, 1, "x", {}, false},
        {"TwoMissedInARow",
         {h, Start("10:00:00"), Wrong("8.6 ÷ 3 = ", 10), Wrong("8.6 ÷ 3 = ", 15), Wrong("8.6 ÷ 3 = ", 20),
          Wrong("7.1 ÷ 4 = ", 25), Wrong("7.1 ÷ 4 = ", 30), Wrong("7.1 ÷ 4 = ", 35)},
         ten + 40, true, 5, 3, 0, 0, "xx", {NeedReason::MissedThreeTimes, NeedReason::TwoMissedInARow}, false},
        {"LongOnOneQuestion", {h, Start("10:00:00"), Right("5.2 ÷ 4 = ", 10)}, ten + 10 + 121, true, 5, 2, 0, 0, "o",
         {NeedReason::LongOnOneQuestion}, false},
        // A question open long stays a reason however long it stays open,
        // and a pupil with a question open is never idle.
        {"OpenPastTheIdleTime", {h, Start("10:00:00"), Right("5.2 ÷ 4 = ", 10)}, ten + 10 + 301, true, 5, 2, 0, 0,
         "o", {NeedReason::LongOnOneQuestion}, false},
        {"OpenForHalfAnHour", {h, Start("10:00:00"), Wrong("8.6 ÷ 3 = ", 10)}, ten + 1800, true, 5, 1, 0, 1, "",
         {NeedReason::LongOnOneQuestion}, false},
        {"ThirdMissLongAgo",
         {h, Start("10:00:00"), Wrong("8.6 ÷ 3 = ", 10), Wrong("8.6 ÷ 3 = ", 15), Wrong("8.6 ÷ 3 = ", 20)},
         ten + 3600, true, 5, 2, 0, 0, "x", {NeedReason::MissedThreeTimes, NeedReason::LongOnOneQuestion}, false},
        // No question open: idle from the menu line or the sign-in on.
        {"AtTheMenuPastTheIdleTime", with({h}, SetWithMisses()), ten + 85 + 301, false, 5, 0, 5, 0, "otoxo", {}, true},
        {"AtTheMenuWithinTheIdleTime", with({h}, SetWithMisses()), ten + 85 + 299, false, 5, 0, 5, 0, "otoxo", {},
         false},
        {"SignedInWithoutALevelPastTheIdleTime", {h}, ten + 301, false, 0, 0, 0, 0, "", {}, true, ten},
        {"SignedInWithoutALevelWithinTheIdleTime", {h}, ten + 299, false, 0, 0, 0, 0, "", {}, false, ten},
        {"SignedInAtAnUnknownTime", {h}, ten + 3600, false, 0, 0, 0, 0, "", {}, false},

        {"MenuEndsTheSet", with({h}, SetWithMisses()), ten + 90, false, 5, 0, 5, 0, "otoxo", {}, false},
        // The sign-in's first full set tells how many questions a set has.
        {"NextSetKnowsItsSize",
         with(with({h}, SetWithMisses()), {Start("10:02:00", "レベル04,'スタート','"), Right("95.2 ÷ 36 = ", 30)}),
         ten + 150, true, 4, 2, 5, 0, "o", {}, false},
        // A review asks the △ and × problems again: two questions.
        {"ReviewSet", with(with({h}, SetWithMisses()), {Start("10:02:00"), Right("8.6 ÷ 3 = ", 9)}), ten + 130, true,
         5, 2, 2, 0, "o", {}, false},
        {"SameLevelOtherProblemIsNoReview",
         with(with({h}, SetWithMisses()), {Start("10:02:00"), Right("4.8 ÷ 6 = ", 9)}), ten + 130, true, 5, 2, 5, 0,
         "o", {}, false},
        // Level 10 writes レベル07.
        {"LevelTenStart", {h, Start("10:00:00", "レベル07,'スタート','")}, ten + 5, true, 10, 1, 0, 0, "", {}, false},
        {"SignInAgainStartsAfresh", with(with({h}, SetWithMisses()), {h}), ten + 100, false, 0, 0, 0, 0, "", {},
         false},
        {"LinesOfNoKindChangeNothing", {h, Start("10:00:00"), "garbage", "'8.6 ÷ 3 = ','2',×,1'"}, ten + 5, true, 5,
         1, 0, 0, "", {}, false},
        {"AcrossMidnight", {h, Start("23:59:30"), Right("5.2 ÷ 4 = ", 20)}, 30 + 121, true, 5, 2, 0, 0, "o",
         {NeedReason::LongOnOneQuestion}, false},
    };
}

TEST(LivePupil, LinesToLiveStateAndReasons)
{
    for (const LiveCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        LivePupil pupil;
        for (const std::string& line : c.lines) pupil.Feed(line);
        if (c.signedInAt >= 0) pupil.SignedInAt(c.signedInAt);
        EXPECT_EQ(pupil.Name(), "ゆうと");
        EXPECT_EQ(pupil.InSet(), c.inSet);
        EXPECT_EQ(pupil.Level(), c.level);
        EXPECT_EQ(pupil.Question(), c.question);
        EXPECT_EQ(pupil.QuestionsInSet(), c.questionsInSet);
        EXPECT_EQ(pupil.Tries(), c.tries);
        EXPECT_EQ(MarksOf(pupil), c.marks);
        EXPECT_EQ(pupil.NeedsTeacher(c.now, LiveRules{}), c.reasons);
        EXPECT_EQ(pupil.Idle(c.now, LiveRules{}), c.idle);
    }
}

TEST(LivePupil, KeepsTheLatestWrongAnswerAndWhenTheQuestionOpened)
{
    LivePupil pupil;
    for (const std::string& line : {HeaderLine("あ"), Start("09:30:00"), Right("5.2 ÷ 4 = ", 40),
                                    Wrong("8.6 ÷ 3 = ", 55, "28"), Wrong("8.6 ÷ 3 = ", 70, "2.9")})
        pupil.Feed(line);
    EXPECT_EQ(pupil.LastWrongProblem(), "8.6 ÷ 3 = ");
    EXPECT_EQ(pupil.LastWrongTyped(), "2.9");
    EXPECT_EQ(pupil.QuestionOpenSince(), 9 * 3600 + 30 * 60 + 40);
    EXPECT_EQ(pupil.LastLineAt(), 9 * 3600 + 30 * 60 + 70);
    // The teacher's own thresholds.
    EXPECT_TRUE(pupil.NeedsTeacher(9 * 3600 + 30 * 60 + 40 + 61, LiveRules{60, 600}).size() == 1);
    EXPECT_TRUE(pupil.NeedsTeacher(9 * 3600 + 30 * 60 + 40 + 61, LiveRules{}).empty());
}

// A record keeps only the quotient of a wrong try: a right quotient marked
// wrong means its remainder was wrong, typed where the problem divides out
// or not the right one. Anything else says nothing of the remainder.
TEST(LivePupil, TheRemainderOfAWrongTryWithTheRightQuotient)
{
    struct Case {
        int level;
        const char* problem;
        const char* typed;
        WrongRemainder remainder;
    };
    using enum WrongRemainder;
    const Case cases[] = {
        {1, "3.6 ÷ 3 = ", "1.2", TypedWhereNone},       {4, "32.2 ÷ 14 = ", "2.3", TypedWhereNone},
        {6, "21 ÷ 4 = ", "5.25", TypedWhereNone},       {8, "30 ÷ 2 = ", "15", TypedWhereNone},
        {9, "234 ÷ 3 = ", "78", TypedWhereNone},        {5, "8.6 ÷ 3 = ", "2.8", NotTheRightOne},
        {9, "236 ÷ 3 = ", "78", NotTheRightOne},        {10, "857 ÷ 36 = ", "23", NotTheRightOne},
        {8, "31 ÷ 4 = ", "7.7", NotTheRightOne},
        // Wrong quotients, refused forms, more places than the level asks.
        {1, "3.6 ÷ 3 = ", "1.3", NotKnown},             {1, "3.6 ÷ 3 = ", "12", NotKnown},
        {1, "3.6 ÷ 3 = ", "1.20", NotKnown},            {4, "32.2 ÷ 14 = ", ".23", NotKnown},
        {9, "7 ÷ 2 = ", "3.5", NotKnown},               {5, "8.6 ÷ 3 = ", "2.86", NotKnown},
        {5, "8.6 ÷ 3 = ", "2", NotKnown},               {1, "3.6 ÷ 3 = ", "", NotKnown},
        {1, "3.6 ÷ 3 = ", "99999999999999999999", NotKnown}, {1, "not a problem", "1.2", NotKnown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.problem) + c.typed);
        EXPECT_EQ(RemainderOfWrongTry(c.level, c.problem, c.typed), c.remainder);
    }

    // Fed line by line, the latest wrong try carries it.
    LivePupil pupil;
    for (const std::string& line : {HeaderLine("あ"), Start("09:30:00", "レベル01,'スタート','"),
                                    Wrong("3.6 ÷ 3 = ", 20, "1.2")})
        pupil.Feed(line);
    EXPECT_EQ(pupil.LastWrongRemainder(), TypedWhereNone);
    pupil.Feed(Wrong("3.6 ÷ 3 = ", 30, "1.3"));
    EXPECT_EQ(pupil.LastWrongRemainder(), NotKnown);
}

class LiveFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir.path() / "ゆうと.dat";

    void Append(const std::string& bytes)
    {
        test::WriteBytes(file, test::ReadBytes(file) + bytes);
    }
    static std::string Lines(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& line : lines) bytes += *Utf8ToCp932(line) + "\r\n";
        return bytes;
    }
};

TEST_F(LiveFileTest, ReadsOnlyWhatWasAddedAndWaitsForAWholeLine)
{
    LiveFile live(file);
    test::WriteBytes(file, Lines({HeaderLine("ゆうと"), Start("10:00:00")}));
    EXPECT_TRUE(live.Update());
    EXPECT_EQ(live.Pupil().Lines(), 2);
    EXPECT_FALSE(live.Update());   // nothing new

    // Half a line: nothing happens until its end comes.
    const std::string wrong = Lines({Wrong("8.6 ÷ 3 = ", 10)});
    Append(wrong.substr(0, 7));
    live.Update();
    EXPECT_EQ(live.Pupil().Lines(), 2);
    EXPECT_EQ(live.Pupil().Tries(), 0);
    Append(wrong.substr(7));
    EXPECT_TRUE(live.Update());
    EXPECT_EQ(live.Pupil().Tries(), 1);
    EXPECT_EQ(live.Offset(), static_cast<long long>(std::filesystem::file_size(file)));

    // A line that is no code page 932 is left out; the next one counts.
    Append("\x82\r\n" + Lines({Wrong("8.6 ÷ 3 = ", 12)}));
    live.Update();
    EXPECT_EQ(live.BadLines(), 1);
    EXPECT_EQ(live.Pupil().Tries(), 2);
}

TEST_F(LiveFileTest, AFileStartedAfreshIsReadFromItsStart)
{
    LiveFile live(file);
    test::WriteBytes(file, Lines({HeaderLine("ゆうと"), Start("10:00:00"), Wrong("8.6 ÷ 3 = ", 10),
                                  Wrong("8.6 ÷ 3 = ", 15), Wrong("8.6 ÷ 3 = ", 20)}));
    live.Update();
    ASSERT_EQ(MarksOf(live.Pupil()), "x");

    // Shrunk: a sign-in wrote the header anew.
    test::WriteBytes(file, Lines({HeaderLine("ゆうと")}));
    EXPECT_TRUE(live.Update());
    EXPECT_FALSE(live.Pupil().InSet());
    EXPECT_EQ(live.Pupil().Lines(), 1);

    // Started afresh and grown past the old length between two looks.
    live.Update();
    test::WriteBytes(file, Lines({HeaderLine("ゆうと"), Start("11:00:00", "レベル02,'スタート','"),
                                  Right("73.8 ÷ 6 = ", 10, "12.3"), Right("73.8 ÷ 6 = ", 10, "12.3")}));
    live.Update();
    test::WriteBytes(file, Lines({HeaderLine("ゆうと"), Start("11:05:00", "レベル03,'スタート','"),
                                  Right("6.3 ÷ 7 = ", 10, "0.9"), Right("6.3 ÷ 7 = ", 10, "0.9"),
                                  Right("6.3 ÷ 7 = ", 10, "0.9")}));
    EXPECT_TRUE(live.Update());
    EXPECT_EQ(live.Pupil().Level(), 3);
    EXPECT_EQ(MarksOf(live.Pupil()), "ooo");
}

TEST(LiveClass, OneCardPerPupilWrittenTodayFromTheFolders)
{
    test::TempDir dir;
    const auto share = dir.path() / "share";
    const auto records = dir.path() / "records";
    std::filesystem::create_directories(share);
    std::filesystem::create_directories(records);
    auto write = [](const std::filesystem::path& p, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += *Utf8ToCp932(line) + "\r\n";
        test::WriteBytes(p, bytes);
    };
    write(share / "あおい.dat", {HeaderLine("あおい"), Start("10:00:00")});
    write(share / "そら.dat", {HeaderLine("そら")});
    write(share / "notes.txt", {"not a record"});
    write(records / "あおい_-226_1000.REC", {HeaderLine("あおい")});   // older than the copy below
    std::filesystem::last_write_time(records / "あおい_-226_1000.REC",
                                     std::filesystem::last_write_time(share / "あおい.dat") - std::chrono::minutes(1));
    write(records / "ふるい_-225_0900.REC", {HeaderLine("ふるい")});
    std::filesystem::last_write_time(records / "ふるい_-225_0900.REC",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 40));

    LiveClass live({share, records});
    const std::string today = DayWritten(share / "そら.dat");
    ASSERT_TRUE(live.Look(today));
    std::vector<std::string> names;
    for (const LiveCard& card : live.Cards()) names.push_back(card.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"あおい", "そら"}));
    EXPECT_EQ(live.Cards()[0].File, share / "あおい.dat");
    EXPECT_TRUE(live.Cards()[0].Pupil->InSet());
    EXPECT_FALSE(live.Look(today));   // nothing changed

    // A line added shows at the next look; a file removed takes its card.
    write(share / "そら.dat", {HeaderLine("そら"), Start("10:03:00")});
    EXPECT_TRUE(live.Look(today));
    EXPECT_TRUE(live.Cards()[1].Pupil->InSet());
    std::filesystem::remove(share / "あおい.dat");
    EXPECT_TRUE(live.Look(today));
    ASSERT_EQ(live.Cards().size(), 2u);
    EXPECT_EQ(live.Cards()[0].File, records / "あおい_-226_1000.REC");
}

// Files written into folders the class watches, with the times a test
// chooses.
class LiveFolders : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path share = dir.path() / "share";
    std::filesystem::path records = dir.path() / "records";

    void SetUp() override
    {
        std::filesystem::create_directories(share);
        std::filesystem::create_directories(records);
    }
    static void Write(const std::filesystem::path& p, const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& line : lines) bytes += *Utf8ToCp932(line) + "\r\n";
        test::WriteBytes(p, bytes);
    }
    // Today at hh:mm, local time, as a file's write time.
    static std::filesystem::file_time_type TodayAt(int hour, int minute)
    {
        const std::time_t now = std::time(nullptr);
        std::tm local = *std::localtime(&now);
        local.tm_hour = hour, local.tm_min = minute, local.tm_sec = 0, local.tm_isdst = -1;
        const auto system = std::chrono::system_clock::from_time_t(std::mktime(&local));
        return std::filesystem::file_time_type::clock::from_sys(system);
    }
    std::string Today() const
    {
        const auto probe = dir.path() / "probe";
        test::WriteBytes(probe, "");
        return DayWritten(probe);
    }
    static std::map<std::string, int> Numbers(const LiveClass& live) { return live.Numbers(); }
};

TEST_F(LiveFolders, AFolderThatCannotBeReadKeepsItsCardsMarkedStale)
{
    Write(share / "あおい.dat", {HeaderLine("あおい"), Start("10:00:00"), Right("5.2 ÷ 4 = ", 10)});
    Write(records / "そら_-226_1000.REC", {HeaderLine("そら"), Start("10:00:00")});
    LiveClass live({share, records});
    const std::string today = Today();
    ASSERT_TRUE(live.Look(today, 10 * 3600 + 30));
    EXPECT_TRUE(live.UnreadableFolders().empty());

    // The share goes away.
    const auto away = dir.path() / "away";
    std::filesystem::rename(share, away);
    EXPECT_TRUE(live.Look(today, 10 * 3600 + 31));
    EXPECT_EQ(live.UnreadableFolders(), std::vector<std::filesystem::path>{share});
    std::vector<LiveCard> cards = live.Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].Name, "あおい");
    EXPECT_TRUE(cards[0].Stale);
    EXPECT_EQ(cards[0].ReadAt, 10 * 3600 + 30);   // the last look that read it
    EXPECT_EQ(MarksOf(*cards[0].Pupil), "o");     // as it was
    EXPECT_FALSE(cards[1].Stale);
    EXPECT_FALSE(live.Look(today, 10 * 3600 + 32));   // still away: nothing new

    // It comes back, grown meanwhile.
    std::filesystem::rename(away, share);
    Write(share / "あおい.dat", {HeaderLine("あおい"), Start("10:00:00"), Right("5.2 ÷ 4 = ", 10), Right("9.1 ÷ 7 = ", 20)});
    EXPECT_TRUE(live.Look(today, 10 * 3600 + 40));
    EXPECT_TRUE(live.UnreadableFolders().empty());
    cards = live.Cards();
    EXPECT_FALSE(cards[0].Stale);
    EXPECT_EQ(MarksOf(*cards[0].Pupil), "oo");

    // A folder missing from the start is named too.
    LiveClass missing({dir.path() / "nowhere"});
    missing.Look(today, 0);
    EXPECT_EQ(missing.UnreadableFolders().size(), 1u);
    EXPECT_TRUE(missing.Cards().empty());
}

// The numbers of hidden names: the first sign-in's minute from a record
// file's name, a copy's first line with a time, or a header-only copy's
// write time; the earliest kept.
TEST_F(LiveFolders, NumbersFollowTodaysFirstSignInsAndHoldThroughASignInAgain)
{
    Write(records / "あおい_-226_0905.REC", {HeaderLine("あおい"), Start("09:06:00")});
    Write(share / "あおい.dat", {HeaderLine("あおい"), Start("09:06:00")});
    Write(share / "いつき.dat", {HeaderLine("いつき"), Start("09:01:30")});
    Write(share / "うた.dat", {HeaderLine("うた")});
    std::filesystem::last_write_time(share / "うた.dat", TodayAt(9, 3));
    Write(records / "えま_-226_0910.REC", {HeaderLine("えま")});
    LiveClass live({share, records});
    const std::string today = Today();
    live.Look(today, 9 * 3600 + 1200);
    const std::map<std::string, int> before = Numbers(live);
    EXPECT_EQ(before, (std::map<std::string, int>{{"いつき", 1}, {"うた", 2}, {"あおい", 3}, {"えま", 4}}));

    // A pupil who signs in later takes the next number; いつき signs in
    // again (the copy starts afresh, later) and keeps hers.
    Write(share / "おと.dat", {HeaderLine("おと"), Start("09:30:00")});
    Write(share / "いつき.dat", {HeaderLine("いつき"), Start("09:40:00")});
    live.Look(today, 9 * 3600 + 2500);
    std::map<std::string, int> after = before;
    after["おと"] = 5;
    EXPECT_EQ(Numbers(live), after);

    // A look of the next day starts the numbers afresh.
    live.Look(*DayPlus(today, 1), 0);
    EXPECT_TRUE(Numbers(live).empty());
}

// The number of each pupil, from the first sign-ins of a day.
TEST(HiddenNumbers, TodaysSignInsFirstInTheirOrderThenAnOrderOfTheDay)
{
    const std::string day = "2026-12-14";
    struct Case {
        const char* name;
        FirstSignIns pupils;
        std::map<std::string, int> numbers;
    };
    const Case cases[] = {
        {"ByMinuteNotByName", {{"あ", 545}, {"い", 541}, {"う", 543}}, {{"い", 1}, {"う", 2}, {"あ", 3}}},
        {"ALaterSignInTakesTheNextNumber",
         {{"あ", 545}, {"い", 541}, {"う", 543}, {"ん", 600}},
         {{"い", 1}, {"う", 2}, {"あ", 3}, {"ん", 4}}},
        {"WithoutASignInAfterAllWithOne", {{"あ", std::nullopt}, {"ん", 700}}, {{"ん", 1}, {"あ", 2}}},
        {"Nobody", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HiddenNumbers(c.pupils, day), c.numbers);
    }
    EXPECT_EQ(HiddenName(3), "3番");
}

TEST(HiddenNumbers, TiesAndPupilsWithoutASignInFollowNeitherTheNamesNorYesterday)
{
    // A class of thirty, none signed in today, and the same class all in
    // one minute.
    FirstSignIns none, oneMinute;
    for (int i = 0; i < 30; ++i) {
        const std::string name = "児童" + std::to_string(10 + i);
        none[name] = std::nullopt;
        oneMinute[name] = 540;
    }
    auto order = [](const std::map<std::string, int>& numbers) {
        std::vector<std::string> names(numbers.size());
        for (const auto& [name, number] : numbers) names[static_cast<size_t>(number - 1)] = name;
        return names;
    };
    const std::vector<std::string> today = order(HiddenNumbers(none, "2026-12-14"));
    std::vector<std::string> byName = today;
    std::sort(byName.begin(), byName.end());
    EXPECT_NE(today, byName);
    EXPECT_EQ(order(HiddenNumbers(none, "2026-12-14")), today);   // the same all day
    EXPECT_EQ(order(HiddenNumbers(oneMinute, "2026-12-14")), today);
    EXPECT_NE(order(HiddenNumbers(none, "2026-12-13")), today);
    // Every number once.
    std::vector<std::string> sorted = today;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, byName);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace mirute
