/*
 * Runs the drill window on each screen listed in ScreenTable and checks that the whole design
 * scales by one factor. The factor is taken from the window's inner size over the 1024 by 740
 * design. The tests compare window size against the screen's free area, and every named control's
 * place and font against a DesignWindow shown at scale 1. They also check the board's kept picture
 * in device pixels, SVG pictures rendered at their shown size, live resizing, full screen, the
 * record viewer and message boxes. The fixture picks the screen by test parameter, makes a fresh
 * temporary records folder and opens the window. OpenWindow may be called again to rebuild the
 * window on the same state. Ink, EdgeShare and ToDevice turn design-space rectangles into device
 * pixels and measure where and how text is drawn.
 */
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QScreen>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "answering/FinishSet.h"
#include "tests/support/GuiFixture.h"
#include "tests/support/ScreenTable.h"
#include "ui/widgets/PictureCache.h"
#include "ui/platform/SystemServices.h"
#include "ui/viewer/RecordViewer.h"

namespace mirute::test {
namespace {

// Doubles, so dividing integer widget sizes by them is never integer division.
constexpr double DesignWidth = 1024, DesignHeight = 740;

// Returns null when no screen has that name; SetUp asserts on the result.
QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

// The scale every control should show at: the window's inner area over the design.
double Factor(const QWidget& form)
{
    // The smaller ratio, so the design fits both ways. For example, an inner area of 2048 by 1110
    // gives min(2.0, 1.5) = 1.5.
    return std::min(form.width() / DesignWidth, form.height() / DesignHeight);
}

// Works on any DrillWindow, including DesignWindow's form, which the fixture's own helpers do not
// drive.
void SignInOn(DrillWindow& form, int seat, const QString& name)
{
    form.Row(seat).nameBox->setText(name);
    QTest::mouseClick(form.Row(seat).startButton, Qt::LeftButton);
}

void StartLevelOn(DrillWindow& form, int seat, int buttonIndex)
{
    QTest::mouseClick(form.Row(seat).levelButtons[buttonIndex], Qt::LeftButton);
}

// The same window on the design screen at scale 1, with its own services
// and record folder, to compare with.
struct DesignWindow {
    FakeClock clock;
    // Seeded with 7 so the design window's problems come from a fixed sequence.
    FakeRandom random{7};
    FakeMessageBoxes messages;
    FakeBeeper beeper;
    FakePause pause;
    // Declared after the fakes it refers to, because members are built in declaration order.
    Services services{clock, random, messages, beeper, pause};
    ProgramState state{WindowSeatCount};
    std::unique_ptr<DrillWindow> form;

    explicit DesignWindow(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder / "records");
        form = std::make_unique<DrillWindow>(state, services);
        // Placed on the screen named "design" before startup, so the window lays itself out for
        // that screen.
        form->setScreen(ScreenNamed("design"));
        RunStartup(*form, services, folder.string(), (folder / "records").string() + "/");
        form->show();
        // Resized after showing to exactly the design size, so its Factor is 1.
        form->resize(1024, 740);
    }
};

// Where text is drawn: the bounding box of the pixels darker than the ground.
QRect Ink(const QImage& image, const QRect& area)
{
    // Starts empty; uniting an empty QRect with a 1x1 rect yields that rect. The result stays
    // empty if no pixel in the area has a gray value below 160.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The share of a text's pixels that are its grey edge rather than full ink:
// drawn at its size, the edge is a pixel wide whatever the size; an
// enlarged bitmap has edges as wide as the enlargement.
double EdgeShare(const QImage& image, const QRect& area)
{
    // Gray below 217 counts as ink, and gray from 39 to 216 also counts as edge. For example, 100
    // ink pixels of which 30 are grey give 0.3; an area with no ink returns 0 instead of dividing
    // by zero.
    int edge = 0, ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            if (gray < 217) ++ink;
            if (gray < 217 && gray > 38) ++edge;
        }
    }
    return ink ? double(edge) / ink : 0;
}

QRect ToDevice(const QRect& design, double scale)
{
    // Each value is truncated, not rounded. For example, the band (24,68,740,46) at scale 1.5
    // becomes (36,102,1110,69).
    return QRect(int(design.x() * scale), int(design.y() * scale), int(design.width() * scale),
                 int(design.height() * scale));
}

class ScaledWindowTest : public GuiTest, public ::testing::WithParamInterface<int> {
protected:
    QScreen* screen = nullptr;
    double ratio = 1;

