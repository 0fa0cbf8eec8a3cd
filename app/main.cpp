/*
 * Chooses one of the program's modes from the command line and runs it: the drill window (the
 * default), the teacher's window, the browser server, the self-check, or setting the machine-wide
 * passcode. main scans every argument first and then tests the flags in a fixed order. So
 * --self-check wins over --set-passcode, which wins over --serve, which wins over --teacher. Those
 * first three return before main makes its own QApplication. For the drill, the real clock, random
 * source, message boxes, beeper and pause are wired into Services and handed to DrillWindow and
 * RunStartup.
 */
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "ui/drill/DrillWindow.h"
#include "core/SeededRandom.h"
#include "app/AdminCommands.h"
#include "records/FileSeam.h"
#include "app/Startup.h"
#include "app/TeacherStart.h"
#include "ui/browser/ServedDrillModule.h"
#include "ui/teacher/LivePage.h"
#include "ui/widgets/Fonts.h"
#include "ui/platform/SoundBeeper.h"
#include "ui/platform/SoundPort.h"
#include "ui/platform/SystemServices.h"
#include "ui/platform/Terminal.h"

namespace {

// Printed for --help or -h, which ends the scan at once and exits 0 even when other flags came
// before it.
const char Usage[] =
    "usage: mirute [--teacher [--live] | --serve [--port N] [--listen ADDRESS] |\n"
    "               --self-check | --set-passcode --system]\n"
    "  (none)      the drill: three pupils at one screen\n"
    "  --teacher   the teacher's window: the record folders, the class summary, the\n"
    "              settings and the class as it works (いまのようす); asks for the\n"
    "              teacher's passcode where one is set, and at the first start\n"
    "              without one, to set one or to go on without\n"
    "  --live      with --teacher: opens on いまのようす, for a projector\n"
    "  --serve     the drill served to the pupils' browsers (tablets), one seat\n"
    "              per page, until stopped; on the port of the teacher's setting\n"
    "              [serve] Port (8088), or --port N, on every address of the\n"
    "              machine, or --listen ADDRESS\n"
    "  --self-check  for the administrator after deploying: the RECDRV.DAT and\n"
    "              settings files read, whether each record folder can be written,\n"
    "              the fonts, the sound, the version; exit code 0 when all is well\n"
    "  --set-passcode --system\n"
    "              asks twice for the teacher's passcode and writes its hash into\n"
    "              the machine-wide settings file (as administrator)\n";

// The drill served to the pupils' browsers, without a window.
int RunServer(int argc, char** argv, int port, const QString& listen)
{
    QCoreApplication app(argc, argv);
    QString why;
    // The same program, record and configuration folders as the drill window; a failure prints the
    // loader's reason and exits 1 without serving.
    const auto served = mirute::LoadServedDrill(
        {mirute::ProgramFolder(), mirute::DefaultRecordFolder(), mirute::ConfigFoldersFromEnvironment()}, &why);
    if (!served) {
        std::fprintf(stderr, "mirute: %s\n", why.toUtf8().constData());
        return 1;
    }
    std::string error;
    // A failed start also exits 1 before the event loop, so addresses are only printed for a
    // running server.
    if (!served->Start(port, listen.toStdString(), error)) {
        std::fprintf(stderr, "mirute: %s\n", error.c_str());
        return 1;
    }
    std::printf("ミルテをタブレットで開くアドレス:\n");
    // Without --listen, every school address is listed; with it, only that one. Each line carries
    // the port the server reports, not the one passed in.
    const auto hosts = listen.isEmpty() ? served->SchoolAddresses() : std::vector<std::string>{listen.toStdString()};
    for (const std::string& host : hosts) std::printf("  http://%s:%d/\n", host.c_str(), served->Port());
    // Flushed so the addresses appear even when stdout is a pipe, before exec blocks until the
    // server is stopped.
    std::fflush(stdout);
    return app.exec();
}

mirute::ProgramPlaces Places()
{
    return {mirute::ProgramFolder(), mirute::DefaultRecordFolder(), mirute::ConfigFoldersFromEnvironment()};
}

int RunSelfCheck(int argc, char** argv)
{
    mirute::UseStartingTerminal();
    QApplication app(argc, argv);   // the fonts as the drill finds them
    std::ostringstream out;
    // The report is collected whole and printed at the end. The sound counts as present when a
    // system sound port opens, and the result becomes the exit code.
    const int result = mirute::RunSelfCheck(Places(), mirute::OpenSystemSound() != nullptr, out);
    std::fputs(out.str().c_str(), stdout);
    return result;
}

int RunSetPasscode(int argc, char** argv)
{
    mirute::UseStartingTerminal();
    QCoreApplication app(argc, argv);
    std::ostringstream out;
    const int result = mirute::SetSchoolPasscode(mirute::ConfigFoldersFromEnvironment(), &mirute::ReadHiddenLine, out);
    // The report goes to stdout on success and to stderr for any non-zero result.
    std::fputs(out.str().c_str(), result == 0 ? stdout : stderr);
    return result;
}

// The teacher's window alone, after the passcode where one is set.
int RunTeacherWindow(QApplication& app, bool live)
{
    // Replaces the gothic 9 that main set with the full application font; the teacher's window
    // needs no drill services.
    QApplication::setFont(mirute::ApplicationFont());
    mirute::DialogMessageBoxes messages;
    const auto window = mirute::StartTeacher(mirute::ProgramFolder(), mirute::DefaultRecordFolder(),
                                             mirute::ConfigFoldersFromEnvironment(), messages);
    if (!window) return 1;
    // The window becomes the parent of message boxes only once it exists, so boxes raised while it
    // was being built have none.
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
    // Called first, before any mode touches a folder or drive.
    mirute::QuietDriveErrors();
    bool teacher = false, live = false, serve = false, selfCheck = false, setPasscode = false, system = false;
    int port = 0;
    QString listen;
    // Every argument is tested against every flag; anything unmatched is ignored here and still
    // reaches the chosen mode's application object through argv.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--teacher") == 0) teacher = true;
        if (std::strcmp(argv[i], "--live") == 0) live = true;
        if (std::strcmp(argv[i], "--serve") == 0) serve = true;
        if (std::strcmp(argv[i], "--self-check") == 0) selfCheck = true;
        if (std::strcmp(argv[i], "--set-passcode") == 0) setPasscode = true;
        if (std::strcmp(argv[i], "--system") == 0) system = true;
        // A value flag given as the last argument is ignored as if absent, so "--serve --port"
        // serves with port left at 0.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
            // ++i consumes the value so it is not matched as a flag. atoi gives 0 for text that is
            // not a number, so "--port abc" fails the range check and exits 2, while "--port 80x"
            // reads as 80.
            port = std::atoi(argv[++i]);
            if (port < 1 || port > 65535) {
                std::fputs("mirute: --port: not a port from 1 to 65535\n", stderr);
                return 2;
            }
        }
        if (std::strcmp(argv[i], "--listen") == 0 && hasValue) listen = QString::fromLocal8Bit(argv[++i]);
    }
    // Order of precedence when several mode flags are given: self-check, then set-passcode, then
    // serve, then teacher, then the drill.
    if (selfCheck) return RunSelfCheck(argc, argv);
    if (setPasscode) {
        if (system) return RunSetPasscode(argc, argv);
        // --set-passcode without --system is refused with exit 2, the code for a wrong command
        // line.
        mirute::UseStartingTerminal();
        std::fputs("mirute: --set-passcode sets the machine-wide passcode and needs --system; a teacher sets "
                   "their own in 設定 of the teacher's window\n", stderr);
        return 2;
    }
    if (serve) return RunServer(argc, argv, port, listen);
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
    // --live without --teacher is ignored and the drill starts.
    if (teacher) return RunTeacherWindow(app, live);

    mirute::SystemClock clock;
    mirute::SeededRandom random;
    mirute::DialogMessageBoxes messages;
    // The sound and the player are looked for at the first beep, not now.
    const auto beeper = mirute::MakeProgramBeeper(mirute::ProgramFolder());
    mirute::ClockPause pause(clock);
    // Services holds references, so clock, random, messages, beeper and pause must outlive form;
    // all are locals of main that live until exec returns.
    mirute::Services services{clock, random, messages, *beeper, pause};

    // One seat state per window seat, made before the window that works on it.
    mirute::ProgramState state(mirute::WindowSeatCount);
    mirute::DrillWindow form(state, services);
    // Only now, with the window built, does the application take its full font.
    QApplication::setFont(mirute::ApplicationFont());
    form.UseMessageBoxes(messages);
    // Runs after the message boxes are attached and before show, so the seed, the record folders
    // and the settings are in place for the first paint.
    mirute::RunStartup(form, services, mirute::ProgramFolder(), mirute::DefaultRecordFolder(),
                       mirute::ConfigFoldersFromEnvironment());
    form.show();
    return app.exec();
}
