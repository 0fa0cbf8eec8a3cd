/*
 * Checks a seat row's right-answer label and review button in the drill window, using the GuiTest
 * fixture's window, state and scripted random source. Each test signs seats in, starts a level,
 * drives answers through the fixture's helpers and then inspects the row's widgets. Widget places
 * are turned into board-canvas coordinates so that rectangles from different parents can be
 * compared with each other and with grabs of the canvas. SetUp turns on ShowRightAnswer in the
 * shared settings after the base setup, so the label can appear in every test.
 */
#include "answering/FinishSet.h"
#include "tests/support/ProblemLevels.h"
#include "tests/support/GuiFixture.h"
#include "ui/widgets/Fonts.h"

namespace mirute::test {
namespace {

// Grabbed pixels and the label's palette are compared for exact equality, so anti-aliased edges
// that are only near this blue are not counted.
const QColor Blue(0, 0, 255);

// Level buttons in the order of the level menu.
enum LevelButtonIndex { Level1 = 0, Level5 = 4, Level9 = 7 };

class ReviewWindowTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        state.Settings.ShowRightAnswer = true;   // off by default
    }

    SeatState& Seat(int seat) { return state.Seat(seat); }
    int Question(int seat) { return Seat(seat).QuestionNumber(); }

    // Maps the widget's top-left into the board canvas and keeps its size. For example, a label at
    // (5,5) inside a panel at (100,40) becomes (105,45), the same coordinates BluePixels grabs in.
    QRect InCanvas(QWidget* w) { return {w->mapTo(form->BoardCanvas(), QPoint(0, 0)), w->size()}; }

    // Counts the pixels exactly equal to Blue in a fresh grab of the given canvas rectangle.
    int BluePixels(const QRect& rect)
    {
        const QImage shot = form->BoardCanvas()->grab(rect).toImage();
        int blue = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) blue += shot.pixelColor(x, y) == Blue;
        return blue;
    }

    // Everything a pupil works with in a seat's row: the white panel, which
    // holds the problem, the boxes and the keys, and the stacked panels.
    std::vector<QRect> RowInUse(int seat)
    {
        SeatRow& row = form->Row(seat);
        // The first rectangle is a fixed area 60 below RowTop, 750 by 200; the others are the
        // row's stacked panels mapped into the canvas.
        return {QRect(20, RowTop(seat) + 60, 750, 200), InCanvas(row.levelMenu), InCanvas(row.resultPicture),
                InCanvas(row.signInPanel), InCanvas(row.allRightPicture)};
    }

    // Three wrong answers, then right answers until the result picture shows, capped at ten so the
    // loop ends even if it never appears.
    void MissTheFirstAndFinish(int seat)
    {
        for (int i = 0; i < 3; ++i) AnswerWrong(seat);
        for (int i = 0; i < 10 && !form->IsVisible(seat, SeatControl::ResultPicture); ++i) AnswerRight(seat);
    }
};

