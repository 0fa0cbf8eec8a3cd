/*
 * Drives the drill window's worked-division panel through the GuiTest fixture. Each test signs a
 * seat in, feeds a scripted problem, misses three times with the right answer shown, and presses
 * the button that opens the panel. The tests check when the button appears and goes, that each
 * step shows its caption and its own picture both forward and back, and that closing leaves the
 * question as it was. They also check that seats keep separate panels and that every step of the
 * largest problems fits its row at scales 1 and 2. Shown ties a script to the problem text and
 * GeneratedProblem it must produce.
 */
#include <QFontMetrics>
#include <QPainter>

#include "problems/WorkedDivision.h"
#include "tests/support/ProblemLevels.h"
#include "tests/support/GuiFixture.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/DesignScale.h"

namespace mirute::test {
namespace {

// Level buttons are counted from zero, so index 4 starts level 5 and index 5 starts level 6.
constexpr int Level5Button = 4, Level6Button = 5;

// One scripted problem: the values fed to random.script, the level button that draws it, the
// problem text it must show, the GeneratedProblem it stands for, and the zero-based steps saved as
// pictures.
struct Shown {
    int level;
    int levelButton;
    std::vector<double> script;
    const char* problemText;
    GeneratedProblem problem;
    std::vector<int> pictured;   // steps worth a picture
};

// Builds a problem whose dividend follows from the other three values, all in units of 1/scale.
// For example, (28, 3, 2, 10) gives a dividend of 28 × 3 + 2 = 86, which reads 8.6 ÷ 3 with
// quotient 2.8 and remainder 0.2.
GeneratedProblem Problem(int a, int b, int r, int scale)
{
    GeneratedProblem p;
    p.QuotientTimesScale = a, p.Divisor = b, p.RemainderTimesScale = r, p.DividendTimesScale = a * b + r, p.Scale = scale;
    return p;
}

// Level 5: 86/10 ÷ 3 gives quotient 2.8 and remainder 0.2.
const Shown EightPointSix{5, Level5Button, Script(RulesOf(5), 28, 3, 0, 2), "8.6 ÷ 3 = ", Problem(28, 3, 2, 10),
                          {4, 6, 9}};
// Level 6: dividend 175 × 4 = 700 at scale 100, that is 7 ÷ 4 = 1.75 with no remainder.
const Shown SevenByFour{6, Level6Button, Script(RulesOf(6), 175, 4), "7 ÷ 4 = ", Problem(175, 4, 0, 100), {4, 10, 14}};

// The highlight test: strong red with weak green and blue, so black, white and grey pixels never
// count.
bool Reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120; }

class WorkedDivisionPanelTest : public GuiTest {
protected:
    SeatRow& Row(int seat) { return form->Row(seat); }
    WorkedDivisionPanel* Panel(int seat) { return Row(seat).workedDivisionPanel; }

