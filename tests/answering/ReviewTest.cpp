#include <algorithm>
#include <string>
#include <vector>

#include "answering/Review.h"
#include "problems/AnswerText.h"
#include "tests/support/ProblemLevels.h"
#include "tests/support/DrillFixture.h"

namespace mirute::test {
namespace {

// Buttons of the level menu, by their index in LevelButtons.
enum Button { Level1 = 0, Level5 = 4, Level8 = 6, Level10 = 8 };

class ReviewTest : public DrillTest {
protected:
    // These tests follow the shown answer; the defaults have their own test.
    ReviewTest() { state.Settings.ShowRightAnswer = true; }

    void Wrong(int seat) { Answer(seat, "999", ""); }

    // One question by a plan letter: 'R' right at once, 'D' right at the
    // second try (△), 'X' three misses (×).
    void Play(int seat, char letter)
    {
        if (letter == 'D') Wrong(seat);
        if (letter == 'X') {
            for (int i = 0; i < 3; ++i) Wrong(seat);
            return;
        }
        AnswerRight(seat);
    }
    void Play(int seat, const std::string& plan)
    {
        for (char letter : plan) Play(seat, letter);
    }

    const GeneratedProblem& Current(int seat) { return Seat(seat).Problems.back(); }
    void PressReview(int seat) { StartReview(drill, seat); }
    std::vector<std::string> LinesFrom(int seat, size_t first)
    {
        const auto all = Lines(Seat(seat).RecordPath);
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }

    static std::vector<std::string> Expressions(const std::vector<GeneratedProblem>& problems)
    {
        std::vector<std::string> texts;
        for (const GeneratedProblem& p : problems) texts.push_back(p.ExpressionText);
        return texts;
    }
    // The problems a set asked, in order, and those of them marked △ or ×.
    std::vector<GeneratedProblem> Asked(int seat) { return Seat(seat).Problems; }
    std::vector<GeneratedProblem> Missed(int seat, const std::string& plan)
    {
        std::vector<GeneratedProblem> missed;
        for (size_t i = 0; i < plan.size(); ++i)
            if (plan[i] != 'R') missed.push_back(Seat(seat).Problems.at(i));
        return missed;
    }
};

TEST_F(ReviewTest, TheRightAnswerShowsAfterTheThirdMissUntilTheNextCheck)
{
    SignIn(1, "あいう", 5);
    SignIn(2, "かきく", 5);
    StartLevel(2, Level1);
    for (double x : Script(RulesOf(5), 28, 3, 6, 2)) random.script.push_back(x);   // 8.6 ÷ 3
    StartLevel(1, Level5);
    ASSERT_EQ(board.rows[1].expression, "8.6 ÷ 3 =");

    Wrong(1);
    Wrong(1);
    EXPECT_EQ(board.rows[1].rightAnswer, "");
    board.calls.clear();
    Wrong(1);
    EXPECT_EQ(board.rows[1].rightAnswer, "8.6 ÷ 3 = 2.8 あまり 0.2");
    EXPECT_EQ(board.rows[1].workedProblem, "8.6 ÷ 3 =") << "the missed problem, not the next one";
    EXPECT_EQ(Seat(1).QuestionNumber(), 2);   // over the next problem
    EXPECT_NE(board.rows[1].expression, "8.6 ÷ 3 =");
    // Shown once the mark has gone: the pause is the same one as before.
    EXPECT_EQ(pause.pauses, 3);
    const auto shown = std::find(board.calls.begin(), board.calls.end(), "1 answer 8.6 ÷ 3 = 2.8 あまり 0.2");
    ASSERT_NE(shown, board.calls.end());
    EXPECT_LT(std::find(board.calls.begin(), board.calls.end(), "1 erase"), shown);

    // Another seat's check leaves it; the seat's own next check takes it away
    // before its mark shows, whatever the verdict.
    AnswerRight(2);
    EXPECT_EQ(board.rows[1].rightAnswer, "8.6 ÷ 3 = 2.8 あまり 0.2");
    EXPECT_EQ(board.rows[2].rightAnswer, "");
    board.calls.clear();
    Wrong(1);
    EXPECT_EQ(board.rows[1].rightAnswer, "");
    ASSERT_GE(board.calls.size(), 2u);
    EXPECT_EQ(board.calls[0], "1 clear answer");
    EXPECT_EQ(board.calls[1], "1 mark ×");
}

// The teacher's settings, and a change of them while seats are at work:
// the answer shows only when turned on, the review button only when on, and
// a result picture already shown follows the change at once.
TEST_F(ReviewTest, TheTeachersSettingsDecideTheAnswerAndTheReviewButton)
{
    struct Case {
        bool showRightAnswer, review;
    };
    const ProgramState fresh{Seats};
    EXPECT_FALSE(fresh.Settings.ShowRightAnswer);   // the default: never shown
    EXPECT_TRUE(fresh.Settings.Review);
    SignIn(1, "あいう", 5);
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << c.showRightAnswer << " " << c.review);
        state.Settings = {c.showRightAnswer, c.review};
        StartLevel(1, Level1);
        Play(1, "X");
        EXPECT_EQ(board.rows[1].rightAnswer.empty(), !c.showRightAnswer);
        Play(1, "RRRR");
        ASSERT_EQ(screen.Seen(1), "result");
        EXPECT_EQ(screen.IsVisible(1, SeatControl::ReviewButton), c.review);