TEST_F(ReviewWindowTest, TheRightAnswerShowsInBlueBesideEachRow)
{
    for (int seat = 1; seat <= 3; ++seat) {
        SignIn(seat, QString("p%1").arg(seat), 5);
        // The script is cleared for each seat so every seat's start consumes the same numbers and
        // all three rows get the same problem.
        random.script.clear();
        for (double x : test::Script(RulesOf(1), 12, 3)) random.script.push_back(x);   // 3.6 ÷ 3
        StartLevel(seat, Level1);
    }
    // Three misses on every seat, so each row reaches the state in which its right-answer label is
    // shown.
    for (int seat = 1; seat <= 3; ++seat)
        for (int i = 0; i < 3; ++i) AnswerWrong(seat);

    for (int seat = 1; seat <= 3; ++seat) {
        QLabel* label = form->Row(seat).rightAnswerLabel;
        ASSERT_TRUE(label->isVisible()) << seat;
        EXPECT_EQ(label->text(), QString::fromUtf8("3.6 ÷ 3 =\n1.2"));
        EXPECT_GE(label->font().pixelSize(), PointsToPixels(18));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), Blue);
        const QRect place = InCanvas(label);
        EXPECT_GT(BluePixels(place.adjusted(4, 4, -4, -4)), 300) << seat;   // the text, not only the frame
        EXPECT_TRUE(form->BoardCanvas()->rect().contains(place)) << seat;
        // The label must avoid every row's working area, its own included, and the labels of the
        // other two seats.
        for (int other = 1; other <= 3; ++other) {
            for (const QRect& used : RowInUse(other)) EXPECT_FALSE(place.intersects(used)) << seat << " " << other;
            if (other != seat) {
                EXPECT_FALSE(place.intersects(InCanvas(form->Row(other).rightAnswerLabel)));
            }
        }
    }

    // A right answer on seat 2 hides only that row's label; the other two stay visible.
    AnswerRight(2);
    EXPECT_FALSE(form->Row(2).rightAnswerLabel->isVisible());
    EXPECT_TRUE(form->Row(1).rightAnswerLabel->isVisible());
    EXPECT_TRUE(form->Row(3).rightAnswerLabel->isVisible());
}

TEST_F(ReviewWindowTest, TheReviewButtonSitsBesideTheMenuButtonAndStartsTheReview)
{
    for (int seat = 1; seat <= 3; ++seat) {
        SignIn(seat, QString("p%1").arg(seat), 5);
        // Seat 2 plays level 5 and seats 1 and 3 play level 9, so result pictures from two levels
        // are checked.
        StartLevel(seat, seat == 2 ? Level5 : Level9);
    }
    for (int seat = 1; seat <= 3; ++seat) MissTheFirstAndFinish(seat);

    for (int seat = 1; seat <= 3; ++seat) {
        SeatRow& row = form->Row(seat);
        ASSERT_TRUE(row.resultPicture->isVisible()) << seat;
        QPushButton* review = row.reviewButton;
        EXPECT_TRUE(review->isVisible());
        EXPECT_EQ(review->text(), QString::fromUtf8("まちがいなおし"));
        EXPECT_EQ(review->parentWidget(), row.resultPicture);
        // Same top and height as the menu button and wholly left of it, so the two buttons form
        // one line.
        EXPECT_EQ(review->y(), row.resultMenuButton->y());
        EXPECT_EQ(review->height(), row.resultMenuButton->height());
        EXPECT_LT(review->geometry().right(), row.resultMenuButton->x());
        EXPECT_FALSE(review->geometry().intersects(row.scoreLabel->geometry()));
    }

    // Taken before the click; the first problem is the one MissTheFirstAndFinish answered wrong.
    const std::string missed = Seat(2).Problems.front().ExpressionText;
    Click(form->Row(2).reviewButton);
    EXPECT_FALSE(form->Row(2).resultPicture->isVisible());
    EXPECT_FALSE(form->Row(2).levelMenu->isVisible());
    EXPECT_EQ(Question(2), 1);
    // The review starts again at question 1, with the missed expression followed by one space.
    EXPECT_EQ(Seat(2).ProblemText, missed + " ");
    EXPECT_TRUE(form->Row(1).resultPicture->isVisible());
}

// However many marks, the score ends before the review button.
TEST_F(ReviewWindowTest, TheScoreLeavesRoomForTheReviewButton)
{
    // Scores of 14 and 20 may shrink the font but not below 12 pixels; up to ten marks the size
    // stays at 15.75 points.
    for (int questions : {5, 10, 14, 20}) {
        form->SetScoreText(1, ScoreText(questions, 4));
        const QLabel* label = form->Row(1).scoreLabel;
        EXPECT_LT(label->x() + label->sizeHint().width(), form->Row(1).reviewButton->x()) << questions;
        EXPECT_GE(label->font().pixelSize(), 12);
        if (questions <= 10) {
            EXPECT_EQ(label->font().pixelSize(), PointsToPixels(15.75));
        }
    }
}

}  // namespace
}  // namespace mirute::test
