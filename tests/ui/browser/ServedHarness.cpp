// The served drill for the browser tests, as `mirute --serve` runs it, with
// its record folder given and a few commands on standard input, one per
// line, that the teacher's window would give: "stop", "start", and
// "right-answers" (the teacher turns on the right answer after a third
// miss). Prints "port N" once it listens on 127.0.0.1.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

#include "core/SeededRandom.h"
#include "records/FileSeam.h"
#include "ui/browser/ServedDrill.h"
#include "ui/platform/SystemServices.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RECORD_FOLDER/\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    mirute::SystemClock clock;
    mirute::SeededRandom random;
    random.Seed(7);
    mirute::ServedDrill served(clock, random, &mirute::RealFiles(), "/nonexistent", argv[1], mirute::ConfigFolders{});
    // A port the system picks, never the teacher's: tests run side by side.
    QString error;
    if (!served.Server().Start(0, QHostAddress::LocalHost, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    const quint16 port = served.Server().Port();
    std::printf("port %u\n", port);
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        if (line == "stop") served.Stop();
        if (line == "start") served.Server().Start(port, QHostAddress::LocalHost, &error);
        if (line == "right-answers") served.Server().ApplySettings(mirute::TeacherSettings{true, true});
        std::printf("done %s\n", line.c_str());
        std::fflush(stdout);
    });
    return app.exec();
}