    void SetUp() override
    {
        // A random number in the folder name keeps repeated or parallel runs from sharing a
        // records folder.
        folder = std::filesystem::temp_directory_path() / ("mirute-scaling-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "records");
        screen = ScreenNamed(ScreenTable[GetParam()].name);
        ASSERT_NE(screen, nullptr);
        ratio = screen->devicePixelRatio();
        // Later checks multiply design sizes by ratio, so the screen's ratio must equal the one
        // the run is set up for.
        ASSERT_EQ(ratio, TestPixelRatio());
        OpenWindow();
    }

    void OpenWindow()
    {
        // The old window is destroyed before a new one is built on the same state and services.
        form.reset();
        form = std::make_unique<DrillWindow>(state, services);
        form->setScreen(screen);
        RunStartup(*form, services, folder.string(), Records());
        form->show();
        // Waiting for exposure makes geometry and grabs reflect the window as actually shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QRect FrameRoom() const { return screen->availableGeometry(); }
    Canvas* Board() const { return form->BoardCanvas(); }
};

TEST_P(ScaledWindowTest, TheWindowIsTheLargestTheFreeAreaHoldsWithItsFrame)
{
    const QRect room = FrameRoom();
    EXPECT_TRUE(room.contains(form->frameGeometry())) << "frame " << form->frameGeometry().width() << "x"
                                                       << form->frameGeometry().height();
    // The frame's margins on each side are the gaps between the frame rectangle and the inner
    // geometry.
    const QMargins frame(form->geometry().left() - form->frameGeometry().left(),
                         form->geometry().top() - form->frameGeometry().top(),
                         form->frameGeometry().right() - form->geometry().right(),
                         form->frameGeometry().bottom() - form->geometry().bottom());
    EXPECT_FALSE(frame.isNull());
    const QSize inner = room.size().shrunkBy(frame);
    // Within a pixel of the inner room in at least one direction; the other direction is limited
    // by keeping the design's aspect.
    EXPECT_TRUE(form->width() >= inner.width() - 1 || form->height() >= inner.height() - 1)
        << form->width() << "x" << form->height() << " in " << inner.width() << "x" << inner.height();
    // The two scale ratios agree to within one design-height step, so the aspect is kept.
    EXPECT_NEAR(form->width() / DesignWidth, form->height() / DesignHeight, 1.0 / DesignHeight);
}

TEST_P(ScaledWindowTest, EveryControlPlaceAndFontIsTheDesignsAtOneScale)
{
    DesignWindow design(folder / "design");
    const double f = Factor(*form);
    // True when a shown value lies within slack of the designed value times the window's factor.
    const auto near = [f](int shown, int designed, double slack) { return std::abs(shown - designed * f) <= slack; };

    const QRect canvas = Board()->geometry();
    // The canvas's design place is (8,2) with size 1009 by 709.
    EXPECT_TRUE(near(canvas.x(), 8, 1.5) && near(canvas.y(), 2, 1.5) && near(canvas.width(), 1009, 1.5) &&
                near(canvas.height(), 709, 1.5));
    int compared = 0, named = 0;
    // Counts the shown board's named children, so a shown control missing from the design window
    // makes compared differ from named.
    for (QWidget* shown : Board()->findChildren<QWidget*>()) named += !shown->objectName().isEmpty();
    for (QWidget* designed : design.form->BoardCanvas()->findChildren<QWidget*>()) {
        if (designed->objectName().isEmpty()) continue;
        SCOPED_TRACE(designed->objectName().toStdString());
        QWidget* shown = Board()->findChild<QWidget*>(designed->objectName());
        ASSERT_NE(shown, nullptr);
        const QRect s = shown->geometry(), d = designed->geometry();
        // Comparing right()+1 and bottom()+1 checks the far edges as well as the origin, so both
        // ends of each span are within half a pixel.
        EXPECT_TRUE(near(s.x(), d.x(), 0.5) && near(s.y(), d.y(), 0.5) && near(s.right() + 1, d.right() + 1, 0.5) &&
                    near(s.bottom() + 1, d.bottom() + 1, 0.5))
            << "shown " << s.x() << "," << s.y() << " " << s.width() << "x" << s.height() << " for design " << d.x()
            << "," << d.y() << " " << d.width() << "x" << d.height();
        EXPECT_TRUE(near(shown->font().pixelSize(), designed->font().pixelSize(), 0.5))
            << shown->font().pixelSize() << " for " << designed->font().pixelSize();
        ++compared;
    }
    EXPECT_EQ(compared, named);
    // Makes sure the loop did not pass with almost no named controls to compare.
    EXPECT_GT(compared, 120);
}

TEST_P(ScaledWindowTest, EverySeatsKeypadAndCheckButtonIsInsideTheWindowAndWithinReach)
{
    const QString names[] = {"あいう", "かきく", "さしす"};
    for (int s = 1; s <= 3; ++s) {
        SignIn(s, names[s - 1]);
        StartLevel(s, 0);
    }
    for (int s = 1; s <= 3; ++s) {
        SeatRow& row = form->Row(s);
        std::vector<QWidget*> keys(row.digitKeys.begin(), row.digitKeys.end());
        // Every digit key plus the point, erase and check buttons of the row.
        keys.insert(keys.end(), {row.pointKey, row.eraseKey, row.checkButton});
        for (QWidget* key : keys) {
            SCOPED_TRACE(key->objectName().toStdString());
            ASSERT_TRUE(key->isVisibleTo(form.get()));
            const QRect place(key->mapTo(form.get(), QPoint(0, 0)), key->size());
            EXPECT_TRUE(form->rect().contains(place));
            // The widget at the key's centre must be the key itself, so nothing covers it there.
            EXPECT_EQ(form->childAt(place.center()), key);
        }
    }
}

TEST_P(ScaledWindowTest, TheBoardIsKeptInDevicePixelsWithItsTextDrawnAtItsFinalSize)
{
    DesignWindow design(folder / "design");
    for (DrillWindow* f : {form.get(), design.form.get()}) {
        SignInOn(*f, 1, "あいう");
        StartLevelOn(*f, 1, 0);
    }
    const QImage& kept = Board()->KeptPicture();
    EXPECT_EQ(kept.devicePixelRatio(), ratio);
    // The kept picture is stored in device pixels: the canvas size times the screen's pixel ratio.
    EXPECT_EQ(kept.size(), Board()->size() * ratio);

    // Seat 1's header line, on the white of its row with nothing over it.
    const QRect band(24, 68, 740, 46);
    // One multiplication takes a design coordinate straight to device pixels in the kept picture.
    const double scale = Factor(*form) * ratio;
    for (QWidget* child : Board()->findChildren<QWidget*>()) {
        const QRect place(child->mapTo(Board(), QPoint(0, 0)), child->size());
        // No visible child may overlap the band, so any ink found there comes from the kept
        // picture alone.
        ASSERT_FALSE(child->isVisible() && place.intersects(ScaledRect(band, Factor(*form))))
            << child->objectName().toStdString();
    }
    const QImage& designed = design.form->BoardCanvas()->KeptPicture();
    const QRect designInk = Ink(designed, band);
    const QRect ink = Ink(kept, ToDevice(band, scale));
    ASSERT_FALSE(designInk.isEmpty());
    // The tolerances grow with scale, since one design pixel covers scale device pixels.
    EXPECT_NEAR(ink.left(), designInk.left() * scale, 2 + scale);
    EXPECT_NEAR(ink.width(), designInk.width() * scale, std::max(3.0, 0.02 * ink.width()));
    EXPECT_NEAR(ink.height(), designInk.height() * scale, 2 + scale);

    // The edge test runs only at 1.5 or more, where drawing text at its final size and enlarging a
    // bitmap differ enough to measure.
    if (scale >= 1.5) {
        const QImage enlarged = designed.copy(designInk).scaled(designInk.size() * scale, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
        // The smaller of the design's edge share and an enlarged copy's share; the kept text must
        // stay below 0.8 of it.
        const double bitmapEdges = std::min(EdgeShare(designed, designInk), EdgeShare(enlarged, enlarged.rect()));
        EXPECT_LT(EdgeShare(kept, ink), 0.8 * bitmapEdges);
    }

    // What the screen shows there is the kept picture pixel for pixel.
    const QImage shown = Board()->grab().toImage();
    // The grab must have the kept picture's size, so the board is shown without rescaling.
    ASSERT_EQ(shown.size(), kept.size());
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            ASSERT_EQ(shown.pixel(x, y), kept.pixel(x, y)) << x << "," << y;
}

TEST_P(ScaledWindowTest, PicturesAreRenderedFromTheirSvgAtTheSizeShown)
{
    const double f = Factor(*form);
    const std::pair<const char*, const char*> boxes[] = {
        {"Picture2_0", ":/pictures/A.svg"}, {"Picture3_0", ":/pictures/B.svg"}, {"Picture4_0", ":/pictures/C.svg"}};
    for (const auto& [name, resource] : boxes) {
        SCOPED_TRACE(name);
        auto* box = form->findChild<PictureBox*>(name);
        ASSERT_NE(box, nullptr);
        QSvgRenderer svg{QString(resource)};
        // The expected size is the SVG's default size times the window factor, rounded, then times
        // the pixel ratio.
        const QSize size = QSize(qRound(svg.defaultSize().width() * f), qRound(svg.defaultSize().height() * f)) * ratio;
        const QImage picture = box->Picture();
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);

        QImage fresh(size, QImage::Format_ARGB32_Premultiplied);
        fresh.fill(Qt::transparent);
        QPainter painter(&fresh);
        // Rendering the SVG afresh at exactly that size must give the box's picture pixel for
        // pixel.
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        EXPECT_TRUE(picture == fresh);

        // On screen: the picture over the box's ground, unscaled.
        QImage ground(size, QImage::Format_RGB32);
        // Filled with the box's ground colour, so compositing the fresh render gives what the
        // screen should show.
        ground.fill(QColor(255, 255, 192));
        QPainter(&ground).drawImage(0, 0, fresh);
        const QImage shown = box->grab().toImage();
        const QSize overlap = size.boundedTo(shown.size());
        // The grab may differ from the picture's size by at most 2 * ratio pixels, summed over
        // width and height.
        EXPECT_LE(std::abs(overlap.width() - size.width()) + std::abs(overlap.height() - size.height()), 2 * ratio);
        int differing = 0;
        for (int y = 0; y < overlap.height(); ++y)
            for (int x = 0; x < overlap.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = ground.pixelColor(x, y);
                // A pixel counts as different when its three channel differences add up to more
                // than 6.
                differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                 std::abs(a.blue() - b.blue()) > 6;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST_P(ScaledWindowTest, ResultPicturesAreRenderedWhenFirstShownOnceForAllThreeSeats)
{
    // The cache is cleared and the window rebuilt, so the rendering counts start from zero for
    // this window.
    PictureCache::Clear();
    OpenWindow();
    // Grabbing forces painting; at first only A is rendered, while the hidden D and E pictures are
    // not.
    form->grab();
    EXPECT_EQ(PictureCache::Renderings(":/pictures/A.svg"), 1);
    EXPECT_EQ(PictureCache::Renderings(":/pictures/D.svg"), 0);
    EXPECT_EQ(PictureCache::Renderings(":/pictures/E.svg"), 0);

    // The member pointer picks which PictureBox of a SeatRow a kind refers to.
    struct Kind { SeatControl control; const char* resource; PictureBox* SeatRow::*box; };
    for (Kind kind : {Kind{SeatControl::ResultPicture, ":/pictures/D.svg", &SeatRow::resultPicture},
                      Kind{SeatControl::AllRightPicture, ":/pictures/E.svg", &SeatRow::allRightPicture}}) {
        SCOPED_TRACE(kind.resource);
        // All three seats' pictures are shown before one grab; the picture must be rendered once
        // and shared, with identical constBits.
        for (int s = 1; s <= 3; ++s) form->SetVisible(s, kind.control, true);
        form->grab();
        EXPECT_EQ(PictureCache::Renderings(kind.resource), 1);
        const QImage first = (form->Row(1).*kind.box)->Picture();
        for (int s = 2; s <= 3; ++s) EXPECT_EQ((form->Row(s).*kind.box)->Picture().constBits(), first.constBits());
    }
}

// However many marks, the score ends before the review button; up to ten
// marks its font is the design's at the window's scale.
TEST_P(ScaledWindowTest, TheScoreLeavesRoomForTheReviewButton)
{
    const double f = Factor(*form);
    for (int questions : {5, 10, 20}) {
        SCOPED_TRACE(questions);
        form->SetScoreText(1, ScoreText(questions, 4));
        const QLabel* label = form->Row(1).scoreLabel;
        EXPECT_LT(label->x() + label->sizeHint().width(), form->Row(1).reviewButton->x());
        // The label is at least the design's 105 pixels scaled, less one pixel.
        EXPECT_GE(label->width(), 105 * f - 1);
        if (questions <= 10) {
            // At design size the score font is 21 pixels.
            EXPECT_NEAR(label->font().pixelSize(), 21 * f, 0.5);
        }
    }
}

TEST_P(ScaledWindowTest, ResizingRescalesAtOnceAndKeepsWhatWasDrawn)
{
    DesignWindow design(folder / "design");
    for (DrillWindow* f : {form.get(), design.form.get()}) {
        SignInOn(*f, 1, "あいう");
        StartLevelOn(*f, 1, 0);
    }
    const double before = Factor(*form);
    form->resize(form->size() * 0.7);   // no event loop: the window follows at once
    const double f = Factor(*form);
    // The reduced size must lower the factor, or the checks below would prove nothing.
    ASSERT_LT(f, before);
    EXPECT_NEAR(Board()->width(), 1009 * f, 1.5);
    const QRect menu = form->Row(2).menuButton->geometry();
    EXPECT_NEAR(menu.x(), 652 * f, 0.5);
    EXPECT_NEAR(menu.width(), 105 * f, 1.5);

    const QImage& kept = Board()->KeptPicture();
    EXPECT_EQ(kept.size(), Board()->size() * ratio);
    const double scale = f * ratio;
    EXPECT_EQ(kept.pixelColor(int(400 * scale), int(140 * scale)), QColor(255, 255, 255));   // the row's panel
    EXPECT_EQ(kept.pixelColor(int(10 * scale), int(140 * scale)), QColor(255, 255, 192));    // the ground
    const QRect band(24, 68, 740, 46);
    const QRect designInk = Ink(design.form->BoardCanvas()->KeptPicture(), band);
    // The tolerance is 2% of the band's width in device pixels, but never under 3.
    EXPECT_NEAR(Ink(kept, ToDevice(band, scale)).width(), designInk.width() * scale, std::max(3.0, 0.02 * 740 * scale));
}

TEST_P(ScaledWindowTest, F11SwitchesFullScreenWithTheDesignCentredAndBack)
{
    // F11 is sent to the active window, so the test waits until the form is active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F11);
    ASSERT_TRUE(form->isFullScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->geometry() == screen->geometry(); }));
    const double f = Factor(*form);
    const QRect canvas = Board()->geometry();
    // The design's margins around the canvas: 8 left, 7 right, 2 above, 29 below.
    const double left = canvas.left() - 8 * f, right = form->width() - canvas.right() - 1 - 7 * f;
    const double top = canvas.top() - 2 * f, bottom = form->height() - canvas.bottom() - 1 - 29 * f;
    EXPECT_NEAR(left, right, 2);
    EXPECT_NEAR(top, bottom, 2);
    EXPECT_TRUE(std::min(left, top) < 2);   // one side meets the screen's edges

    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_FALSE(form->isFullScreen());
    // After leaving full screen, the frame must come back inside the free area.
    EXPECT_TRUE(QTest::qWaitFor([&] { return FrameRoom().contains(form->frameGeometry()); }));
}

TEST_P(ScaledWindowTest, TheRecordViewerIsTheLargestTheFreeAreaHoldsWithItsControlsAtOneScale)
{
    // Points the viewer at this test's records folder.
    state.RecordDrive = Records();
    RecordViewer viewer(state, form.get());
    viewer.setScreen(screen);
    ASSERT_TRUE(viewer.Show());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));

    const QRect room = FrameRoom();
    const QRect frame = viewer.frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    const QSize inner = room.size().shrunkBy(QMargins(viewer.geometry().left() - viewer.frameGeometry().left(),
                                                      viewer.geometry().top() - viewer.frameGeometry().top(),
                                                      viewer.frameGeometry().right() - viewer.geometry().right(),
                                                      viewer.frameGeometry().bottom() - viewer.geometry().bottom()));
    EXPECT_TRUE(viewer.width() >= inner.width() - 1 || viewer.height() >= inner.height() - 1);
    const double f = Factor(viewer);
    struct Control {
        QWidget* widget;
        QRect design;
        int fontPixels;
    };
    // Each control's design place and font size in pixels, checked against the viewer's own
    // factor.
    for (const Control& c : {Control{viewer.FileList(), {752, 76, 245, 374}, 12},
                             Control{viewer.RecordText(), {4, 4, 709, 725}, 19},
                             Control{viewer.BackButton(), {752, 4, 245, 65}, 32}}) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        const QRect place = c.widget->geometry();
        EXPECT_NEAR(place.x(), c.design.x() * f, 1);
        EXPECT_NEAR(place.y(), c.design.y() * f, 1);
        EXPECT_NEAR(place.width(), c.design.width() * f, 1.5);
        EXPECT_NEAR(place.height(), c.design.height() * f, 1.5);
        // The 1e-9 lets an exact half-pixel difference pass despite floating rounding.
        EXPECT_NEAR(c.widget->font().pixelSize(), c.fontPixels * f, 0.5 + 1e-9);
    }
    // Its one button is inside the window at every size.
    EXPECT_TRUE(viewer.rect().contains(viewer.BackButton()->geometry()));
}