    // The window is made active and waited for, so the focus checks in the closing test see
    // keyboard focus land on real widgets.
    void SetUp() override
    {
        GuiTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The seat signed in, with this problem on the board.
    void Start(int seat, const Shown& shown = EightPointSix)
    {
        SignIn(seat, QString("p%1").arg(seat), 5);
        // The script is replaced outright, so the level button draws exactly this problem and not
        // one left from an earlier seat.
        random.script.clear();
        for (double x : shown.script) random.script.push_back(x);
        StartLevel(seat, shown.levelButton);
        // Stops the test early if the script drew some other problem.
        ASSERT_EQ(state.Seat(seat).ProblemText, shown.problemText);
    }
    void MissThrice(int seat)
    {
        for (int i = 0; i < 3; ++i) AnswerWrong(seat);
    }
    // The seat's worked division, open: the right answer shown, and its button pressed.
    void OpenWorked(int seat, const Shown& shown = EightPointSix)
    {
        // Start must come first: the three misses need a problem on the board, and the button
        // exists only after them.
        Start(seat, shown);
        MissThrice(seat);
        ASSERT_TRUE(Row(seat).workedDivisionButton->isVisible());
        Click(Row(seat).workedDivisionButton);
        ASSERT_TRUE(Panel(seat)->isVisible());
    }
    // Grabs are converted to one format, so comparing two shots or reading pixels does not depend
    // on the widget's own format.
    QImage Shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Maps a widget into BoardCanvas coordinates, so rectangles from different rows and parents
    // can be compared.
    QRect InCanvas(QWidget* w) { return {w->mapTo(form->BoardCanvas(), QPoint(0, 0)), w->size()}; }
};

TEST_F(WorkedDivisionPanelTest, NoButtonWhileTheRightAnswerIsNotShown)
{
    // ShowRightAnswer is expected to start off, so only the teacher's setting can bring the answer
    // and the button up.
    ASSERT_FALSE(state.Settings.ShowRightAnswer) << "off unless the teacher turns it on";
    Start(1);
    MissThrice(1);
    EXPECT_FALSE(Row(1).rightAnswerLabel->isVisible());
    EXPECT_FALSE(Row(1).workedDivisionButton->isVisible());
}

TEST_F(WorkedDivisionPanelTest, TheButtonComesAfterAThirdMissUntilTheNextCheck)
{
    state.Settings.ShowRightAnswer = true;
    Start(1);
    AnswerWrong(1);
    AnswerWrong(1);
    EXPECT_FALSE(Row(1).workedDivisionButton->isVisible()) << "after two misses";
    AnswerWrong(1);
    ASSERT_TRUE(Row(1).workedDivisionButton->isVisible()) << "after the third miss";
    EXPECT_TRUE(Row(1).rightAnswerLabel->isVisible());

    // In every seat the button sits under the blue answer and covers
    // nothing in use.
    for (int seat = 1; seat <= 3; ++seat) {
        // Each row's button and answer are compared in canvas coordinates. The rows other than
        // seat 1 are laid out even without a problem, and their geometry is still checked.
        const QRect button = InCanvas(Row(seat).workedDivisionButton), answer = InCanvas(Row(seat).rightAnswerLabel);
        // The button's top may be at most 4 pixels from the answer label's bottom, either way.
        EXPECT_LE(std::abs(button.top() - answer.bottom()), 4) << seat;
        EXPECT_TRUE(form->BoardCanvas()->rect().contains(button)) << seat;
        for (int other = 1; other <= 3; ++other) {
            // A fixed area 750 wide and 200 tall, starting 60 below each row's top, must stay
            // clear of every button.
            EXPECT_FALSE(button.intersects(QRect(20, RowTop(other) + 60, 750, 200))) << seat << " " << other;
            EXPECT_FALSE(button.intersects(InCanvas(Row(other).resultPicture))) << seat << " " << other;
            EXPECT_FALSE(button.intersects(InCanvas(Row(other).rightAnswerLabel))) << seat << " " << other;
        }
    }

    // The seat's next check takes the button away, and the panel with it.
    Click(Row(1).workedDivisionButton);
    ASSERT_TRUE(Panel(1)->isVisible());
    // A second press must not toggle the panel shut.
    Click(Row(1).workedDivisionButton);
    EXPECT_TRUE(Panel(1)->isVisible()) << "pressed again, it stays open";
    // Any check, even a wrong one, hides both the button and the open panel.
    AnswerWrong(1);
    EXPECT_FALSE(Row(1).workedDivisionButton->isVisible()) << "after the next check";
    EXPECT_FALSE(Panel(1)->isVisible());
}

TEST_F(WorkedDivisionPanelTest, StepsForwardAndBackWithTheirCaptions)
{
    state.Settings.ShowRightAnswer = true;
    // MIRUTE_WORKED_SHOTS names a folder for pictures of the seat's row at
    // three steps of each problem.
    const QString shotFolder = qEnvironmentVariable("MIRUTE_WORKED_SHOTS");
    int seat = 0;
    for (const Shown* shown : {&EightPointSix, &SevenByFour}) {
        ++seat;
        SCOPED_TRACE(shown->problemText);
        OpenWorked(seat, *shown);
        WorkedDivisionPanel* panel = Panel(seat);
        const WorkedDivision expected = WorkDivision(shown->problem);
        // The panel's step count must match WorkDivision for the same problem, so the captions
        // below can be indexed by step.
        ASSERT_EQ(panel->StepCount(), static_cast<int>(expected.steps.size()));

        // Over the seat's row: its board, keypad and boxes are covered.
        for (QWidget* covered : {static_cast<QWidget*>(Row(seat).quotientBox), static_cast<QWidget*>(Row(seat).keypad),
                                 static_cast<QWidget*>(Row(seat).checkButton)})
            EXPECT_TRUE(InCanvas(panel).contains(InCanvas(covered))) << covered->objectName().toStdString();

        std::vector<QImage> shots;
        for (int step = 0; step < panel->StepCount(); ++step) {
            // The same step as an unsigned index, for the shots and the expected steps.
            const size_t at = static_cast<size_t>(step);
            EXPECT_EQ(panel->Step(), step);
            // Line breaks are stripped because the label may wrap the caption, while the expected
            // caption has none.
            EXPECT_EQ(panel->Caption()->text().remove('\n').toStdString(), expected.steps[at].Caption());
            // The answer label appears only on the last step.
            EXPECT_EQ(panel->Answer()->isVisible(), step + 1 == panel->StepCount());
            // Back is enabled from step 1 on, and Next only before the last step.
            EXPECT_EQ(panel->BackButton()->isEnabled(), step > 0);
            EXPECT_EQ(panel->NextButton()->isEnabled(), step + 1 < panel->StepCount());
            shots.push_back(Shot(panel->View()));
            if (step > 0) {
                // Every step must change the picture, so a step that draws nothing new fails here.
                EXPECT_NE(shots[at], shots[at - 1]) << step;
            }
            // The step's new part in the highlight colour, and the rest.
            int red = 0, black = 0;
            // Counts highlight pixels and pure-black pixels over the whole view. Step 0 is left
            // out, since it is not required to have a highlighted new part.
            for (int y = 0; y < shots[at].height(); ++y)
                for (int x = 0; x < shots[at].width(); ++x) {
                    red += Reddish(shots[at].pixel(x, y));
                    black += shots[at].pixel(x, y) == qRgb(0, 0, 0);
                }
            if (step > 0) {
                EXPECT_GT(red, 3) << step;
                EXPECT_GT(black, 10) << step;
            }
            const auto& pictured = shown->pictured;
            // Pictures are taken only when the folder is set and the step is listed; the file name
            // counts steps from 1.
            if (!shotFolder.isEmpty() && std::find(pictured.begin(), pictured.end(), step) != pictured.end()) {
                // Joins the panel with its button, moves the result from canvas to form
                // coordinates, and adds 6 pixels above and below. The saved strip then spans the
                // form's full width at that height.
                const QRect around = (InCanvas(panel) | InCanvas(Row(seat).workedDivisionButton))
                                        .translated(form->BoardCanvas()->pos())
                                        .adjusted(0, -6, 0, 6);
                const QRect rowArea(0, around.top(), form->width(), around.height());
                form->grab(rowArea).save(
                    QString("%1/worked-level%2-step%3.png").arg(shotFolder).arg(shown->level).arg(step + 1));
            }
            // Next is also pressed on the last step, which must leave the step where it is.
            Click(panel->NextButton());
        }
        EXPECT_EQ(panel->Step(), panel->StepCount() - 1) << "つぎへ stops at the last step";
        for (int step = panel->StepCount() - 1; step > 0; --step) {
            Click(panel->BackButton());
            // Going back must repaint each earlier step pixel for pixel as it was drawn going
            // forward.
            EXPECT_EQ(Shot(panel->View()), shots[static_cast<size_t>(step - 1)]) << "back to step " << step - 1;
        }
        EXPECT_EQ(panel->Step(), 0);
        // Back pressed at step 0 must keep the step at 0.
        Click(panel->BackButton());
        EXPECT_EQ(panel->Step(), 0) << "もどる stops at the first step";
    }
}

TEST_F(WorkedDivisionPanelTest, ClosingReturnsToTheQuestionAsItWas)
{
    state.Settings.ShowRightAnswer = true;
    OpenWorked(1);
    // Closed once, so the test can type into the question's boxes before opening the panel again.
    Panel(1)->Close();
    // The next question, partly answered, the remainder box active.
    const SeatState& s = state.Seat(1);
    const int q = s.QuestionNumber();
    const int started = s.QuestionStartElapsed;
    Type(1, "2.");
    Click(Row(1).remainderBox);
    Type(1, "1");
    Row(1).remainderBox->setFocus();
    // Counts the record's lines now, to prove that opening and closing the panel writes nothing.
    const std::string record = s.RecordPath;
    const size_t lines = Lines(record).size();

    Click(Row(1).workedDivisionButton);
    ASSERT_TRUE(Panel(1)->isVisible());
    // While the panel is open, focus must leave the remainder box.
    EXPECT_FALSE(Row(1).remainderBox->hasFocus()) << "keys typed meanwhile must not reach the covered box";
    Click(Panel(1)->NextButton());
    Click(Panel(1)->NextButton());
    // Time passes while the panel is open, to show that it still counts for the question.
    clock.Advance(30);
    Click(Panel(1)->CloseButton());

    EXPECT_FALSE(Panel(1)->isVisible());
    EXPECT_EQ(Row(1).quotientBox->text(), "2.");
    EXPECT_EQ(Row(1).remainderBox->text(), "1");
    EXPECT_EQ(s.ActiveBox, AnswerBoxId::Remainder);
    // The remainder box gets its active colour back, not only its focus.
    EXPECT_EQ(BackColor(Row(1).remainderBox), colours::ActivePink);
    EXPECT_TRUE(Row(1).remainderBox->hasFocus());
    EXPECT_EQ(s.QuestionNumber(), q);
    EXPECT_EQ(s.QuestionStartElapsed, started) << "the question's clock is not restarted";
    EXPECT_EQ(Lines(record).size(), lines) << "nothing is recorded for it";
    EXPECT_TRUE(Row(1).workedDivisionButton->isVisible()) << "until the next check";

    // The 30 seconds count for the question.
    AnswerWrong(1);
    const std::vector<std::string> after = Lines(record);
    ASSERT_EQ(after.size(), lines + 1);
    // The duration is the record line's last comma-separated field. It must be the 30 seconds
    // spent in the panel, which shows the question's clock kept running.
    EXPECT_EQ(std::stoi(after.back().substr(after.back().rfind(',') + 1)), 30) << after.back();
}

TEST_F(WorkedDivisionPanelTest, ThreeSeatsShowTheirOwnStepsWhileTheOthersWork)
{
    state.Settings.ShowRightAnswer = true;
    // All three seats open the same problem, so any difference between them comes from their own
    // steps.
    for (int seat = 1; seat <= 3; ++seat) OpenWorked(seat);
    Click(Panel(2)->NextButton());
    // Four presses put seat 3 at step 4.
    for (int i = 0; i < 4; ++i) Click(Panel(3)->NextButton());
    EXPECT_EQ(Panel(1)->Step(), 0);
    EXPECT_EQ(Panel(2)->Step(), 1);
    EXPECT_EQ(Panel(3)->Step(), 4);
    for (int seat = 1; seat <= 3; ++seat) EXPECT_TRUE(Panel(seat)->isVisible());

    // Seat 2 closes and works on; seats 1 and 3 keep their steps.
    Click(Panel(2)->CloseButton());
    const int q = state.Seat(2).QuestionNumber();
    // Two right answers move seat 2 on by two questions, and a check also removes its button.
    AnswerRight(2);
    AnswerRight(2);
    EXPECT_EQ(state.Seat(2).QuestionNumber(), q + 2);
    EXPECT_FALSE(Row(2).workedDivisionButton->isVisible());
    EXPECT_EQ(Panel(1)->Step(), 0);
    EXPECT_EQ(Panel(3)->Step(), 4);
    EXPECT_TRUE(Panel(1)->isVisible());
    EXPECT_TRUE(Panel(3)->isVisible());

    // A panel covers its own row only.
    for (int seat = 1; seat <= 3; ++seat)
        for (int other = 1; other <= 3; ++other)
            if (other != seat) {
                // Each panel must stay clear of the other rows' check buttons and panels.
                EXPECT_FALSE(InCanvas(Panel(seat)).intersects(InCanvas(Row(other).checkButton)));
                EXPECT_FALSE(InCanvas(Panel(seat)).intersects(InCanvas(Row(other).workedDivisionPanel)));
            }
}

// --- every step inside the row, at scales 1 and 2 ---

// Of every problem the levels can make: the most rows, the widest grid and
// the longest caption.
std::vector<GeneratedProblem> LargestProblems(const QFont& captionFont)
{
    // Keeps the largest size seen so far and its problem; -1 lets the first candidate always win.
    struct Best {
        double size = -1;
        GeneratedProblem problem;
    } rows, columns, caption;
    const QFontMetrics metrics(captionFont);
    for (const LevelRules& rules : Levels()) {
        for (int a = rules.aBase; a < rules.aBase + rules.aCount; ++a) {
            for (int b = rules.bBase; b < rules.bBase + rules.bCount; ++b) {
                // Levels with no remainder try only r = 0, the others remainders up to b − 1.
                const int maxR = rules.remainder == Rem::None ? 0 : b - 1;
                // Tries 0 and then only the three largest remainders. For b = 7 (maxR 6) that is r
                // = 0, 4, 5, 6; for maxR 1 it is 0 and 1; for maxR 0 just 0.
                for (int r = 0; r <= maxR; r = r == 0 ? std::max(1, maxR - 2) : r + 1) {
                    // Problems for which Redrawn holds are skipped.
                    if (Redrawn(rules.level, a, b, a * b + r)) continue;
                    const GeneratedProblem p = Problem(a, b, r, rules.scale);
                    const WorkedDivision w = WorkDivision(p);
                    const auto keep = [&](Best& best, double size) {
                        // A strict comparison: on a tie, the first problem found stays.
                        if (size > best.size) best = {size, p};
                    };
                    keep(rows, w.rows);
                    // The grid's width is measured in columns, from the first to the last.
                    keep(columns, w.lastColumn - w.firstColumn);
                    for (const WorkedStep& s : w.steps)
                        keep(caption, metrics.horizontalAdvance(QString::fromStdString(s.Caption())));
                }
            }
        }
    }
    // and the longest last step: a 0 left out of both quotient and remainder.
    return {rows.problem, columns.problem, caption.problem, Problem(213, 14, 5, 10), Problem(175, 4, 0, 100),
            Problem(140, 21, 20, 10), Problem(1090, 2, 1, 10)};
}

// The box of everything drawn, found in pixels around the view.
QRect InkBounds(const WrittenDivisionView& view, int step)
{
    // The margin lets ink painted outside the view land in the image; it then shows up at negative
    // or oversized coordinates of the returned box.
    constexpr int Margin = 60;
    QImage image(view.size() + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(Margin, Margin);
        view.Paint(painter, step);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x - Margin, y - Margin, 1, 1);
    return ink;
}

TEST_F(WorkedDivisionPanelTest, EveryStepOfTheLargestProblemsFitsTheRowAtScalesOneAndTwo)
{
    const std::vector<GeneratedProblem> largest = LargestProblems(Panel(1)->Caption()->font());
    for (const double scale : {1.0, 2.0}) {
        form->BoardCanvas()->SetScale(scale);
        for (int seat : {1, 3}) {
            WorkedDivisionPanel* panel = Panel(seat);
            // The row's 220 pixels, from the end of the panel of the row above.
            const QRect rowBand = ScaledRect(QRect(0, RowTop(seat) + 44, 1009, 220), scale);
            EXPECT_TRUE(rowBand.contains(panel->geometry())) << "scale " << scale << " seat " << seat;
            for (const GeneratedProblem& p : largest) {
                panel->SetDivision(WorkDivision(p));
                panel->Open();
                const std::string what = "scale " + std::to_string(scale) + " " + std::to_string(p.DividendTimesScale) +
                                         "/" + std::to_string(p.Divisor);
                // The step counter and the panel's Next advance together; the last Next runs after
                // the final step and only ends the loop.
                for (int step = 0; step < panel->StepCount(); ++step, panel->Next()) {
                    ASSERT_EQ(panel->Step(), step);
                    const QRect ink = InkBounds(*panel->View(), step);
                    EXPECT_FALSE(ink.isEmpty()) << what;
                    EXPECT_TRUE(panel->View()->rect().contains(ink)) << what << " step " << step;
                    const QLabel* caption = panel->Caption();
                    // At the last step the answer sits under the caption.
                    const int room = step + 1 == panel->StepCount() ? panel->Answer()->y() - caption->y() : caption->height();
                    EXPECT_LE(caption->heightForWidth(caption->width()), room) << what << " step " << step;
                }
                // The drawing keeps its proportions: twice the scale, twice the ink.
                if (scale == 2.0) {
                    // Measured at scale 1 and then at 2 again, so the problems after this one are
                    // still checked at 2.
                    form->BoardCanvas()->SetScale(1.0);
                    const QRect small = InkBounds(*panel->View(), panel->StepCount() - 1);
                    form->BoardCanvas()->SetScale(2.0);
                    const QRect large = InkBounds(*panel->View(), panel->StepCount() - 1);
                    // A 3-pixel tolerance allows for rounding and antialiasing at the ink's edges.
                    EXPECT_NEAR(large.width(), 2 * small.width(), 3) << what;
                    EXPECT_NEAR(large.height(), 2 * small.height(), 3) << what;
                }
                panel->Close();
            }
        }
    }
}

}  // namespace
}  // namespace mirute::test
