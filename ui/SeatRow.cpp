/*
 * Builds the widgets of one seat's row on the canvas and updates two of them later. The parts are
 * the level menu, the sign-in panel, the problem area with its answer boxes and keypad, the result
 * pictures, the right-answer box and the worked-division panel. Each builder fills fields of the
 * `SeatRow` and names each widget after its field plus the seat's zero-based index. Many widgets
 * start hidden, and each gets a spoken name and description through `Describe`. `ShowActiveBox`
 * needs `BuildProblemArea` to have run first, and `ShowScore` needs `BuildResultPictures`, because
 * they read the widgets those builders store.
 */
#include "ui/SeatRow.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "seats/LevelButtons.h"
#include "ui/Accessible.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace mirute {

namespace {

// The score text starts at this font; `ShowScore` shrinks its pixel size one step at a time,
// stopping at `MinScorePixels`.
QFont ScoreFont() { return MakeFont(FontFace::Gothic, 15.75, true); }
constexpr int MinScorePixels = 12;

// Joins a base name and an index with an underscore, so seat 1's `Text1` becomes "Text1_0";
// callers pass `seat - 1` except for the digit keys.
QString Indexed(const char* name, int index)
{
    return QString("%1_%2").arg(name).arg(index);
}

// A place that differs per seat.
QPoint PerSeat(int seat, QPoint s1, QPoint s2, QPoint s3)
{
    // Any seat other than 1 or 2, 0 included, gets `s3`.
    return seat == 1 ? s1 : seat == 2 ? s2 : s3;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A level button's spoken name: its caption with the half-width kana and
// the mixed blanks of the screen made plain ("レベル5 8.6÷3 アマリ").
QString LevelName(const LevelButton& button)
{
    // NFKC turns half-width kana into full-width and full-width digits into ASCII, and
    // `simplified` trims and folds runs of blanks into one space; a caption without the level
    // prefix gets one built from `button.level`, so level 5 with caption "ｱﾏﾘ" reads "レベル5 アマリ".
    QString name = QString::fromUtf8(button.caption).normalized(QString::NormalizationForm_KC).simplified();
    if (!name.startsWith(Utf8("レベル"))) name = Utf8("レベル%1 ").arg(button.level) + name;
    return name;
}

// Built with the problem area, under the row's panels.
void BuildMarkSpot(SeatRow& row, Canvas* canvas)
{
    // A 32 by 32 spot 160 design pixels below the row's top; mouse events pass through it to
    // whatever lies underneath, and it starts hidden.
    row.Mark = MakeLabel(canvas, Indexed("Mark", row.seat - 1), "", QRect(MarkX, RowTop(row.seat) + 160, 32, 32),
                         MakeFont(FontFace::Gothic, 24));
    row.Mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    Describe(row.Mark, Utf8("しるし"), Utf8("チェックした答えが正しいかどうかのしるしです。"));
    row.Mark->hide();
}

}  // namespace

void ShowActiveBox(SeatRow& row, AnswerBoxId box)
{
    // The active box turns pink and the other white; any box other than the quotient counts as the
    // remainder.
    const bool quotient = box == AnswerBoxId::Quotient;
    SetBackColor(row.Text1, quotient ? colours::ActivePink : colours::White);
    SetBackColor(row.Text3, quotient ? colours::White : colours::ActivePink);
}

void ShowScore(SeatRow& row, Canvas& canvas, const QString& text)
{
    // Sizes are in design pixels; the text is measured as shown, at the
    // canvas's scale, where small fonts are not quite in proportion.
    QLabel* label = row.Label2;
    // The text is set first so that the measuring and the size hint below see it.
    label->setText(text);
    // The design place is read before the font changes; its top-left and height are kept when the
    // label is placed again.
    const QRect place = canvas.DesignPlace(label);
    const double scale = canvas.Scale();
    // The room is in device pixels, from the label's left edge to 6 scaled design pixels short of
    // `Command21`; both widgets are children of `Picture7`, so their x values share an origin, and
    // `Command21` counts even while hidden.
    const int room = row.Command21->x() - ScaledPixels(6, scale) - label->x();
    // The font sizes are in design pixels, so each candidate is scaled to device pixels before
    // measuring, to match `room`.
    const auto shownWidth = [&](QFont font) {
        font.setPixelSize(ScaledPixels(font.pixelSize(), scale));
        return QFontMetrics(font).horizontalAdvance(text);
    };
    QFont font = ScoreFont();
    while (font.pixelSize() > MinScorePixels && shownWidth(font) > room) font.setPixelSize(font.pixelSize() - 1);
    canvas.SetControlFont(label, font);
    // It never narrows below its size.
    const int needed = static_cast<int>(std::ceil(label->sizeHint().width() / canvas.Scale()));
    canvas.Place(label, QRect(place.topLeft(), QSize(std::max(105, needed), place.height())));
    // The result picture's description ends with the score text, so a screen reader hears the
    // result as well.
    Describe(row.Picture7, Utf8("結果"), Utf8("このセットの結果です。") + text);
    Describe(label, Utf8("結果のしるし ") + text);
}

void BuildProblemLabel(SeatRow& row, Canvas* canvas)
{
    const int i = row.seat - 1;
    // The "あまり" label sits at a different spot for each of the three seats.
    QPoint at = PerSeat(row.seat, {164, 116}, {168, 316}, {164, 492});
    row.Label4 = MakeLabel(canvas, Indexed("Label4", i), QString::fromUtf8("あまり"), QRect(at, QSize(67, 27)),
                           MakeFont(FontFace::PMincho, 20.25, true));
}


void BuildProblemArea(SeatRow& row, Canvas* canvas)
{
    // `top` is the line, 200 design pixels below the row's top, where the keypad and its
    // neighbouring buttons sit.
    const int s = row.seat, i = s - 1, top = 200 + RowTop(s);
    const QFont answerFont = MakeFont(FontFace::Gothic, 24);
    // The answer boxes are children of the canvas, not of the keypad panel, at spots that differ
    // per seat.
    row.Text1 = new AnswerBox(canvas, Indexed("Text1", i),
                              QRect(PerSeat(s, {416, 112}, {408, 364}, {420, 588}), QSize(128, 44)), answerFont);
    row.Text3 = new AnswerBox(canvas, Indexed("Text3", i),
                              QRect(PerSeat(s, {548, 112}, {540, 364}, {552, 588}), QSize(128, 44)), answerFont);

    // The panel's 465-pixel width holds ten digit keys on a 36-pixel pitch (0 to 360), the point
    // key at 360 and the erase key from 396 to 461; keys are 37 wide, so neighbours overlap by one
    // pixel.
    row.Picture6 = new Panel(canvas, Indexed("Picture6", i), QRect(32, top, 465, 41),
                             canvas->palette().color(QPalette::Button));
    row.Picture6->setAutoFillBackground(false);   // the toolkit's default background
    const QFont keyFont = MakeFont(FontFace::PMincho, 14.25, true);
    for (int d = 0; d < 10; ++d) {
        // `digitKeys[d]` is the key for digit `d`; its object name uses `DigitKeyIndex(s, d)`
        // instead of the seat index.
        row.digitKeys[d] = MakeButton(row.Picture6, Indexed("Command6", DigitKeyIndex(s, d)), QString::number(d),
                                      QRect(36 * d, 2, 37, 37), colours::LightGreen, keyFont);
    }
    row.Command11 = MakeButton(row.Picture6, Indexed("Command11", i), QString::fromUtf8("．"),
                               QRect(360, 2, 37, 37), colours::LightGreen, keyFont);
    row.Command7 = MakeButton(row.Picture6, Indexed("Command7", i), QString::fromUtf8("けす"),
                              QRect(396, 2, 65, 37), colours::LightGreen, keyFont);

    // The check, previous-answer and menu buttons sit on the canvas to the right of the keypad, on
    // the same top line.
    row.Command5 = MakeButton(canvas, Indexed("Command5", i), QString::fromUtf8("ﾁｪｯｸ"), QRect(500, top, 80, 39),
                              colours::LightGreen, MakeFont(FontFace::PMincho, 18, true));
    row.Command15 = MakeButton(canvas, Indexed("Command15", i), QString::fromUtf8("前解答"),
                               QRect(584, top, 65, 39), colours::LightGreen, MakeFont(FontFace::PMincho, 12, true));
    row.Command18 = MakeButton(canvas, Indexed("Command18", i), QString::fromUtf8("メニュー"),
                               QRect(652, top, 105, 39), colours::LightBlue, MakeFont(FontFace::Gothic, 15.75, true));

    Describe(row.Text1, Utf8("答え"), Utf8("答えを入れます。"));
    Describe(row.Text3, Utf8("あまり"), Utf8("あまりを入れます。"));
    Describe(row.Picture6, Utf8("キー"), Utf8("答えを入れるキーです。"));
    for (int d = 0; d < 10; ++d)
        Describe(row.digitKeys[d], Utf8("すうじ %1").arg(d), Utf8("答えに %1 を入れます。").arg(d));
    Describe(row.Command11, Utf8("小数点"), Utf8("答えに小数点を入れます。"));
    Describe(row.Command7, Utf8("けす"), Utf8("入れた答えをけします。"));
    Describe(row.Command5, Utf8("チェック"), Utf8("答えが正しいか調べます。"));
    Describe(row.Command15, Utf8("前の解答"), Utf8("前に入れた答えをもう一度出します。"));
    Describe(row.Command18, Utf8("メニュー"), Utf8("レベルをえらぶ画面にもどります。"));
    // The mark spot is built after the buttons, so it stacks above those siblings.
    BuildMarkSpot(row, canvas);
    // Only the two answer boxes, the check button and the keypad start hidden; the previous-answer
    // and menu buttons are left as built.
    for (QWidget* hidden : {static_cast<QWidget*>(row.Text1), static_cast<QWidget*>(row.Text3),
                            static_cast<QWidget*>(row.Command5), static_cast<QWidget*>(row.Picture6)})
        hidden->hide();
}

void BuildRightAnswer(SeatRow& row, Canvas* canvas)
{
    // Right of the row's white panel (which ends at x 770), in the lower
    // half of the row: it hides part of the picture there and nothing else.
    // Two lines, the problem and its answer; the longest a level makes,
    // "109.8 あまり 9.7", fits the width at 20 points.
    const int s = row.seat;
    // The box runs from x 774 to 1006 and from 152 to 232 below the row's top; the button below it
    // takes 234 to 264.
    row.Label5 = MakeLabel(canvas, Indexed("Label5", s - 1), "", QRect(774, RowTop(s) + 152, 232, 80),
                           MakeFont(FontFace::Gothic, 20, true), &colours::White);
    // The text colour comes from the palette's `WindowText` role, which is also the colour of the
    // frame's box line.
    QPalette palette = row.Label5->palette();
    palette.setColor(QPalette::WindowText, colours::AnswerBlue);
    row.Label5->setPalette(palette);
    row.Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    row.Label5->setLineWidth(2);
    row.Label5->setAlignment(Qt::AlignCenter);
    // The answer box and its button both start hidden.
    row.Label5->hide();

    row.Command22 = MakeButton(canvas, Indexed("Command22", s - 1), QString::fromUtf8("やりかた"),
                               QRect(774, RowTop(s) + 234, 232, 30), colours::LightBlue,
                               MakeFont(FontFace::PMincho, 15.75, true));
    Describe(row.Label5, Utf8("正しい答え"));
    Describe(row.Command22, Utf8("やりかた"), Utf8("この問題の筆算を、一つずつ見ます。"));
    row.Command22->hide();
}

void BuildLevelMenu(SeatRow& row, Canvas* canvas)
{
    const int s = row.seat, i = s - 1;
    // The menu panel is placed at the canvas's origin in design pixels.
    row.Picture5 = new Panel(canvas, Indexed("Picture5", i), QRect(0, 0, 761, 213), QColor(255, 255, 255));
    // Seats other than 1 and 2 get the peach background.
    const QColor back = s == 1 ? colours::LightGreen : s == 2 ? colours::LightCyan : colours::Peach;
    const QFont font = MakeFont(FontFace::PMincho, 21.75, true);
    // Places of Command1, 3, 4, 9, 12, 13, 16, 17, 14; 404, 88 stays empty.
    const QRect places[9] = {{44, 8, 301, 37},   {44, 48, 301, 37},  {44, 88, 301, 37},
                             {44, 128, 301, 37}, {44, 168, 301, 37}, {405, 8, 301, 37},
                             {404, 48, 301, 35}, {404, 128, 301, 35}, {404, 168, 301, 35}};
    // `places` has nine entries and is indexed by the level-button index, so `LevelButtons` may
    // hold at most nine entries.
    for (size_t b = 0; b < LevelButtons.size(); ++b) {
        row.levelButtons[b] = MakeButton(row.Picture5, Indexed(LevelButtons[b].name, i),
                                         QString::fromUtf8(LevelButtons[b].caption), places[b], back, font);
        // Each level button's spoken name comes from `LevelName`, so it reads as plain text.
        Describe(row.levelButtons[b], LevelName(LevelButtons[b]), Utf8("このレベルの問題を始めます。"));
    }
    Describe(row.Picture5, Utf8("レベルのメニュー"), Utf8("問題のレベルをえらびます。"));
}

void BuildSignInPanel(SeatRow& row, Canvas* canvas)
{
    const int s = row.seat, i = s - 1;
    row.Picture8 = new Panel(canvas, Indexed("Picture8", i), QRect(0, 0, 761, 213), colours::Peach);
    row.Label3 = MakeLabel(row.Picture8, Indexed("Label3", i),
                           QString::fromUtf8("ここを使う人は、名前をタイプしてください。"), QRect(48, 36, 637, 35),
                           MakeFont(FontFace::PMincho, 20.25, true));
    // The name box sits inside the sign-in panel, beside the frame of question counts.
    row.Text2 = MakeTextBox(row.Picture8, Indexed("Text2", i), QRect(184, 116, 233, 45),
                            MakeFont(FontFace::Gothic, 20.25));

    const QFont font = MakeFont(FontFace::PMincho, 18, true);
    row.Frame1 = MakeFrame(row.Picture8, Indexed("Frame1", i), QString::fromUtf8("出題数"),
                           QRect(PerSeat(s, {428, 76}, {432, 72}, {432, 76}), QSize(141, 129)), colours::Peach, font);
    row.Option1 = MakeOption(row.Frame1, Indexed("Option1", i), QString::fromUtf8("５問"), QRect(20, 28, 77, 25),
                             colours::Peach, font);
    row.Option2 = MakeOption(row.Frame1, Indexed("Option2", i), QString::fromUtf8("８問"), QRect(20, 60, 77, 21),
                             colours::Peach, font);
    row.Option3 = MakeOption(row.Frame1, Indexed("Option3", i), QString::fromUtf8("１０問"),
                             QRect(20, 92, 85, 25), colours::Peach, font);
    // Eight questions is the choice selected when the panel is built.
    row.Option2->setChecked(true);
    Describe(row.Picture8, Utf8("名前を入れる画面"));
    Describe(row.Text2, Utf8("名前"), Utf8("ここに名前をタイプします。"));
    // NFKC turns the full-width digits of "５問" into "5問" for the spoken name and the description.
    for (QRadioButton* option : {row.Option1, row.Option2, row.Option3})
        Describe(option, option->text().normalized(QString::NormalizationForm_KC),
                 Utf8("問題の数を %1 にします。").arg(option->text().normalized(QString::NormalizationForm_KC)));

    row.Command19 = MakeButton(row.Picture8, Indexed("Command19", i), QString::fromUtf8("スタート"),
                               QRect(PerSeat(s, {584, 112}, {584, 132}, {584, 116}), QSize(149, 45)), colours::LightGreen,
                               MakeFont(FontFace::PMincho, 18, true));
    Describe(row.Command19, Utf8("スタート"), Utf8("名前と問題の数を決めて、始めます。"));
}

void BuildResultPictures(SeatRow& row, Canvas* canvas)
{
    const int s = row.seat, i = s - 1;
    const QFont menuFont = MakeFont(FontFace::PMincho, 21.75, true);

    // The result picture draws an SVG resource over a yellow fill; it is 217 tall, 4 more than the
    // menu and sign-in panels.
    row.Picture7 = new PictureBox(canvas, Indexed("Picture7", i), QRect(0, 0, 761, 217), colours::CanvasYellow,
                                  ":/pictures/D.svg");
    row.Command2 = MakeButton(row.Picture7, Indexed("Command2", i), QString::fromUtf8("メニュー"),
                              QRect(PerSeat(s, {572, 20}, {572, 16}, {572, 20}), QSize(125, 37)), colours::LightGreen,
                              menuFont);
    // Beside the menu button, as tall and as high; shown only after a set
    // with a missed question.
    row.Command21 = MakeButton(row.Picture7, Indexed("Command21", i), QString::fromUtf8("まちがいなおし"),
                               QRect(ReviewButtonLeft, row.Command2->y(), 160, 37), colours::Peach,
                               MakeFont(FontFace::PMincho, 18, true));
    // The review button stays hidden when first built.
    row.Command21->hide();
    // The score label is built with placeholder text in `ScoreFont`, 105 design pixels wide, which
    // is the width `ShowScore` never goes below.
    row.Label2 = MakeLabel(row.Picture7, Indexed("Label2", i), "Label2",
                           QRect(PerSeat(s, {16, 12}, {20, 8}, {24, 8}), QSize(105, 35)),
                           ScoreFont());
    Describe(row.Picture7, Utf8("結果"));
    Describe(row.Command2, Utf8("メニュー"), Utf8("レベルをえらぶ画面にもどります。"));
    Describe(row.Command21, Utf8("まちがいなおし"), Utf8("まちがえた問題だけを、もう一度練習します。"));
    row.Picture7->hide();

    // The all-right picture has its own menu button at a per-seat spot and starts hidden.
    row.Picture9 = new PictureBox(canvas, Indexed("Picture9", i), QRect(0, 0, 761, 217), colours::CanvasYellow,
                                  ":/pictures/E.svg");
    row.Command10 = MakeButton(row.Picture9, Indexed("Command10", i), QString::fromUtf8("メニュー"),
                               QRect(PerSeat(s, {552, 24}, {544, 28}, {560, 20}), QSize(145, 45)), colours::LightGreen,
                               menuFont);
    Describe(row.Picture9, Utf8("全問正解"), Utf8("全部の問題が一回目で正解でした。"));
    Describe(row.Command10, Utf8("メニュー"), Utf8("レベルをえらぶ画面にもどります。"));
    row.Picture9->hide();
}

void BuildWorkedDivision(SeatRow& row, Canvas* canvas)
{
    // The panel's place comes from `WorkedPanelPlace` for this seat.
    row.Picture10 = new WorkedDivisionPanel(canvas, Indexed("Picture10", row.seat - 1), WorkedPanelPlace(row.seat));
}

}  // namespace mirute
