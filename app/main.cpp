#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

#include "ui/drill/DrillWindow.h"
#include "core/SeededRandom.h"
#include "app/Startup.h"
#include "app/TeacherStart.h"
#include "ui/teacher/LivePage.h"
#include "ui/widgets/Fonts.h"
#include "ui/platform/SoundBeeper.h"
#include "ui/platform/SystemServices.h"

namespace {

const char Usage[] =
    "usage: mirute [--teacher [--live]]\n"
    "  (none)      the drill: three pupils at one screen\n"
    "  --teacher   the teacher's window: the record folders, the class summary, the\n"
    "              settings and the class as it works (いまのようす); asks for the\n"
    "              teacher's passcode where one is set\n"
    "  --live      with --teacher: opens on いまのようす, for a projector\n";

// The teacher's window alone, after the passcode where one is set.
int RunTeacherWindow(QApplication& app, bool live)
{
    QApplication::setFont(mirute::ApplicationFont());
    mirute::DialogMessageBoxes messages;
    const auto window = mirute::StartTeacher(mirute::ProgramFolder(), mirute::DefaultRecordFolder(),
                                             mirute::ConfigFoldersFromEnvironment(), messages);
    if (!window) return 1;
    messages.SetParent(window.get());
    if (live) window->Pages()->setCurrentWidget(window->Live());
    // The whole free area of the screen: いまのようす is read from afar.
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    bool teacher = false, live = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--teacher") == 0) teacher = true;
        if (std::strcmp(argv[i], "--live") == 0) live = true;
    }
    QApplication app(argc, argv);
    // Buttons are painted in their own back colours, which Fusion honours.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Before any font is asked for: the IPA fonts that travel with the
    // program on Windows.
    mirute::LoadProgramFonts(mirute::ProgramFolder());
    // Until the window is built the application's font is the window's own
    // gothic: an answer box lays out its empty text in the application's
    // font before it takes its own, and the window shows nothing in the
    // default face, whose font file then need not be read at start.
    QApplication::setFont(mirute::MakeFont(mirute::FontFace::Gothic, 9));
    if (teacher) return RunTeacherWindow(app, live);

    mirute::SystemClock clock;
    mirute::SeededRandom random;
    mirute::DialogMessageBoxes messages;
    // The sound and the player are looked for at the first beep, not now.
    const auto beeper = mirute::MakeProgramBeeper(mirute::ProgramFolder());
    mirute::ClockPause pause(clock);
    mirute::Services services{clock, random, messages, *beeper, pause};

    mirute::ProgramState state(mirute::WindowSeatCount);
    mirute::DrillWindow form(state, services);
    QApplication::setFont(mirute::ApplicationFont());
    messages.SetParent(&form);
    mirute::RunStartup(form, services, mirute::ProgramFolder(), mirute::DefaultRecordFolder(),
                       mirute::ConfigFoldersFromEnvironment());
    form.show();
    return app.exec();
}
