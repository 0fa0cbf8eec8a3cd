/*
 * Checks the worked-division panel on each screen in ScreenTable, at that screen's device pixel
 * ratio. EveryCaption walks every problem of every level once, caching each distinct caption shape
 * and each level's tallest and widest problems. Against these, the tests compare painted digits
 * with the board's own digits, check that each caption wraps only between phrases and fits its
 * room, and open one problem as a pupil would. Each test builds its window on its screen in SetUp,
 * before the window is shown.
 */
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <map>
#include <set>

#include "problems/CaptionLines.h"
#include "problems/WorkedDivision.h"
#include "tests/support/EveryProblem.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScreenTable.h"

namespace mirute::test {
namespace {

// Every caption of every step of every problem the levels make, with
// whether it is a last step (the answer sits under those); and of each level
// the problems with the most rows and the most columns. Captions that differ
// only in their digits are kept once: the caption font's digits are all as
// wide (the caption test makes sure), so they break alike.
struct Made {
    // Keyed by the phrases with digits zeroed. Each value holds the first real phrases of that
    // shape and whether any problem used the shape as its last step.
    std::map<std::vector<std::string>, std::pair<std::vector<std::string>, bool>> captions;
    // Two entries per level: its tallest problem, then its widest.
    std::vector<GeneratedProblem> largest;
};

// Digits 1 to 9 become 0, so "12.5" and "30.7" share the shape "00.0".
std::vector<std::string> DigitsAsZeros(std::vector<std::string> phrases)
{
    for (std::string& phrase : phrases)
        for (char& c : phrase)
            if (c >= '1' && c <= '9') c = '0';
    return phrases;
}

const Made& EveryCaption()
{
    // Built once and shared by all the parameterised tests.
    static const Made made = [] {
        Made m;
        for (const LevelRules& rules : Levels()) {
            GeneratedProblem tallest, widest;
            int rows = 0, columns = 0;
            EveryProblem(rules, [&](const GeneratedProblem& p) {
                const WorkedDivision w = WorkDivision(p);
                for (size_t s = 0; s < w.steps.size(); ++s) {
                    // The first lookup of a shape makes an empty entry, which the next line fills.
                    auto& [phrases, last] = m.captions[DigitsAsZeros(w.steps[s].phrases)];
                    if (phrases.empty()) phrases = w.steps[s].phrases;
                    // OR-ed in, so a shape counts as a last step if any problem ends with it.
                    last |= s + 1 == w.steps.size();
                }
                // Strict comparisons keep the first problem on ties.
                if (w.rows > rows) rows = w.rows, tallest = p;
                if (w.lastColumn - w.firstColumn > columns) columns = w.lastColumn - w.firstColumn, widest = p;
            });
            m.largest.push_back(tallest);
            m.largest.push_back(widest);
        }
        return m;
    }();
    return made;
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    // Returns nullptr when no screen has the name; SetUp asserts against this.
    return nullptr;
}

class WorkedScalingTest : public GuiTest, public ::testing::WithParamInterface<int> {
protected:
    double ratio = 1;