        const size_t lines = Lines(Seat(1).RecordPath).size();
        PressReview(1);
        EXPECT_EQ(screen.Seen(1), c.review ? "board" : "result");
        EXPECT_EQ(Lines(Seat(1).RecordPath).size(), lines + (c.review ? 1 : 0));
        if (c.review) {
            Play(1, "X");   // the review ends with its one problem missed
            ASSERT_EQ(screen.Seen(1), "result");
        }
        // Turned the other way while the picture shows.
        ApplyTeacherSettings(drill, {c.showRightAnswer, !c.review});
        EXPECT_EQ(screen.IsVisible(1, SeatControl::ReviewButton), !c.review);
        EXPECT_EQ(state.Settings.Review, !c.review);
        CloseResultPicture(drill, 1);
    }
}

TEST_F(ReviewTest, AReviewAsksTheMissedProblemsInOrderAndIsRecordedAsAnySet)
{
    clock.Set(10, 0, 0);
    SignIn(2, "かきく", 5);
    StartLevel(2, Level1);
    const std::string plan = "RDRXR";
    Play(2, plan);
    const std::vector<GeneratedProblem> missed = Missed(2, plan);
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_EQ(screen.Seen(2), "result");
    EXPECT_EQ(screen.At(2).score, "出題数(5) ○○○××");
    EXPECT_TRUE(screen.IsVisible(2, SeatControl::ReviewButton));
    const size_t before = Lines(Seat(2).RecordPath).size();

    clock.Set(10, 5, 0);
    PressReview(2);
    EXPECT_EQ(screen.Seen(2), "board");
    EXPECT_EQ(board.rows[2].header, "レベル 1 ( 1)  せいせき：");
    EXPECT_EQ(board.rows[2].instruction, missed[0].Instruction);
    std::vector<std::string> asked;
    for (int i = 0; i < 2; ++i) {
        asked.push_back(board.rows[2].expression);
        EXPECT_EQ(Seat(2).Record(static_cast<int>(i) + 1).RightQuotient, missed[i].Quotient);
        EXPECT_EQ(Seat(2).Record(static_cast<int>(i) + 1).RightRemainder, missed[i].Remainder);
        clock.Advance(3);
        AnswerRight(2);
    }
    EXPECT_EQ(asked, Expressions(missed));
    EXPECT_EQ(screen.Seen(2), "all right");

    const std::vector<std::string> expected = {
        "レベル01,'スタート','10:05:00'",
        "'" + missed[0].ExpressionText + " ','" + DecimalText(missed[0].QuotientTimesScale, 10) + "',○,3,3'",
        "'" + missed[1].ExpressionText + " ','" + DecimalText(missed[1].QuotientTimesScale, 10) + "',○,6,3'",
        "レベル01,'メニューへもどる','10:05:06'",
    };
    EXPECT_EQ(LinesFrom(2, before), expected);
}

// Level 10 records its sets as "レベル07"; a review missed again offers a
// review of its own misses; a × on a review's last problem ends the set.
TEST_F(ReviewTest, AReviewWithMissesOffersItsOwnReview)
{
    SignIn(3, "さしす", 5);
    StartLevel(3, Level10);
    Play(3, "XRDRR");
    const std::vector<GeneratedProblem> missed = Missed(3, "XRDRR");
    ASSERT_EQ(Asked(3).size(), 5u);

    const size_t before = Lines(Seat(3).RecordPath).size();
    PressReview(3);
    EXPECT_EQ(board.rows[3].expression, missed[0].ExpressionText);
    Play(3, "RX");
    EXPECT_EQ(Expressions(Asked(3)), Expressions(missed));
    EXPECT_EQ(screen.Seen(3), "result");
    EXPECT_EQ(screen.At(3).score, "出題数(2) ○×");
    EXPECT_EQ(Seat(3).QuestionNumber(), 2);   // no problem beyond the review's own
    EXPECT_EQ(board.rows[3].rightAnswer, RightAnswerText(missed[1]));
    EXPECT_TRUE(screen.IsVisible(3, SeatControl::ReviewButton));
    const auto reviewLines = LinesFrom(3, before);
    ASSERT_EQ(reviewLines.size(), 6u);   // start, ○, three ×, menu
    EXPECT_EQ(reviewLines.front().rfind("レベル07,'スタート','", 0), 0u) << reviewLines.front();
    EXPECT_EQ(reviewLines.back().rfind("レベル01,'メニューへもどる','", 0), 0u) << reviewLines.back();

    // The review of the review: the one problem missed again, its answer no
    // longer shown beside it.
    PressReview(3);
    EXPECT_EQ(board.rows[3].rightAnswer, "");
    EXPECT_EQ(board.rows[3].expression, missed[1].ExpressionText);
    AnswerRight(3);
    EXPECT_EQ(screen.Seen(3), "all right");
    EXPECT_EQ(Seat(3).QuestionNumber(), 1);
}

