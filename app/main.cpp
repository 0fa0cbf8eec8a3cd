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
    QApplication::setFont(mirute::MakeFont(mirute::FontFace::Default, 9));

    mirute::SystemClock clock;
    mirute::SeededRandom random;
    mirute::DialogMessageBoxes messages;
    // The sound and the player are looked for at the first beep, not now.
    const auto beeper = mirute::MakeProgramBeeper(mirute::ProgramFolder());
    mirute::ClockPause pause(clock);
    mirute::Services services{clock, random, messages, *beeper, pause};

    mirute::ProgramState state;
    mirute::Form1 form(state, services);
    messages.SetParent(&form);
    mirute::RunStartup(form, services, mirute::ProgramFolder(), mirute::DefaultRecordFolder(),
                       mirute::ConfigFoldersFromEnvironment());
    form.show();
    return app.exec();
}