    // Unlike the other fixtures, this SetUp builds its own record folder and window instead of
    // calling GuiTest::SetUp. The random suffix keeps the folders of separate runs apart.
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("mirute-worked-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "records");
        QScreen* screen = ScreenNamed(ScreenTable[GetParam()].name);
        ASSERT_NE(screen, nullptr);
        // The ratio converts logical coordinates into the device pixels of the images below.
        ratio = screen->devicePixelRatio();
        form = std::make_unique<DrillWindow>(state, services);
        // The screen is set before startup and show, so the window opens at that screen's ratio.
        form->setScreen(screen);
        RunStartup(*form, services, folder.string(), Records());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

// The height of a digit's ink inside a box of an image, in its pixels.
int InkHeight(const QImage& image, const QRect& box)
{
    // Tracks the rows of dark ink, where gray is below 128. With no ink, the result is minus the
    // box's height (a 10-row box gives −10), so any "at least" check fails.
    int top = box.bottom() + 1, bottom = box.top() - 1;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x)
            if (qGray(image.pixel(x, y)) < 128) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top + 1;
}

// A digit's ink height as the board draws it in its font, in device pixels.
int BoardDigitHeight(const QFont& board, char digit, double ratio)
{
    // A square twice the font's pixel size, with the digit drawn half a size in and its baseline
    // at 1.5 sizes, so it fits inside. The image is made at device resolution, which InkHeight
    // then measures in device pixels.
    const QSize size(board.pixelSize() * 2, board.pixelSize() * 2);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(board);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(board.pixelSize() / 2, board.pixelSize() * 3 / 2), QString(QChar(digit)));
    }
    return InkHeight(image, image.rect());
}

// The box of every pixel that is not white.
QRect InkBoxOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_P(WorkedScalingTest, TheDigitsAreAtLeastTheProblemLinesInTheBoardsFont)
{
    WorkedDivisionPanel* panel = form->Row(1).workedDivisionPanel;
    const WrittenDivisionView* view = panel->View();
    const QFont board = form->BoardCanvas()->font();   // the problem line's font at this scale
    for (const GeneratedProblem& p : EveryCaption().largest) {
        SCOPED_TRACE(p.ExpressionText);
        panel->SetDivision(WorkDivision(p));
        const WorkedDivision& w = panel->Division();
        // Compared through QFontInfo, so the families actually resolved must match, not just the
        // ones requested.
        EXPECT_EQ(QFontInfo(view->DigitFont()).family(), QFontInfo(board).family());
        EXPECT_GE(view->DigitFont().pixelSize(), board.pixelSize());

        // Painted with room around, to see whether anything falls outside the view.
        constexpr int Room = 20;
        // The image is in device pixels, while the painter keeps logical coordinates through
        // setDevicePixelRatio.
        QImage image((view->size() + QSize(2 * Room, 2 * Room)) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(Room, Room);
            // The last step paints the whole division.
            view->Paint(painter, static_cast<int>(w.steps.size()) - 1);
        }
        // The dividend's first digit, against the same digit on the board.
        const QRect cell = view->CellBox(1, 0);
        // The cell is moved past the room around the view and scaled to device pixels, matching
        // the image.
        const QRect device((cell.topLeft() + QPoint(Room, Room)) * ratio, cell.size() * ratio);
        char digit = '0';
        for (const WorkedCell& c : w.cells)
            if (c.row == 1 && c.column == 0) digit = c.text;
        // One extra row above and below catches ink that rounding puts just outside the cell.
        EXPECT_GE(InkHeight(image, device.adjusted(0, -1, 0, 1)), BoardDigitHeight(board, digit, ratio))
            << "digit " << digit;
        // Nothing of the division is cut off by the view's edges.
        const QRect viewArea(QPoint(Room, Room) * ratio, view->size() * ratio);
        EXPECT_TRUE(viewArea.contains(InkBoxOf(image)));
    }
}

TEST_P(WorkedScalingTest, EveryCaptionBreaksOnlyBetweenPhrasesAndFits)
{
    WorkedDivisionPanel* panel = form->Row(1).workedDivisionPanel;
    CaptionLabel* caption = panel->Caption();
    const QFontMetricsF metrics(caption->font());
    // The width lines must fit in: the label's inside, less its margins.
    const double width = caption->contentsRect().width();
    const int lastRoom = panel->Answer()->y() - caption->y();
    for (char digit = '1'; digit <= '9'; ++digit)
        ASSERT_EQ(metrics.horizontalAdvance(QChar(digit)), metrics.horizontalAdvance(QChar('0')));
    int checked = 0;
    for (const auto& [shape, entry] : EveryCaption().captions) {
        const auto& [phrases, last] = entry;
        caption->SetPhrases(phrases);
        std::string joined;
        // Offsets at which lines may begin or end: 0 and each phrase's end. For the phrases "ab"
        // and "cde" they are {0, 2, 5}.
        std::set<size_t> boundaries = {0};
        for (const std::string& phrase : phrases) boundaries.insert((joined += phrase).size());
        const std::vector<std::string>& lines = caption->Lines();
        size_t at = 0;
        for (const std::string& line : lines) {
            // Each line must start and end on a phrase boundary, which keeps a phrase from being
            // split.
            ASSERT_TRUE(boundaries.count(at) && boundaries.count(at + line.size())) << "line \"" << line << "\" of " << joined;
            ASSERT_FALSE(BadLineStart(line)) << line;
            // Half a pixel of slack for fractional advances.
            ASSERT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), width + 0.5) << line;
            at += line.size();
        }
        // The lines together must cover the whole caption, with nothing dropped or added.
        ASSERT_EQ(at, joined.size());
        ASSERT_LE(caption->heightForWidth(caption->width()), last ? lastRoom : caption->height()) << joined;
        ++checked;
    }
    // More than 50 shapes, so the checks above ran on a real set of captions.
    EXPECT_GT(checked, 50);
}