TEST_F(ReviewTest, NoReviewAfterASetWithoutMisses)
{
    SignIn(1, "あいう", 5);
    StartLevel(1, Level8);
    Play(1, "RRRRR");
    EXPECT_EQ(screen.Seen(1), "all right");
    EXPECT_FALSE(screen.IsVisible(1, SeatControl::ReviewButton));

    const size_t lines = Lines(Seat(1).RecordPath).size();
    PressReview(1);   // nothing to review: no set, no record line
    EXPECT_EQ(Lines(Seat(1).RecordPath).size(), lines);
    EXPECT_EQ(screen.Seen(1), "all right");
    EXPECT_EQ(Seat(1).QuestionNumber(), 5);
}

TEST_F(ReviewTest, AReviewThatCannotRecordItsStartLeavesTheResult)
{
    SignIn(1, "あいう", 5);
    StartLevel(1, Level1);
    Play(1, "XRRRR");
    const std::vector<GeneratedProblem> missed = Missed(1, "XRRRR");
    std::filesystem::remove_all(Records());

    PressReview(1);
    EXPECT_EQ(messages.shown, std::vector<std::string>{RecordDiskMessage});
    EXPECT_EQ(screen.Seen(1), "result");
    EXPECT_TRUE(screen.IsVisible(1, SeatControl::ReviewButton));

    std::filesystem::create_directories(Records());
    PressReview(1);
    EXPECT_EQ(screen.Seen(1), "board");
    EXPECT_EQ(board.rows[1].expression, missed[0].ExpressionText);
}

// Three seats miss, see answers and review at the same time, each its own.
TEST_F(ReviewTest, ThreeSeatsAtOnce)
{
    struct Pupil {
        int seat;
        Button level;
        std::string plan;   // one letter per question
        std::vector<std::string> answersShown, expectedAnswers;
        std::vector<GeneratedProblem> missed;
    };
    // A set of five ends at the first right answer from question 5 on.
    std::vector<Pupil> pupils = {{1, Level1, "XRDRR"}, {2, Level8, "RXRXR"}, {3, Level10, "DDRRXR"}};
    for (Pupil& p : pupils) {
        SignIn(p.seat, "p" + std::to_string(p.seat), 5);
        StartLevel(p.seat, p.level);
    }

    // One question per seat in turn.
    for (size_t turn = 0; turn < 6; ++turn) {
        for (Pupil& p : pupils) {
            if (turn >= p.plan.size()) continue;
            const GeneratedProblem problem = Current(p.seat);
            Play(p.seat, p.plan[turn]);
            if (p.plan[turn] == 'X') {
                p.answersShown.push_back(board.rows[p.seat].rightAnswer);
                p.expectedAnswers.push_back(RightAnswerText(problem));
            }
        }
    }
    for (Pupil& p : pupils) {
        EXPECT_EQ(p.answersShown, p.expectedAnswers) << p.seat;
        EXPECT_EQ(screen.Seen(p.seat), "result") << p.seat;
        p.missed = Missed(p.seat, p.plan);
        PressReview(p.seat);
    }
    for (size_t turn = 0; turn < 3; ++turn) {
        for (Pupil& p : pupils) {
            if (turn < p.missed.size()) AnswerRight(p.seat);
        }
    }
    for (Pupil& p : pupils) {
        EXPECT_EQ(Expressions(Asked(p.seat)), Expressions(p.missed)) << p.seat;
        EXPECT_EQ(screen.Seen(p.seat), "all right") << p.seat;
        EXPECT_EQ(Seat(p.seat).Level, LevelButtons[p.level].level);
    }
}

// The answer as shown, typed into the boxes, is marked right at every
// level: its decimals are those the check compares with.
TEST_F(ReviewTest, TheShownAnswerTypedAsShownIsRight)
{
    SignIn(1, "あいう", 5);
    for (size_t button = 0; button < LevelButtons.size(); ++button) {
        StartLevel(1, static_cast<int>(button));
        Play(1, "X");
        const std::string shown = board.rows[1].rightAnswer;
        Play(1, "RRRR");
        ASSERT_EQ(screen.Seen(1), "result");
        PressReview(1);
        ASSERT_EQ(board.rows[1].expression + " ", Seat(1).ProblemText);
        ASSERT_EQ(shown.rfind(board.rows[1].expression + " ", 0), 0u) << shown;

        std::string answer = shown.substr(board.rows[1].expression.size() + 1);
        std::string remainder;
        if (const size_t mark = answer.find(" あまり "); mark != std::string::npos) {
            remainder = answer.substr(mark + std::string(" あまり ").size());
            answer.resize(mark);
        }
        Answer(1, answer, remainder);
        EXPECT_EQ(Seat(1).Record(1).Mark, QuestionResult::FirstTry) << shown;
        CloseAllRightPicture(drill, 1);
    }
}

}  // namespace
}  // namespace mirute::test
