/*
 * Renders each SVG picture resource into an ARGB image and checks its size and what its pixels
 * hold. A gui application environment is created once before all tests, because text in the
 * pictures needs the font database. Render draws a picture onto a transparent image, and CountIn
 * tallies the pixels in a rectangle that pass a colour predicate such as Opaque, White or Red. A
 * parameterized suite checks the size and backdrop of each listed picture, and separate tests
 * check chosen areas of the two banners and the font their words use.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSet>
#include <QSvgRenderer>

#include <functional>
#include <memory>

namespace {

// Text in the pictures needs the font database, which needs a gui application.
class GuiApp : public ::testing::Environment {
public:
    // QGuiApplication keeps references to argc and argv, so they are members that live as long as
    // app_.
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    // Resetting here destroys the application after the last test rather than during static
    // destruction at exit.
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    // Twelve chars hold the eleven letters plus the terminating null.
    char name_[12] = "assets_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};
// Registering at static initialization makes the environment run before any test; gtest takes
// ownership of it.
const auto* const kGuiApp = ::testing::AddGlobalTestEnvironment(new GuiApp);

// The image takes the renderer's default size and starts fully transparent, so pixels the picture
// leaves undrawn keep alpha 0, which the corner checks depend on.
QImage Render(const QString& path)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

using ColourTest = std::function<bool(QColor)>;

// Both edges are inclusive because QRect's bottom() and right() are the last row and column, so a
// 300 by 115 rect at (30, 70) visits 34500 pixels.
int CountIn(const QImage& image, const QRect& area, const ColourTest& wanted)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += wanted(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool Opaque(QColor c) { return c.alpha() == 255; }
bool White(QColor c) { return Opaque(c) && c.red() > 235 && c.green() > 235 && c.blue() > 235; }
bool Red(QColor c) { return Opaque(c) && c.red() > 180 && c.green() < 90 && c.blue() < 90; }
// Blue must beat red by more than 50: (20, 40, 120) passes, while (100, 40, 120) fails.
bool DarkBlue(QColor c) { return Opaque(c) && c.blue() > 80 && c.blue() > c.red() + 50 && c.green() < 100; }
bool Yellow(QColor c) { return Opaque(c) && c.red() > 220 && c.green() > 200 && c.blue() < 80; }
bool DarkGreen(QColor c)
{
    return Opaque(c) && c.green() >= 60 && c.green() < 160 && c.red() < 60 && c.blue() < 80;
}

// bottomRight() of an image rect is (width-1, height-1), so all four points are valid pixels.
QList<QPoint> Corners(const QImage& image)
{
    const QRect r = image.rect();
    return {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
}

// Chooses which of the three backdrop checks a picture must pass.
enum class Backdrop { TransparentFigure, Opaque, Icon };

struct Picture {
    const char* path;
    QSize size;
    Backdrop backdrop;
};

std::ostream& operator<<(std::ostream& os, const Picture& p) { return os << p.path; }

class EachPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(EachPicture, IsAResourceOfExactlyItsSize)
{
    const Picture& p = GetParam();
    ASSERT_TRUE(QFile::exists(p.path));
    QSvgRenderer renderer{QString(p.path)};
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), p.size);
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(p.size)));
}

TEST_P(EachPicture, BackdropIsTransparentOnlyAroundFigures)
{
    const Picture& p = GetParam();
    const QImage image = Render(p.path);
    ASSERT_EQ(image.size(), p.size);
    switch (p.backdrop) {
    case Backdrop::TransparentFigure: {
        for (const QPoint& c : Corners(image))
            EXPECT_EQ(image.pixelColor(c).alpha(), 0) << c.x() << "," << c.y();
        // The middle half is mostly figure and drawn in many colours, not a flat block.
        const QRect middle(p.size.width() / 4, p.size.height() / 4, p.size.width() / 2, p.size.height() / 2);
        // For A, 173 by 190, the middle is 86 by 95, or 8170 pixels, so more than 6127 must be
        // opaque.
        EXPECT_GT(CountIn(image, middle, Opaque), middle.width() * middle.height() * 3 / 4);
        QSet<QRgb> colours;
        // Sampling every third pixel keeps the set small; at least 20 distinct values rule out a
        // flat fill.
        for (int y = middle.top(); y <= middle.bottom(); y += 3)
            for (int x = middle.left(); x <= middle.right(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), 20);
        break;
    }
    case Backdrop::Opaque:
        // Every pixel must have alpha 255.
        EXPECT_EQ(CountIn(image, image.rect(), Opaque), image.width() * image.height());
        break;
    case Backdrop::Icon:
        // The icon has a yellow ground reaching all four corners and at least 30 dark green
        // pixels.
        for (const QPoint& c : Corners(image))
            EXPECT_TRUE(Yellow(image.pixelColor(c))) << c.x() << "," << c.y();
        EXPECT_GE(CountIn(image, image.rect(), DarkGreen), 30);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EachPicture,
    ::testing::Values(Picture{":/pictures/A.svg", {173, 190}, Backdrop::TransparentFigure},
                      Picture{":/pictures/B.svg", {226, 239}, Backdrop::TransparentFigure},
                      Picture{":/pictures/C.svg", {213, 227}, Backdrop::TransparentFigure},
                      Picture{":/pictures/D.svg", {758, 213}, Backdrop::Opaque},
                      Picture{":/pictures/E.svg", {756, 211}, Backdrop::Opaque},
                      Picture{":/pictures/icon.svg", {16, 16}, Backdrop::Icon}),
    [](const auto& info) {
        // Names each case after its file: ":/pictures/icon.svg" becomes "icon".
        QString name = QString(info.param.path).section('/', -1).section('.', 0, 0);
        return name.toStdString();
    });

TEST(ResultBanner, WhiteWordOnDarkBlueBoxAndRedCar)
{
    const QImage image = Render(":/pictures/D.svg");
    const QRect box(30, 70, 300, 115);
    // The box holds 34500 pixels, so more than 11500 must be dark blue.
    EXPECT_GT(CountIn(image, box, DarkBlue), box.width() * box.height() / 3);
    EXPECT_GT(CountIn(image, box, White), 2000);
    const QRect car(430, 120, 310, 65);
    EXPECT_GT(CountIn(image, car, Red), car.width() * car.height() / 3);
}

TEST(ResultBanner, LabelBandStaysQuiet)
{
    // A dark label with the marks is printed at the top-left; nothing there may compete with it.
    const QImage image = Render(":/pictures/D.svg");
    // The ground colour is sampled inside the band and must itself be light.
    const QColor ground = image.pixelColor(16, 8);
    EXPECT_GT(ground.lightness(), 200);
    // A pixel counts as far when its red, green and blue differences add up to more than 24.
    const auto farFromGround = [&](QColor c) {
        return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                   std::abs(c.blue() - ground.blue()) > 24;
    };
    // Not one pixel of the 430 by 50 top-left band may stray from the ground colour.
    EXPECT_EQ(CountIn(image, QRect(0, 0, 430, 50), farFromGround), 0);
}

TEST(AllRightBanner, WhiteWordsOverRainbowRays)
{
    const QImage image = Render(":/pictures/E.svg");
    EXPECT_GT(CountIn(image, QRect(26, 20, 350, 80), White), 3000);   // 全問正解
    EXPECT_GT(CountIn(image, QRect(96, 115, 400, 80), White), 3000);  // すばらしい
    // The words carry a dark outline so they read on the light rays.
    const auto dark = [](QColor c) { return c.lightness() < 80; };
    EXPECT_GT(CountIn(image, QRect(20, 15, 490, 190), dark), 3000);
    // Along the bottom and right edges the rays run through the rainbow.
    QSet<int> hues;
    // Dividing the hue by 30 gives twelve buckets; hslHue returns -1 for greys, which integer
    // division puts in bucket 0.
    for (int x = 0; x < image.width(); x += 4)
        hues.insert(image.pixelColor(x, image.height() - 1).hslHue() / 30);
    for (int y = 0; y < image.height(); y += 4)
        hues.insert(image.pixelColor(image.width() - 1, y).hslHue() / 30);
    EXPECT_GE(hues.size(), 6);
}

TEST(PictureWords, TheirFontHasEveryGlyph)
{
    // Without the font the banners would show empty boxes instead of letters.
    ASSERT_TRUE(QFontDatabase::hasFamily("IPAGothic"));
    // inFont tests each character of the three words against this one font.
    const QFontMetrics metrics{QFont("IPAGothic")};
    for (const QString& word : {QStringLiteral("おわり"), QStringLiteral("全問正解"), QStringLiteral("すばらしい")})
        for (const QChar ch : word)
            EXPECT_TRUE(metrics.inFont(ch)) << word.toStdString();
}

}  // namespace
