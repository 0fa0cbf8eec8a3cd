/*
 * Builds one seat's controls on the canvas and provides helpers that update them later. The window
 * calls each Build function once per seat, in stacking order, and each one fills fields of the
 * SeatRow. Positions are in design pixels, and some differ per seat through PerSeat. Object names
 * are the layout name, "_" and the seat's index from 0. The level menu, sign-in panel and result
 * pictures are built at (0, 0) and moved into the row by the window's PlacePanels. Controls get
 * spoken names and descriptions for screen readers. ShowActiveBox and ShowScore are reached
 * through the window's SeatScreen methods.
 */
#include "ui/drill/SeatRow.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "seats/LevelButtons.h"
#include "ui/drill/ControlNames.h"
#include "ui/widgets/Accessible.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"

namespace mirute {

namespace {

QFont ScoreFont() { return MakeFont(FontFace::Gothic, 15.75, true); }
// The floor for ShowScore's shrinking loop, in pixels.
constexpr int MinScorePixels = 12;

QString Indexed(const char* name, int index)
{
    // For example, ("Text1", 2) gives "Text1_2".
    return QString("%1_%2").arg(name).arg(index);
}

// A place that differs per seat.
QPoint PerSeat(int seat, QPoint s1, QPoint s2, QPoint s3)
{
    // Any seat other than 1 or 2 gets the third place.
    return seat == 1 ? s1 : seat == 2 ? s2 : s3;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A level button's spoken name: its caption with the half-width kana and
// the mixed blanks of the screen made plain ("レベル5 8.6÷3 アマリ").
QString LevelName(const LevelButton& button)
{
    // NFKC folds half-width kana and full-width digits into their plain forms, and simplified
    // collapses runs of mixed blanks into single spaces.
    QString name = QString::fromUtf8(button.caption).normalized(QString::NormalizationForm_KC).simplified();
    // A caption without the level word is given a prefix naming the level's number.
    if (!name.startsWith(Utf8("レベル"))) name = Utf8("レベル%1 ").arg(button.level) + name;
    return name;
}

// Built with the problem area, under the row's panels.
void BuildMarkSpot(SeatRow& row, Canvas* canvas)
{
    // The mark is a 32 by 32 label at MarkX, 160 design pixels below the row's top.
    row.mark = MakeLabel(canvas, Indexed(layout::Mark, row.seat - 1), "", QRect(MarkX, RowTop(row.seat) + 160, 32, 32),
                         MakeFont(FontFace::Gothic, 24));
    // Clicks pass through the mark to whatever lies beneath it.
    row.mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    Describe(row.mark, Utf8("しるし"), Utf8("チェックした答えが正しいかどうかのしるしです。"));
    row.mark->hide();
}

}  // namespace

// Exactly one of the two boxes is pink. Any value other than Quotient makes the remainder box the
// active one.
void ShowActiveBox(SeatRow& row, AnswerBoxId box)
{
    const bool quotient = box == AnswerBoxId::Quotient;
    SetBackColor(row.quotientBox, quotient ? colours::ActivePink : colours::White);
    SetBackColor(row.remainderBox, quotient ? colours::White : colours::ActivePink);
}

void ShowScore(SeatRow& row, Canvas& canvas, const QString& text)
{
    // Sizes are in design pixels; the text is measured as shown, at the
    // canvas's scale, where small fonts are not quite in proportion.
    QLabel* label = row.scoreLabel;
    label->setText(text);
    const QRect place = canvas.DesignPlace(label);
    const double scale = canvas.Scale();
    // The room is the space from the label's left edge to 6 scaled pixels short of the review
    // button. Both widgets are children of the result picture, so their x values share one origin.
    const int room = row.reviewButton->x() - ScaledPixels(6, scale) - label->x();
    const auto shownWidth = [&](QFont font) {
        font.setPixelSize(ScaledPixels(font.pixelSize(), scale));
        return QFontMetrics(font).horizontalAdvance(text);
    };
    // The loop below drops one pixel at a time, starting from ScoreFont's size, while the text is
    // too wide. It stops at MinScorePixels even if the text still overflows.
    QFont font = ScoreFont();
    while (font.pixelSize() > MinScorePixels && shownWidth(font) > room) font.setPixelSize(font.pixelSize() - 1);
    canvas.SetControlFont(label, font);
    // It never narrows below its size.
    const int needed = static_cast<int>(std::ceil(label->sizeHint().width() / canvas.Scale()));
    canvas.Place(label, QRect(place.topLeft(), QSize(std::max(105, needed), place.height())));
    // The result picture's description includes the score, so a screen reader announces it with
    // the picture.
    Describe(row.resultPicture, Utf8("結果"), Utf8("このセットの結果です。") + text);
    Describe(label, Utf8("結果のしるし ") + text);
}

void BuildProblemLabel(SeatRow& row, Canvas* canvas)
{
    const int i = row.seat - 1;
    QPoint at = PerSeat(row.seat, {164, 116}, {168, 316}, {164, 492});
    row.remainderLabel = MakeLabel(canvas, Indexed(layout::RemainderLabel, i), QString::fromUtf8("あまり"), QRect(at, QSize(67, 27)),
                           MakeFont(FontFace::PMincho, 20.25, true));
}


void BuildProblemArea(SeatRow& row, Canvas* canvas)
{
    // The keypad, the check, recall and menu buttons share this top, 200 design pixels below the
    // row's top.
    const int s = row.seat, i = s - 1, top = 200 + RowTop(s);
    const QFont answerFont = MakeFont(FontFace::Gothic, 24);
    row.quotientBox = new AnswerBox(canvas, Indexed(layout::QuotientBox, i),
                              QRect(PerSeat(s, {416, 112}, {408, 364}, {420, 588}), QSize(128, 44)), answerFont);
    row.remainderBox = new AnswerBox(canvas, Indexed(layout::RemainderBox, i),
                              QRect(PerSeat(s, {548, 112}, {540, 364}, {552, 588}), QSize(128, 44)), answerFont);

    row.keypad = new Panel(canvas, Indexed(layout::Keypad, i), QRect(32, top, 465, 41),
                             canvas->palette().color(QPalette::Button));
    // The colour passed in is not painted, because auto-fill is off.
    row.keypad->setAutoFillBackground(false);   // the toolkit's default background
    const QFont keyFont = MakeFont(FontFace::PMincho, 14.25, true);
    for (int d = 0; d < 10; ++d) {
        // Keys are 36 apart but 37 wide, so neighbours overlap by one pixel. Key 9 ends at 360,
        // where the point key starts. Every seat's digits share one layout name, so the index
        // comes from DigitKeyIndex rather than the seat's index.
        row.digitKeys[d] = MakeButton(row.keypad, Indexed(layout::DigitKey, DigitKeyIndex(s, d)), QString::number(d),
                                      QRect(36 * d, 2, 37, 37), colours::LightGreen, keyFont);
    }
    row.pointKey = MakeButton(row.keypad, Indexed(layout::PointKey, i), QString::fromUtf8("．"),
                               QRect(360, 2, 37, 37), colours::LightGreen, keyFont);
    row.eraseKey = MakeButton(row.keypad, Indexed(layout::EraseKey, i), QString::fromUtf8("けす"),
                              QRect(396, 2, 65, 37), colours::LightGreen, keyFont);

    row.checkButton = MakeButton(canvas, Indexed(layout::CheckButton, i), QString::fromUtf8("ﾁｪｯｸ"), QRect(500, top, 80, 39),
                              colours::LightGreen, MakeFont(FontFace::PMincho, 18, true));
    row.recallButton = MakeButton(canvas, Indexed(layout::RecallButton, i), QString::fromUtf8("前解答"),
                               QRect(584, top, 65, 39), colours::LightGreen, MakeFont(FontFace::PMincho, 12, true));
    row.menuButton = MakeButton(canvas, Indexed(layout::MenuButton, i), QString::fromUtf8("メニュー"),
                               QRect(652, top, 105, 39), colours::LightBlue, MakeFont(FontFace::Gothic, 15.75, true));

    Describe(row.quotientBox, Utf8("答え"), Utf8("答えを入れます。"));
    Describe(row.remainderBox, Utf8("あまり"), Utf8("あまりを入れます。"));
    Describe(row.keypad, Utf8("キー"), Utf8("答えを入れるキーです。"));
    for (int d = 0; d < 10; ++d)
        Describe(row.digitKeys[d], Utf8("すうじ %1").arg(d), Utf8("答えに %1 を入れます。").arg(d));
    Describe(row.pointKey, Utf8("小数点"), Utf8("答えに小数点を入れます。"));
    Describe(row.eraseKey, Utf8("けす"), Utf8("入れた答えをけします。"));
    Describe(row.checkButton, Utf8("チェック"), Utf8("答えが正しいか調べます。"));
    Describe(row.recallButton, Utf8("前の解答"), Utf8("前に入れた答えをもう一度出します。"));
    Describe(row.menuButton, Utf8("メニュー"), Utf8("レベルをえらぶ画面にもどります。"));
    BuildMarkSpot(row, canvas);
    // These four start hidden. The window's SetVisible has roles for each of them, through which
    // the Drill shows them.
    for (QWidget* hidden : {static_cast<QWidget*>(row.quotientBox), static_cast<QWidget*>(row.remainderBox),
                            static_cast<QWidget*>(row.checkButton), static_cast<QWidget*>(row.keypad)})
        hidden->hide();
}

void BuildRightAnswer(SeatRow& row, Canvas* canvas)
{
    // Right of the row's white panel (which ends at x 770), in the lower
    // half of the row: it hides part of the picture there and nothing else.
    // Two lines, the problem and its answer; the longest a level makes,
    // "109.8 あまり 9.7", fits the width at 20 points.
    const int s = row.seat;
    // The label starts empty and hidden; the worked division button sits just below it, at 234.
    row.rightAnswerLabel = MakeLabel(canvas, Indexed(layout::RightAnswerLabel, s - 1), "", QRect(774, RowTop(s) + 152, 232, 80),
                           MakeFont(FontFace::Gothic, 20, true), &colours::White);
    QPalette palette = row.rightAnswerLabel->palette();
    palette.setColor(QPalette::WindowText, colours::AnswerBlue);
    row.rightAnswerLabel->setPalette(palette);
    row.rightAnswerLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    row.rightAnswerLabel->setLineWidth(2);
    row.rightAnswerLabel->setAlignment(Qt::AlignCenter);
    row.rightAnswerLabel->hide();

    row.workedDivisionButton = MakeButton(canvas, Indexed(layout::WorkedDivisionButton, s - 1), QString::fromUtf8("やりかた"),
                               QRect(774, RowTop(s) + 234, 232, 30), colours::LightBlue,
                               MakeFont(FontFace::PMincho, 15.75, true));
    Describe(row.rightAnswerLabel, Utf8("正しい答え"));
    Describe(row.workedDivisionButton, Utf8("やりかた"), Utf8("この問題の筆算を、一つずつ見ます。"));
    row.workedDivisionButton->hide();
}

void BuildLevelMenu(SeatRow& row, Canvas* canvas)
{
    const int s = row.seat, i = s - 1;
    row.levelMenu = new Panel(canvas, Indexed(layout::LevelMenu, i), QRect(0, 0, 761, 213), QColor(255, 255, 255));
    // Each seat's level buttons have their own background colour on the white panel.
    const QColor back = s == 1 ? colours::LightGreen : s == 2 ? colours::LightCyan : colours::Peach;
    const QFont font = MakeFont(FontFace::PMincho, 21.75, true);
    // Places in the order of LevelButtons; 404, 88 stays empty.
    const QRect places[9] = {{44, 8, 301, 37},   {44, 48, 301, 37},  {44, 88, 301, 37},
                             {44, 128, 301, 37}, {44, 168, 301, 37}, {405, 8, 301, 37},
                             {404, 48, 301, 35}, {404, 128, 301, 35}, {404, 168, 301, 35}};
    // places holds nine entries, so LevelButtons must have no more than nine.
    for (size_t b = 0; b < LevelButtons.size(); ++b) {
        row.levelButtons[b] = MakeButton(row.levelMenu, Indexed(layout::LevelButtons[b], i),
                                         QString::fromUtf8(LevelButtons[b].caption), places[b], back, font);
        Describe(row.levelButtons[b], LevelName(LevelButtons[b]), Utf8("このレベルの問題を始めます。"));
    }
    Describe(row.levelMenu, Utf8("レベルのメニュー"), Utf8("問題のレベルをえらびます。"));
}

void BuildSignInPanel(SeatRow& row, Canvas* canvas)
{
    const int s = row.seat, i = s - 1;
    row.signInPanel = new Panel(canvas, Indexed(layout::SignInPanel, i), QRect(0, 0, 761, 213), colours::Peach);
    row.signInPrompt = MakeLabel(row.signInPanel, Indexed(layout::SignInPrompt, i),
                           QString::fromUtf8("ここを使う人は、名前をタイプしてください。"), QRect(48, 36, 637, 35),
                           MakeFont(FontFace::PMincho, 20.25, true));
    row.nameBox = MakeTextBox(row.signInPanel, Indexed(layout::NameBox, i), QRect(184, 116, 233, 45),
                            MakeFont(FontFace::Gothic, 20.25));

    const QFont font = MakeFont(FontFace::PMincho, 18, true);
    row.questionCountFrame = MakeFrame(row.signInPanel, Indexed(layout::QuestionCountFrame, i), QString::fromUtf8("出題数"),
                           QRect(PerSeat(s, {428, 76}, {432, 72}, {432, 76}), QSize(141, 129)), colours::Peach, font);
    row.fiveQuestions = MakeOption(row.questionCountFrame, Indexed(layout::FiveQuestions, i), QString::fromUtf8("５問"), QRect(20, 28, 77, 25),
                             colours::Peach, font);
    row.eightQuestions = MakeOption(row.questionCountFrame, Indexed(layout::EightQuestions, i), QString::fromUtf8("８問"), QRect(20, 60, 77, 21),
                             colours::Peach, font);
    row.tenQuestions = MakeOption(row.questionCountFrame, Indexed(layout::TenQuestions, i), QString::fromUtf8("１０問"),
                             QRect(20, 92, 85, 25), colours::Peach, font);
    // Eight is checked from the start. The three options share one frame as parent, so checking
    // one unchecks the others.
    row.eightQuestions->setChecked(true);
    Describe(row.signInPanel, Utf8("名前を入れる画面"));
    Describe(row.nameBox, Utf8("名前"), Utf8("ここに名前をタイプします。"));
    // The spoken name is the caption folded by NFKC, so full-width digits are read as plain
    // numbers.
    for (QRadioButton* option : {row.fiveQuestions, row.eightQuestions, row.tenQuestions})
        Describe(option, option->text().normalized(QString::NormalizationForm_KC),
                 Utf8("問題の数を %1 にします。").arg(option->text().normalized(QString::NormalizationForm_KC)));

    row.startButton = MakeButton(row.signInPanel, Indexed(layout::StartButton, i), QString::fromUtf8("スタート"),
                               QRect(PerSeat(s, {584, 112}, {584, 132}, {584, 116}), QSize(149, 45)), colours::LightGreen,
                               MakeFont(FontFace::PMincho, 18, true));
    Describe(row.startButton, Utf8("スタート"), Utf8("名前と問題の数を決めて、始めます。"));
}

void BuildResultPictures(SeatRow& row, Canvas* canvas)
{
    const int s = row.seat, i = s - 1;
    const QFont menuFont = MakeFont(FontFace::PMincho, 21.75, true);

    row.resultPicture = new PictureBox(canvas, Indexed(layout::ResultPicture, i), QRect(0, 0, 761, 217), colours::CanvasYellow,
                                  ":/pictures/D.svg");
    row.resultMenuButton = MakeButton(row.resultPicture, Indexed(layout::ResultMenuButton, i), QString::fromUtf8("メニュー"),
                              QRect(PerSeat(s, {572, 20}, {572, 16}, {572, 20}), QSize(125, 37)), colours::LightGreen,
                              menuFont);
    // Beside the menu button, as tall and as high; shown only after a set
    // with a missed question.
    row.reviewButton = MakeButton(row.resultPicture, Indexed(layout::ReviewButton, i), QString::fromUtf8("まちがいなおし"),
                               QRect(ReviewButtonLeft, row.resultMenuButton->y(), 160, 37), colours::Peach,
                               MakeFont(FontFace::PMincho, 18, true));
    row.reviewButton->hide();
    row.scoreLabel = MakeLabel(row.resultPicture, Indexed(layout::ScoreLabel, i), layout::ScoreLabel,
                           QRect(PerSeat(s, {16, 12}, {20, 8}, {24, 8}), QSize(105, 35)),
                           ScoreFont());
    Describe(row.resultPicture, Utf8("結果"));
    Describe(row.resultMenuButton, Utf8("メニュー"), Utf8("レベルをえらぶ画面にもどります。"));
    Describe(row.reviewButton, Utf8("まちがいなおし"), Utf8("まちがえた問題だけを、もう一度練習します。"));
    row.resultPicture->hide();

    row.allRightPicture = new PictureBox(canvas, Indexed(layout::AllRightPicture, i), QRect(0, 0, 761, 217), colours::CanvasYellow,
                                  ":/pictures/E.svg");
    row.allRightMenuButton = MakeButton(row.allRightPicture, Indexed(layout::AllRightMenuButton, i), QString::fromUtf8("メニュー"),
                               QRect(PerSeat(s, {552, 24}, {544, 28}, {560, 20}), QSize(145, 45)), colours::LightGreen,
                               menuFont);
    Describe(row.allRightPicture, Utf8("全問正解"), Utf8("全部の問題が一回目で正解でした。"));
    Describe(row.allRightMenuButton, Utf8("メニュー"), Utf8("レベルをえらぶ画面にもどります。"));
    row.allRightPicture->hide();
}

// Built last, so the panel stacks above the row's other controls.
void BuildWorkedDivision(SeatRow& row, Canvas* canvas)
{
    row.workedDivisionPanel = new WorkedDivisionPanel(canvas, Indexed(layout::WorkedDivisionPanel, row.seat - 1), WorkedPanelPlace(row.seat));
}

}  // namespace mirute