TEST_P(WorkedScalingTest, APupilOpensItAndReadsTheLargeDigitsAndTheAnswerAsTyped)
{
    // Level 5, 40.4 ÷ 5: the grid's quotient is 8.0.
    state.Settings.ShowRightAnswer = true;
    SeatRow& row = form->Row(1);
    row.nameBox->setText("p1");
    Click(row.startButton);
    random.script.clear();
    for (double x : Script(RulesOf(5), 80, 5, 6, 4)) random.script.push_back(x);
    // Level buttons are counted from zero, so index 4 starts level 5.
    Click(row.levelButtons[4]);
    ASSERT_EQ(state.Seat(1).ProblemText, "40.4 ÷ 5 = ");
    for (int i = 0; i < 3; ++i) AnswerWrong(1);
    Click(row.workedDivisionButton);
    WorkedDivisionPanel* panel = row.workedDivisionPanel;
    ASSERT_TRUE(panel->isVisible());

    // MIRUTE_WORKED_SHOTS names a folder for pictures of the row at three steps.
    const QString shots = qEnvironmentVariable("MIRUTE_WORKED_SHOTS");
    const int last = panel->StepCount() - 1;
    const QFont board = form->BoardCanvas()->font();
    // The board's ink height for the digit 4, the height the view's 4 must reach.
    const int boardDigit = BoardDigitHeight(board, '4', ratio);
    for (int step = 0; step <= last; ++step, Click(panel->NextButton())) {
        // As the screen shows it: the dividend's 4 in the view.
        const QImage shown = panel->View()->grab().toImage();
        const QRect cell = panel->View()->CellBox(1, 0);
        EXPECT_GE(InkHeight(shown, QRect(cell.topLeft() * ratio, cell.size() * ratio).adjusted(0, -1, 0, 1)), boardDigit)
            << step;
        // Saves the second step, the third from last and the last step; file names carry the
        // screen's name and count steps from 1.
        if (!shots.isEmpty() && (step == 1 || step == last - 2 || step == last)) {
            const QRect around = QRect(panel->mapTo(form.get(), QPoint(0, 0)), panel->size()).adjusted(0, -6, 0, 6);
            form->grab(QRect(0, around.top(), form->width(), around.height()))
                .save(QString("%1/worked-%2-step%3.png").arg(shots, ScreenTable[GetParam()].name).arg(step + 1));
        }
    }
    // The caption's line breaks are removed before comparing it with the full sentence.
    EXPECT_EQ(panel->Caption()->text().remove('\n'),
              QString::fromUtf8("小数第1位まで求めました。8.0 の 0 は書かずに、8 あまり 0.4 と答えます。"));
    EXPECT_TRUE(panel->Answer()->isVisible());
    EXPECT_EQ(panel->Answer()->text(), QString::fromUtf8("こたえ　8 あまり 0.4"));
}

// One instance per screen, each named after its screen in ScreenTable.
INSTANTIATE_TEST_SUITE_P(Screens, WorkedScalingTest, ::testing::Range(0, ScreenCount),
                         [](const auto& info) { return std::string(ScreenTable[info.param].name); });

}  // namespace
}  // namespace mirute::test
