/*
 * Checks what a screen reader gets from a seat's row of the main window: each visible control a
 * pupil uses has a Japanese name at each stage of a set, and a name change is told when a check's
 * mark, the right answer or a worked division's caption appears. SetUp makes Record Qt's
 * accessibility update handler, and Record adds each NameChanged event to the file-level list
 * told. ToldOf reads that list back for one widget, and TearDown puts the earlier handler back.
 * Shown walks the accessibility tree from the form, and ExpectNamed matches it against the row's
 * widgets that InSeat picks out.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <set>

#include "tests/problems/ProblemLevels.h"
#include "tests/ui/GuiFixture.h"
#include "ui/Controls.h"

namespace mirute::test {
namespace {

// True as soon as one character lies in the hiragana and katakana blocks, the CJK unified
// ideographs or the half-width katakana. So "すうじ 7" passes, while an empty name or one of only
// digits, Latin letters and signs fails.
bool Japanese(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF61 && u <= 0xFF9F)) return true;
    }
    return false;
}

// Name changes a screen reader is told of, in order.
struct Told {
    QObject* object;
    QString name;
};
// File-level because Record is a plain function pointer handed to Qt and can capture nothing;
// SetUp empties it so a test never sees another test's events.
std::vector<Told> told;

// The name is read when the event comes, so the list keeps each text as it was told even after the
// widget's name changes again.
void Record(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && event->accessibleInterface())
        told.push_back({event->object(), event->accessibleInterface()->text(QAccessible::Name)});
}

class AccessibilityTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        told.clear();
        // installUpdateHandler hands back the handler it replaces, kept in previous so TearDown
        // can restore it.
        previous = QAccessible::installUpdateHandler(Record);
        // Accessibility is switched on so the widgets' updates reach Record.
        QAccessible::setActive(true);
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous);
        GuiTest::TearDown();
    }

    // Every control of the window's accessibility tree that a pupil sees
    // and can use or read, by its widget.
    std::map<QWidget*, QAccessibleInterface*> Shown()
    {
        std::map<QWidget*, QAccessibleInterface*> found;
        const std::set<QAccessible::Role> used = {QAccessible::PushButton, QAccessible::RadioButton,
                                                  QAccessible::EditableText, QAccessible::StaticText,
                                                  QAccessible::Grouping};
        // Depth-first with an explicit stack; the visiting order does not matter because the
        // result is a map keyed by widget.
        std::vector<QAccessibleInterface*> open = {QAccessible::queryAccessibleInterface(form.get())};
        while (!open.empty()) {
            QAccessibleInterface* node = open.back();
            open.pop_back();
            // An invisible node is dropped before its children are pushed, so a hidden panel hides
            // its whole subtree.
            if (!node || node->state().invisible) continue;
            auto* widget = qobject_cast<QWidget*>(node->object());
            // A PictureBox counts whatever role it reports; any other widget counts only with one
            // of the roles in used.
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
        // Every descendant of Picture1 is tried, and InSeat narrows them to this seat's row.
        for (QWidget* control : form->Picture1()->findChildren<QWidget*>()) {
            if (!InSeat(control, seat) || !control->isVisible()) continue;
            const auto it = shown.find(control);
            if (it == shown.end()) continue;   // a plain panel or the drawing of the division
            ++seen;
            const QString name = it->second->text(QAccessible::Name);
            EXPECT_TRUE(Japanese(name)) << control->objectName().toStdString() << " is named \""
                                        << name.toStdString() << "\"";
        }
        // At least four named controls, so a row where nothing matched cannot pass with nothing
        // checked.
        EXPECT_GT(seen, 3);
    }

    // A control of the seat's row, or inside one of its panels.
    bool InSeat(QWidget* control, int seat)
    {
        // Walks up from the control to Picture1; seat 1's widgets end in "_0", so the suffix is
        // the seat minus one.
        for (QWidget* w = control; w && w != form->Picture1(); w = w->parentWidget())
            if (w->objectName().endsWith(QString("_%1").arg(seat - 1))) return true;
        return false;
    }

    QString NameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    QString DescriptionOf(QWidget* w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
    std::vector<QString> ToldOf(QWidget* w)
    {
        std::vector<QString> names;
        for (const Told& t : told)
            if (t.object == w) names.push_back(t.name);
        return names;
    }

    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(AccessibilityTest, EveryControlAPupilUsesHasAJapaneseNameAndAMarkIsTold)
{
    // Set before the question, so that after the third miss Label5 is told the right answer.
    state.Settings.ShowRightAnswer = true;
    SeatRow& row = form->Row(1);
    ExpectNamed(1, "sign-in");
    EXPECT_EQ(NameOf(row.Text2), QString::fromUtf8("名前"));
    EXPECT_EQ(NameOf(row.Option3), QString::fromUtf8("10問"));

    SignIn(1, "p1", 5);
    ExpectNamed(1, "level menu");
    EXPECT_EQ(NameOf(row.levelButtons[4]), QString::fromUtf8("レベル5 8.6÷3 アマリ"));
    EXPECT_EQ(NameOf(row.levelButtons[6]), QString::fromUtf8("レベル8 いろいろなわり算"));

    random.script.clear();
    // Level 5 with a = 28, b = 3 and a drawn remainder of 2 makes the question 8.6 ÷ 3, since 28 ×
    // 3 + 2 = 86 tenths, with the answer 2.8 remainder 0.2. k is drawn only at one-time-in-nine
    // levels, so the 0 given here adds nothing.
    for (double x : Script(RulesOf(5), 28, 3, 0, 2)) random.script.push_back(x);
    // Index 4 of the menu is the level-5 button named above.
    StartLevel(1, 4);
    ExpectNamed(1, "a question");
    EXPECT_EQ(NameOf(row.digitKeys[7]), QString::fromUtf8("すうじ 7"));
    EXPECT_EQ(NameOf(row.Command5), QString::fromUtf8("チェック"));
    EXPECT_TRUE(DescriptionOf(row.Text1).startsWith("8.6 ÷ 3 ")) << DescriptionOf(row.Text1).toStdString();

    // Each check's mark is told as it appears, and the mark keeps its name.
    const QString before = NameOf(row.Mark);
    // The first miss is told exactly once, and the mark's own name changes with it.
    AnswerWrong(1);
    ASSERT_EQ(ToldOf(row.Mark), std::vector<QString>{QString::fromUtf8("× まちがい")});
    EXPECT_NE(NameOf(row.Mark), before);
    AnswerWrong(1);
    AnswerWrong(1);
    EXPECT_EQ(ToldOf(row.Mark).size(), 3u);
    EXPECT_TRUE(ToldOf(row.Label5).back().contains(QString::fromUtf8("2.8 あまり 0.2"))) << "the right answer is told";
    AnswerRight(1);
    EXPECT_EQ(ToldOf(row.Mark).back(), QString::fromUtf8("○ 正解"));
    EXPECT_EQ(NameOf(row.Mark), QString::fromUtf8("○ 正解"));

    // The worked division: each new step's caption is told.
    AnswerWrong(1);
    AnswerWrong(1);
    AnswerWrong(1);
    Click(row.Command22);
    ASSERT_TRUE(row.Picture10->isVisible());
    ExpectNamed(1, "the worked division");
    EXPECT_EQ(NameOf(row.Picture10), QString::fromUtf8("やりかた"));
    // Counted before the click because opening the panel may already tell a caption; one press of
    // next must tell exactly one more, that of the second step.
    const size_t steps = ToldOf(row.Picture10->Caption()).size();
    Click(row.Picture10->NextButton());
    const std::vector<QString> captions = ToldOf(row.Picture10->Caption());
    ASSERT_EQ(captions.size(), steps + 1);
    EXPECT_EQ(captions.back().toStdString(), row.Picture10->Division().steps[1].Caption());
    EXPECT_EQ(NameOf(row.Picture10->Caption()).toStdString(), row.Picture10->Division().steps[1].Caption());
    Click(row.Picture10->CloseButton());

    // The result picture, after the set's last question.
    while (!row.Picture7->isVisible() && !row.Picture9->isVisible()) AnswerRight(1);
    ExpectNamed(1, "the result picture");
    EXPECT_TRUE(Japanese(DescriptionOf(row.Picture7))) << DescriptionOf(row.Picture7).toStdString();
}

}  // namespace
}  // namespace mirute::test
