// Makes the README's pictures of the summary window: a class of thirty over
// six weeks, shown on a 1280 x 720 and a 1920 x 1080 screen, and printed.
//   summary_shots OUTPUT_FOLDER
#include <QApplication>
#include <QDateTime>
#include <QPrinter>
#include <QStyleFactory>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "records/Cp932.h"
#include "tests/support/OffscreenScreens.h"
#include "ui/widgets/Fonts.h"
#include "ui/teacher/summary/SummaryWindow.h"

namespace {

namespace fs = std::filesystem;

// One division problem: the prompt, the right quotient and remainder, and one typed quotient for
// each mistake kind 0 to 5; WriteLesson pairs kind 1 with the remainder 0.9 rather than this one.
struct Problem {
    const char* text;
    const char* right;
    const char* remainder;
    const char* typed[6];   // one typed quotient for each kind of mistake
};
const Problem Problems[] = {
    {"8.6 ÷ 3 = ", "2.8", "0.2", {"2.80", "2.8", "2.86", "2", "28", "2.9"}},
    {"9.5 ÷ 4 = ", "2.3", "0.3", {"2.30", "2.3", "2.37", "2", "23", "2.4"}},
    {"7.9 ÷ 3 = ", "2.6", "0.1", {"2.60", "2.6", "2.63", "2", "26", "2.7"}},
};

// A pupil's invented habits: rightAtOnce is the first lesson's chance of a right first answer,
// trend is added to that chance after each lesson, and usualMistake is an index into
// Problem::typed.
struct Pupil {
    const char* name;
    double rightAtOnce;   // at the start; it moves by trend each lesson
    double trend;
    int usualMistake;
};
// Names in hiragana, katakana and kanji, as a class has them.
const Pupil Class[] = {
    {"あおい", 0.85, 0.01, 5}, {"いつき", 0.55, 0.04, 4}, {"うた", 0.75, -0.02, 4}, {"えま", 0.9, 0.0, 2},
    {"おと", 0.6, 0.01, 3},    {"かい", 0.7, -0.01, 0},  {"きら", 0.65, 0.01, 1},  {"くう", 0.8, -0.01, 5},
    {"ケン", 0.7, 0.01, 5},    {"さくら", 0.88, 0.0, 5}, {"シオン", 0.62, 0.01, 4}, {"すず", 0.78, 0.0, 5},
    {"せな", 0.5, 0.02, 4},    {"そら", 0.83, 0.0, 2},   {"たける", 0.72, 0.0, 5}, {"ちひろ", 0.92, 0.0, 5},
    {"つむぎ", 0.67, 0.01, 3}, {"テオ", 0.76, 0.0, 5},   {"なな", 0.58, 0.02, 5},  {"はると", 0.81, -0.01, 5},
    {"ひなた", 0.74, 0.0, 4},  {"ふうか", 0.69, 0.01, 5}, {"ほのか", 0.86, 0.0, 5}, {"まこと", 0.63, 0.01, 1},
    {"みお", 0.9, 0.0, 5},     {"ゆうと", 0.71, -0.01, 5}, {"リク", 0.79, 0.0, 2},  {"れん", 0.66, 0.01, 5},
    {"大和", 0.84, 0.0, 5},    {"結衣", 0.73, 0.0, 4},
};

// Writes one lesson record for one pupil, converted to CP932, and sets the file's modified time to
// noon of that day. Every draw comes from the shared engine, so a run always gives the same files.
void WriteLesson(const fs::path& folder, const Pupil& pupil, const QDate& day, double rate, std::mt19937& random)
{
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> anyKind(0, 5), anyProblem(0, 2), questions(10, 16), seconds(4, 14);
    std::string text = std::string("ミルテ '") + pupil.name + "'\r\nレベル05,'スタート','10:00:00'\r\n";
    // Ten to sixteen questions, each one of the three problems picked at random.
    const int count = questions(random);
    for (int q = 0; q < count; ++q) {
        const Problem& p = Problems[anyProblem(random)];
        const std::string start = std::string("'") + p.text + "','";
        const std::string rightLine = start + p.right + "･･･" + p.remainder + "',○,0," + std::to_string(seconds(random)) + "'\r\n";
        // With rate 0.85, a draw of 0.5 gives a right first answer and nothing more for this
        // question.
        if (chance(random) < rate) {
            text += rightLine;
            continue;
        }
        // The usual mistake is taken 60% of the time, otherwise any of the six kinds, so it shows
        // in about 0.6 + 0.4/6 ≈ 67% of wrong first answers; wrong lines also take 5 seconds more,
        // 9 to 19.
        const int kind = chance(random) < 0.6 ? pupil.usualMistake : anyKind(random);
        const std::string remainder = kind == 1 ? "0.9" : p.remainder;
        const std::string wrongLine = start + p.typed[kind] + "･･･" + remainder + "',×,0," + std::to_string(seconds(random) + 5) + "'\r\n";
        text += wrongLine;
        // After a wrong answer the right one follows 70% of the time; otherwise the same wrong
        // line is written twice more.
        if (chance(random) < 0.7) text += rightLine;
        else text += wrongLine + wrongLine;
    }
    const auto bytes = mirute::Utf8ToCp932(text);
    const fs::path file = folder / (std::string(pupil.name) + "_-226_" + day.toString("MMdd").toStdString() + ".REC");
    // A failed conversion still leaves a file, an empty one.
    std::ofstream(file, std::ios::binary) << bytes.value_or("");
    // QDateTime reads the day and time in the local zone, so this is local noon turned into the
    // file clock.
    const std::chrono::sys_seconds noon{std::chrono::seconds(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch())};
    fs::last_write_time(file, std::chrono::file_clock::from_sys(noon));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: summary_shots OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path out = argv[1];
    // Two offscreen screens side by side, the second starting at x 1280 where the first ends, both
    // at scale 1; they are set up before QApplication, which picks its platform when it is
    // constructed.
    const auto screens = mirute::test::UseOffscreenScreens(
        {{"1280x720", 0, 0, 1280, 720, 1.0}, {"1920x1080", 1280, 0, 1920, 1080, 1.0}}, false);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(mirute::MakeFont(mirute::FontFace::Default, 9));

    // The folder carries the process id, so two runs at once do not share records.
    const fs::path folder = fs::temp_directory_path() / ("mirute-shots-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(folder);
    const QDate today(2026, 12, 10);
    // A fixed seed gives the same class, and so the same pictures, on each run with the same
    // standard library.
    std::mt19937 random(20261210);
    for (const Pupil& pupil : Class) {
        double rate = pupil.rightAtOnce;
        // Forty-two days up to today inclusive hold exactly six Mondays, Tuesdays and Thursdays
        // (dayOfWeek 1, 2, 4), so each pupil gets 18 lessons.
        for (QDate day = today.addDays(-41); day <= today; day = day.addDays(1)) {
            if (day.dayOfWeek() != 1 && day.dayOfWeek() != 2 && day.dayOfWeek() != 4) continue;
            WriteLesson(folder, pupil, day, rate, random);
            // The rate is used first, then moved and held within 0.1 to 0.98: a pupil starting at
            // 0.55 with trend 0.04 already sits at the 0.98 cap in its twelfth lesson.
            rate = std::clamp(rate + pupil.trend, 0.1, 0.98);
        }
    }

    // A failed save sets status to 1, but the remaining pictures are still made.
    int status = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        // A parent covering the whole screen puts the summary window on that screen.
        QWidget main;
        main.setScreen(screen);
        main.setGeometry(screen->geometry());
        mirute::SummaryWindow window(&main);
        // The window's today is pinned to the last day the records cover, so the six weeks line up
        // with it.
        window.today = [&] { return today; };
        if (!window.Load(folder.string() + "/")) return 1;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return 1;
        // The short wait lets pending layout and paint events run before the grab.
        QTest::qWait(50);
        const std::string size = screen->name().toStdString();
        status |= !window.grab().save(QString::fromStdString((out / ("summary-class-" + size + ".png")).string()));
        // After sorting by flag, the pupil in the first row is opened and that page grabbed.
        window.ClassView()->SortByFlag();
        window.ShowPupil(window.ClassView()->NameAt(0));
        window.Pages()->setCurrentWidget(window.PupilView());
        QTest::qWait(50);
        status |= !window.grab().save(QString::fromStdString((out / ("summary-pupil-" + size + ".png")).string()));
        // The PDFs are made once, from the window on the first screen in the list.
        if (screen == QGuiApplication::screens().front()) {
            // The printed class page, the flagged pupil's page and the page for the parents.
            const std::pair<const char*, mirute::PrintChoice> prints[] = {
                {"summary-print-class.pdf", mirute::PrintChoice::ClassPage},
                {"summary-print-pupil.pdf", mirute::PrintChoice::Pupil},
                {"summary-print-parents.pdf", mirute::PrintChoice::PupilForParents}};
            for (const auto& [name, choice] : prints) {
                QPrinter printer;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setPageSize(QPageSize(QPageSize::A4));
                printer.setOutputFileName(QString::fromStdString((out / name).string()));
                window.Print(printer, choice);
            }
        }
    }
    // The temporary records go once every picture and PDF is written.
    fs::remove_all(folder);
    return status;
}