// The drill's message boxes take the window's scale: their text (12 pixels
// at the design's size) keeps its size to the window's on every screen,
// and so do the box's buttons, whether the box tells (the record folder
// cannot be made at a sign-in) or asks (終わる).
TEST_P(ScaledWindowTest, MessageBoxesKeepTheirTextsSizeToTheWindow)
{
    // The fixture's window is destroyed; this test builds its own window whose services use
    // DialogMessageBoxes.
    form.reset();
    DialogMessageBoxes boxes;
    Services withBoxes{clock, random, boxes, beeper, pause};
    ProgramState boxState{WindowSeatCount};
    DrillWindow window(boxState, withBoxes);
    window.setScreen(screen);
    window.UseMessageBoxes(boxes);
    // A record folder that cannot be made: under a file.
    std::ofstream(folder / "plain.txt") << "x";
    RunStartup(window, withBoxes, folder.string(), (folder / "plain.txt" / "records").string() + "/");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double f = Factor(window);

    struct Seen {
        std::string text;
        int textPixels = 0, buttonPixels = 0;
        QRect box;
    };
    // Schedules a zero-delay timer before the action that opens a modal box; the timer fires
    // inside the box's event loop. It records the text, font sizes and frame, then presses the
    // given button. If no modal box with that button is open, it returns without pressing
    // anything.
    auto look = [&](Seen& seen, QMessageBox::StandardButton press) {
        QTimer::singleShot(0, [&seen, &window, press, this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->button(press) == nullptr) return;
            seen.text = box->text().toStdString();
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            if (label != nullptr) seen.textPixels = QFontInfo(label->font()).pixelSize();
            seen.buttonPixels = QFontInfo(box->button(press)->font()).pixelSize();
            seen.box = box->frameGeometry();
            // When MIRUTE_MESSAGE_SHOTS is set, a picture of the window with the box drawn over it
            // is saved there, named by screen, button and ratio.
            if (const QByteArray shots = qgetenv("MIRUTE_MESSAGE_SHOTS"); !shots.isEmpty()) {
                QApplication::processEvents();
                QPixmap shot = window.grab();
                // The box's global position is turned into window coordinates before it is drawn
                // onto the window's grab.
                QPainter(&shot).drawPixmap(box->geometry().topLeft() - window.mapToGlobal(QPoint(0, 0)), box->grab());
                shot.save(QString("%1/message-%2-%3@%4.png")
                                               .arg(QString::fromLocal8Bit(shots), screen->name())
                                               .arg(int(press))
                                               .arg(ratio));
            }
            box->button(press)->click();
        });
    };

    Seen told, asked;
    // Scheduled before the sign-in, because the box is modal and SignInOn does not return until
    // the box is closed.
    look(told, QMessageBox::Ok);
    SignInOn(window, 1, "あいう");
    EXPECT_EQ(told.text, "データ記録用フロッピーディスクをセットしてください。");
    look(asked, QMessageBox::No);
    Click(window.QuitButton());
    EXPECT_EQ(asked.text, "「ミルテ」を終わります。\nみなさん　おわりましたか？");
    EXPECT_TRUE(window.isVisible());   // いいえ: the drill goes on

    for (const Seen* seen : {&told, &asked}) {
        SCOPED_TRACE(seen->text);
        // The text is 12 pixels at design size, so it must be 12 * f within half a pixel.
        EXPECT_NEAR(seen->textPixels, 12 * f, 0.5 + 1e-9);
        EXPECT_EQ(seen->buttonPixels, seen->textPixels);
        EXPECT_TRUE(screen->availableGeometry().contains(seen->box));
    }
}

// One instance per ScreenTable entry, each named after its screen.
INSTANTIATE_TEST_SUITE_P(Screens, ScaledWindowTest, ::testing::Range(0, ScreenCount),
                         [](const auto& info) { return std::string(ScreenTable[info.param].name); });

}  // namespace
}  // namespace mirute::test
