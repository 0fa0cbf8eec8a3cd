/*
 * Checks, through Qt's accessibility interfaces, that each control a pupil sees in one seat's row
 * has a Japanese name at sign-in, on the level menu, on a question, through the marks and the
 * worked division, and on the result picture. Shown gathers the visible nodes of the window's
 * accessibility tree. ExpectNamed keeps those that belong to one seat, using InSeat, and checks
 * each name. The test drives seat 1 with scripted random draws, so the question 8.6 ÷ 3 and its
 * answer are known ahead.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <map>
#include <set>

#include "tests/support/ProblemLevels.h"
#include "tests/support/GuiFixture.h"
#include "ui/widgets/Controls.h"

namespace mirute::test {
namespace {

// One character is enough: hiragana and katakana, CJK ideographs or halfwidth katakana. So "すうじ 7"
// passes and "Check" fails.
bool Japanese(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF61 && u <= 0xFF9F)) return true;
    }
    return false;
}

class AccessibilityTest : public GuiTest {
protected:
    // Every control of the window's accessibility tree that a pupil sees
    // and can use or read, by its widget.
    std::map<QWidget*, QAccessibleInterface*> Shown()
    {
        std::map<QWidget*, QAccessibleInterface*> found;
        const std::set<QAccessible::Role> used = {QAccessible::PushButton, QAccessible::RadioButton,
                                                  QAccessible::EditableText, QAccessible::StaticText,
                                                  QAccessible::Grouping};
        // A depth-first walk on an explicit stack. A null or invisible node is dropped before its
        // children are pushed, so its whole subtree is skipped.
        std::vector<QAccessibleInterface*> open = {QAccessible::queryAccessibleInterface(form.get())};
        while (!open.empty()) {
            QAccessibleInterface* node = open.back();
            open.pop_back();
            if (!node || node->state().invisible) continue;
            auto* widget = qobject_cast<QWidget*>(node->object());
            // A PictureBox counts whatever role it reports.
            if (widget && (used.count(node->role()) || dynamic_cast<PictureBox*>(widget))) found[widget] = node;
            for (int i = 0; i < node->childCount(); ++i) open.push_back(node->child(i));
        }
        return found;
    }

    // Each control of the seat's row that is shown has a Japanese name.
    void ExpectNamed(int seat, const char* where)
    {
        SCOPED_TRACE(where);
        const auto shown = Shown();
        int seen = 0;
        // The walk goes over widgets, not tree nodes, so that InSeat can judge each one by its
        // parent chain.
        for (QWidget* control : form->BoardCanvas()->findChildren<QWidget*>()) {
            if (!InSeat(control, seat) || !control->isVisible()) continue;
            const auto it = shown.find(control);
            if (it == shown.end()) continue;   // a plain panel or the drawing of the division
            ++seen;
            const QString name = it->second->text(QAccessible::Name);
            EXPECT_TRUE(Japanese(name)) << control->objectName().toStdString() << " is named \""
                                        << name.toStdString() << "\"";
        }
        // This guards against a pass in which nothing matched, such as a seat whose panels were
        // all hidden.
        EXPECT_GT(seen, 3);
    }

    // A control of the seat's row, or inside one of its panels.
    bool InSeat(QWidget* control, int seat)
    {
        // Seat 1 matches object names ending in "_0". The walk stops at the board canvas, so
        // widgets outside the rows never count.
        for (QWidget* w = control; w && w != form->BoardCanvas(); w = w->parentWidget())
            if (w->objectName().endsWith(QString("_%1").arg(seat - 1))) return true;
        return false;
    }

    QString NameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    QString DescriptionOf(QWidget* w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
};

TEST_F(AccessibilityTest, EveryControlAPupilUsesHasAJapaneseNameAndTheMarkIsNamedAsItShows)
{
    // This is set before the misses below, so the right-answer label appears after the third one.
    state.Settings.ShowRightAnswer = true;
    SeatRow& row = form->Row(1);
    ExpectNamed(1, "sign-in");
    EXPECT_EQ(NameOf(row.nameBox), QString::fromUtf8("名前"));
    EXPECT_EQ(NameOf(row.tenQuestions), QString::fromUtf8("10問"));

    SignIn(1, "p1", 5);
    ExpectNamed(1, "level menu");
    EXPECT_EQ(NameOf(row.levelButtons[4]), QString::fromUtf8("レベル5 8.6÷3 アマリ"));
    EXPECT_EQ(NameOf(row.levelButtons[6]), QString::fromUtf8("レベル8 いろいろなわり算"));

    random.script.clear();
    for (double x : Script(RulesOf(5), 28, 3, 0, 2)) random.script.push_back(x);
    // Button index 4 is the level 5 button, as its name above shows.
    StartLevel(1, 4);
    ExpectNamed(1, "a question");
    EXPECT_EQ(NameOf(row.digitKeys[7]), QString::fromUtf8("すうじ 7"));
    EXPECT_EQ(NameOf(row.checkButton), QString::fromUtf8("チェック"));
    EXPECT_TRUE(DescriptionOf(row.quotientBox).startsWith("8.6 ÷ 3 ")) << DescriptionOf(row.quotientBox).toStdString();

    // While each mark shows, the mark's name says it; it keeps that name
    // after, until the next check.
    std::vector<QString> marks;
    // The hook runs while the drill pauses on a mark, so it records the mark's name only while the
    // mark is visible.
    pause.during = [&] {
        if (row.mark->isVisible()) marks.push_back(NameOf(row.mark));
    };
    const QString before = NameOf(row.mark);
    AnswerWrong(1);
    ASSERT_EQ(marks, std::vector<QString>{QString::fromUtf8("× まちがい")});
    EXPECT_NE(NameOf(row.mark), before);
    EXPECT_EQ(NameOf(row.mark), QString::fromUtf8("× まちがい"));
    AnswerWrong(1);
    AnswerWrong(1);
    EXPECT_EQ(marks.size(), 3u);
    // After the third miss the right answer shows: 3 × 2.8 = 8.4, and 8.6 − 8.4 leaves 0.2.
    EXPECT_EQ(NameOf(row.rightAnswerLabel), QString::fromUtf8("正しい答え 8.6 ÷ 3 = 2.8 あまり 0.2"));
    AnswerRight(1);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks.back(), QString::fromUtf8("○ 正解"));
    EXPECT_EQ(NameOf(row.mark), QString::fromUtf8("○ 正解"));
    pause.during = nullptr;

    // The worked division: the step's caption is the caption label's name,
    // unbroken, and changes with the step.
    AnswerWrong(1);
    // These three misses fall on the question after the one answered right.
    AnswerWrong(1);
    AnswerWrong(1);
    Click(row.workedDivisionButton);
    ASSERT_TRUE(row.workedDivisionPanel->isVisible());
    ExpectNamed(1, "the worked division");
    EXPECT_EQ(NameOf(row.workedDivisionPanel), QString::fromUtf8("やりかた"));
    const WorkedDivision& worked = row.workedDivisionPanel->Division();
    EXPECT_EQ(NameOf(row.workedDivisionPanel->Caption()).toStdString(), worked.steps[0].Caption());
    Click(row.workedDivisionPanel->NextButton());
    EXPECT_EQ(NameOf(row.workedDivisionPanel->Caption()).toStdString(), worked.steps[1].Caption());
    // For step 2 of N, the counter reads "N のうち 2 番目".
    EXPECT_EQ(NameOf(row.workedDivisionPanel->Counter()), QString::fromUtf8("%1 のうち 2 番目").arg(worked.steps.size()));
    Click(row.workedDivisionPanel->CloseButton());

    // The result picture, after the set's last question.
    while (!row.resultPicture->isVisible() && !row.allRightPicture->isVisible()) AnswerRight(1);
    ExpectNamed(1, "the result picture");
    EXPECT_TRUE(Japanese(DescriptionOf(row.resultPicture))) << DescriptionOf(row.resultPicture).toStdString();
}

}  // namespace
}  // namespace mirute::test
