#include <QApplication>
#include <QStyleFactory>

#include "ui/Form1.h"
#include "core/SeededRandom.h"
#include "app/Startup.h"
#include "ui/Fonts.h"
#include "ui/SoundBeeper.h"
#include "ui/SystemServices.h"

int main(int argc, char** argv)
{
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

    mirute::SystemClock clock;
    mirute::SeededRandom random;
    mirute::DialogMessageBoxes messages;
    // The sound and the player are looked for at the first beep, not now.
    const auto beeper = mirute::MakeProgramBeeper(mirute::ProgramFolder());
    mirute::ClockPause pause(clock);
    mirute::Services services{clock, random, messages, *beeper, pause};

    mirute::ProgramState state;
    mirute::Form1 form(state, services);
    QApplication::setFont(mirute::ApplicationFont());
    messages.SetParent(&form);
    mirute::RunStartup(form, services, mirute::ProgramFolder(), mirute::DefaultRecordFolder(),
                       mirute::ConfigFoldersFromEnvironment());
    form.show();
    return app.exec();
}
