// The words of the dialogs Qt draws itself, on Windows, with Qt's DLLs and
// catalogue from the portable folder (scripts/windows-dialog-check.sh runs
// it there): the summary window is made, which loads Qt's Japanese as it
// does in the program, then the program's own yes-or-no question is asked.
// Prints the buttons' words, saves a picture of the screen with the
// question on it, and fails when the buttons are in English.
//   toolkit_words_check PORTABLE_FOLDER PICTURE.png
#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

#include "ui/platform/SystemServices.h"
#include "ui/teacher/summary/SummaryWindow.h"
#include "ui/widgets/Fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: toolkit_words_check PORTABLE_FOLDER PICTURE.png\n", stderr);
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    mirute::LoadProgramFonts(QString::fromLocal8Bit(argv[1]).toStdString());
    QApplication::setFont(mirute::ApplicationFont());
    std::printf("Qt's catalogues: %s\n", QLibraryInfo::path(QLibraryInfo::TranslationsPath).toUtf8().constData());
    std::fflush(stdout);

    mirute::SummaryWindow summary(nullptr);
    QStringList words;
    bool saved = false;
    QTimer::singleShot(5000, [&] {
        // Looked for among the windows: with no window manager nothing
        // becomes the active window.
        QMessageBox* box = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QMessageBox*>(window); found != nullptr && found->isVisible()) box = found;
        if (box == nullptr) {
            std::fputs("The question was not shown\n", stderr);
            QApplication::exit(1);
            return;
        }
        for (QAbstractButton* button : box->buttons()) words << button->text();
        // The question and the screen around it, frame included.
        const QRect around = box->frameGeometry().adjusted(-60, -40, 60, 40);
        saved = box->screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height())
                    .save(QString::fromLocal8Bit(argv[2]));
        box->reject();
    });
    mirute::DialogMessageBoxes messages;
    messages.AskYesNo("まとめをとじますか？");

    std::printf("The buttons: %s\n", words.join(", ").toUtf8().constData());
    if (!saved) std::fputs("No picture of the screen was saved\n", stderr);
    const bool english = words.isEmpty() || words.contains("&Yes") || words.contains("&No");
    if (english) std::fputs("The toolkit's buttons are not in Japanese\n", stderr);
    return english || !saved ? 1 : 0;
}
