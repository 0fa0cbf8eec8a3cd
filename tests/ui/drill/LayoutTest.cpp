/*
 * Checks the drill window against a table of every control. Each entry gives the control's name,
 * its parent's name, its geometry, caption, font face, pixel size, boldness and background.
 * Controls are found by object name anywhere under the form, and a field left at its default is
 * not checked. Further tests check how the digit keys are numbered and the window's start state:
 * its title and size, which controls are hidden, the stacking order, and which widget receives a
 * click at the start.
 */
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "tests/support/GuiFixture.h"
#include "ui/widgets/Controls.h"

namespace mirute::test {
namespace {

// Any leaves the font family unchecked.
enum class Face { Any, Gothic, PMincho };

// Rows are built by aggregate initialisation. A short row with only a name, parent, place and
// caption leaves face, points and back at their unchecked defaults.
struct Expected {
    QString name;
    QString parent;
    QRect place;
    const char* caption;   // nullptr: not checked
    Face face = Face::Any;
    double points = 0;     // 0: not checked
    bool bold = false;
    QColor back = QColor();   // invalid: not checked
};

const QColor Green(192, 255, 192), Rose(255, 192, 192), Peach(255, 224, 192), Cyan(192, 255, 255),
    Blue(192, 192, 255), White(255, 255, 255), Canvas(255, 255, 192);

// Builds per-seat object names such as "Picture8_1" from a base name and an index.
QString N(const char* name, int i) { return QString("%1_%2").arg(name).arg(i); }

// Seven controls shared by the whole board come first, then the same set again for each seat index
// i from 0 to 2. A seat's row starts at y 48+220*i and its keypad row at 200+220*i; for i = 2
// these are 488 and 640.
std::vector<Expected> LayoutTable()
{
    std::vector<Expected> t = {
        {"Picture1", "Form1", {8, 2, 1009, 709}, nullptr, Face::Gothic, 24, false, Canvas},
        {"Label1_0", "Picture1", {8, 4, 368, 37}, "つぎの問だいをしましょう。", Face::PMincho, 24, true, Cyan},
        {"Command20", "Picture1", {388, 4, 197, 37}, "学習記録を見る", Face::PMincho, 15.75, true, Rose},
        {"Command8_0", "Picture1", {860, 4, 137, 37}, "終わる", Face::PMincho, 21.75, true, Rose},
        {"Picture2_0", "Picture1", {804, 52, 173, 190}, nullptr, Face::Any, 0, false, Canvas},
        {"Picture3_0", "Picture1", {776, 248, 226, 239}, nullptr, Face::Any, 0, false, Canvas},
        {"Picture4_0", "Picture1", {772, 484, 213, 227}, nullptr, Face::Any, 0, false, Canvas},
    };
    // Each of these arrays is indexed by seat index i, because the controls are not placed at the
    // same offsets in every seat.
    const int frameX[] = {428, 432, 432}, frameY[] = {76, 72, 76};
    const int startY[] = {112, 132, 116};
    const int label4[][2] = {{164, 116}, {168, 316}, {164, 492}};
    const int text1[][2] = {{416, 112}, {408, 364}, {420, 588}};
    const int text3[][2] = {{548, 112}, {540, 364}, {552, 588}};
    const int label2[][2] = {{16, 12}, {20, 8}, {24, 8}};
    const int command10X[] = {552, 544, 560}, command10Y[] = {24, 28, 20};
    const QColor menuBack[] = {Green, Cyan, Peach};
    // levelNames, levelCaptions and levelPlaces are read in parallel with the same index b, so all
    // three must stay in the same order.
    const char* levelNames[] = {"Command1", "Command3", "Command4", "Command9", "Command12",
                                "Command13", "Command16", "Command17", "Command14"};
    const char* levelCaptions[] = {"ﾚﾍﾞﾙ1    　　 ３.６÷３", "ﾚﾍﾞﾙ2 　    ７３.８÷６", "ﾚﾍﾞﾙ3  　　　 ６.３÷７",
                                   "ﾚﾍﾞﾙ4 　　９５.２÷３６", "ﾚﾍﾞﾙ5  ８.６÷３　ｱﾏﾘ",  "ﾚﾍﾞﾙ6   ２１÷６ ﾜﾘｷﾙ",
                                   "いろいろなわり算",          "わり算ふく習  236÷3",      "わり算ふく習 857÷36"};
    const QRect levelPlaces[] = {{44, 8, 301, 37},   {44, 48, 301, 37},  {44, 88, 301, 37},
                                 {44, 128, 301, 37}, {44, 168, 301, 37}, {405, 8, 301, 37},
                                 {404, 48, 301, 35}, {404, 128, 301, 35}, {404, 168, 301, 35}};
    static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 3; ++i) {
        const int top = 48 + 220 * i, keys = 200 + 220 * i;
        t.push_back({N("Picture8", i), "Picture1", {8, top, 761, 213}, nullptr, Face::Any, 0, false, Peach});
        t.push_back({N("Picture5", i), "Picture1", {8, top, 761, 213}, nullptr, Face::Any, 0, false, White});
        // A null caption with nothing after it checks only the parent and the place.
        t.push_back({N("Picture7", i), "Picture1", {8, top, 761, 217}, nullptr});
        t.push_back({N("Picture9", i), "Picture1", {8, top, 761, 217}, nullptr});
        t.push_back({N("Label3", i), N("Picture8", i), {48, 36, 637, 35}, "ここを使う人は、名前をタイプしてください。"});
        t.push_back({N("Text2", i), N("Picture8", i), {184, 116, 233, 45}, ""});
        t.push_back({N("Frame1", i), N("Picture8", i), {frameX[i], frameY[i], 141, 129}, "出題数", Face::PMincho, 18,
                     true, Peach});
        t.push_back({N("Option1", i), N("Frame1", i), {20, 28, 77, 25}, "５問", Face::PMincho, 18, true, Peach});
        t.push_back({N("Option2", i), N("Frame1", i), {20, 60, 77, 21}, "８問", Face::PMincho, 18, true, Peach});
        t.push_back({N("Option3", i), N("Frame1", i), {20, 92, 85, 25}, "１０問", Face::PMincho, 18, true, Peach});
        t.push_back({N("Command19", i), N("Picture8", i), {584, startY[i], 149, 45}, "スタート", Face::Any, 0, false,
                     Green});
        for (int b = 0; b < 9; ++b)
            t.push_back({N(levelNames[b], i), N("Picture5", i), levelPlaces[b], levelCaptions[b], Face::PMincho,
                         21.75, true, menuBack[i]});
        // Only seat index 1 has its menu button at y 16; the others have it at y 20.
        t.push_back({N("Command2", i), N("Picture7", i), {572, i == 1 ? 16 : 20, 125, 37}, "メニュー", Face::PMincho,
                     21.75, true, Green});
        t.push_back({N("Label2", i), N("Picture7", i), {label2[i][0], label2[i][1], 105, 35}, "Label2"});
        t.push_back({N("Command10", i), N("Picture9", i), {command10X[i], command10Y[i], 145, 45}, "メニュー",
                     Face::Any, 0, false, Green});
        t.push_back({N("Picture6", i), "Picture1", {32, keys, 465, 41}, nullptr});
        t.push_back({N("Command5", i), "Picture1", {500, keys, 80, 39}, "ﾁｪｯｸ", Face::PMincho, 18, true, Green});
        t.push_back({N("Command15", i), "Picture1", {584, keys, 65, 39}, "前解答", Face::PMincho, 12, true, Green});
        t.push_back({N("Command18", i), "Picture1", {652, keys, 105, 39}, "メニュー", Face::Gothic, 15.75, true, Blue});
        t.push_back({N("Text1", i), "Picture1", {text1[i][0], text1[i][1], 128, 44}, ""});
        t.push_back({N("Text3", i), "Picture1", {text3[i][0], text3[i][1], 128, 44}, ""});
        t.push_back({N("Label4", i), "Picture1", {label4[i][0], label4[i][1], 67, 27}, "あまり", Face::PMincho, 20.25,
                     true});
        t.push_back({N("Command11", i), N("Picture6", i), {360, 2, 37, 37}, "．", Face::Any, 0, false, Green});
        t.push_back({N("Command7", i), N("Picture6", i), {396, 2, 65, 37}, "けす", Face::PMincho, 14.25, true, Green});
        for (int d = 0; d < 10; ++d) {
            // Key d sits at x 36*d and is captioned with digit d. Seat 1 numbers its keys the same
            // as d, while seats 2 and 3 count backwards: for i = 2 and d = 5 the index is 29-5 =
            // 24, which carries "5".
            const int index = i == 0 ? d : 10 * i + 9 - d;
            t.push_back({N("Command6", index), N("Picture6", i), {36 * d, 2, 37, 37},
                         digits[d], Face::Any, 0, false, Green});
        }
    }
    return t;
}

// Reads the text shown by each kind of widget. Any other widget gives an empty string, so an
// expected caption on such a widget is compared with "".
QString Caption(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

using LayoutTest = GuiTest;

TEST_F(LayoutTest, EveryControlHasItsParentPlaceCaptionFontAndColour)
{
    for (const Expected& e : LayoutTable()) {
        SCOPED_TRACE(e.name.toStdString());
        // ASSERT here ends the whole test on the first missing name, not just this row.
        QWidget* w = form->findChild<QWidget*>(e.name);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        // The parent is compared by object name, so any parent carrying that name passes.
        EXPECT_EQ(w->parentWidget()->objectName(), e.parent);
        EXPECT_EQ(w->geometry(), e.place);
        if (e.caption) {
            EXPECT_EQ(Caption(w), QString::fromUtf8(e.caption));
        }
        if (e.face != Face::Any) {
            // value(0) gives an empty string when no family is set, so the comparison then fails
            // instead of crashing.
            EXPECT_EQ(w->font().families().value(0), QString(e.face == Face::Gothic ? "IPAGothic" : "IPAPMincho"));
        }
        if (e.points > 0) {
            // Points are converted at 96 pixels to 72 points: 21.75 becomes 29, 15.75 becomes 21
            // and 12 becomes 16. Boldness is checked only on rows that give a size.
            EXPECT_EQ(w->font().pixelSize(), qRound(e.points * 96 / 72));
            EXPECT_EQ(w->font().bold(), e.bold);
        }
        if (e.back.isValid()) {
            EXPECT_EQ(BackColor(w), e.back);
        }
    }
}

TEST_F(LayoutTest, DigitKeysCarryTheirDigitsWithSeatsTwoAndThreeNumberedBackwards)
{
    struct Key { int index; const char* caption; int seat; };
    for (Key k : {Key{0, "0", 1}, Key{9, "9", 1}, Key{19, "0", 2}, Key{10, "9", 2}, Key{29, "0", 3},
                  Key{20, "9", 3}, Key{24, "5", 3}}) {
        QPushButton* key = Command6(k.index);
        EXPECT_EQ(key->text(), k.caption) << k.index;
        EXPECT_EQ(key->parentWidget(), form->Row(k.seat).keypad) << k.index;
    }
}

TEST_F(LayoutTest, TheWindowAndItsStartState)
{
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("ミルテ(新指導要領５年生) Ver1.2"));
    // The frame geometry includes the window frame, so the 1024 x 740 is the outer size.
    EXPECT_EQ(form->frameGeometry().size(), QSize(1024, 740));
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(BackColor(form.get()), QColor(192, 255, 192));

    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        SeatRow& r = form->Row(s);
        // The explicit initializer_list type is needed because the members have different pointer
        // types. isHidden reads each widget's own flag, so it holds whether or not the window is
        // shown.
        for (QWidget* shown : std::initializer_list<QWidget*>{r.signInPanel, r.levelMenu, r.recallButton, r.menuButton,
                                                              r.remainderLabel})
            EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
        for (QWidget* hidden : std::initializer_list<QWidget*>{r.resultPicture, r.allRightPicture, r.keypad, r.checkButton,
                                                               r.quotientBox, r.remainderBox})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_TRUE(r.eightQuestions->isChecked());
        // Front to back: result pictures, sign-in panel, level menu, problem area.
        const QObjectList& z = form->BoardCanvas()->children();
        EXPECT_LT(z.indexOf(r.levelMenu), z.indexOf(r.signInPanel));
        EXPECT_LT(z.indexOf(r.signInPanel), z.indexOf(r.resultPicture));
        EXPECT_LT(z.indexOf(r.signInPanel), z.indexOf(r.allRightPicture));
        EXPECT_LT(z.indexOf(r.menuButton), z.indexOf(r.levelMenu));
        EXPECT_LT(z.indexOf(r.remainderLabel), z.indexOf(r.quotientBox));
    }
    for (const char* name : {"Label1_0", "Command20", "Command8_0", "Picture2_0", "Picture3_0", "Picture4_0"})
        EXPECT_FALSE(form->findChild<QWidget*>(name)->isHidden()) << name;
    // What the pupil can reach at start: the sign-in panel is on top.
    for (int s = 1; s <= 3; ++s) {
        // A point 100 pixels into each seat's panel, at canvas x 300, is mapped to form
        // coordinates. childAt returns the deepest widget there, which may be a control inside the
        // panel.
        QPoint inRow = form->BoardCanvas()->mapTo(form.get(), QPoint(300, PanelTop(s) + 100));
        QWidget* top = form->childAt(inRow);
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top == form->Row(s).signInPanel || form->Row(s).signInPanel->isAncestorOf(top));
    }
}

}  // namespace
}  // namespace mirute::test
