/*
 * Qt-backed services for the core: local time as text and seconds, modal message boxes captioned
 * with ProgramTitle, a pause that polls a Clock, and the program's folder. Inform and AskYesNo
 * both go through Show and differ only in icon, buttons and default.
 */
#include "ui/platform/SystemServices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QThread>
#include <cmath>

namespace mirute {

const char* const ProgramTitle = "ミルテ";

std::string SystemClock::TimeText() const
{
    return QTime::currentTime().toString("HH:mm:ss").toStdString();
}

std::string SystemClock::DateText() const
{
    return QDate::currentDate().toString("MM-dd-yyyy").toStdString();
}

double SystemClock::SecondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

namespace {

// A carriage return in a message is its line break.
QString MessageText(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    // The pairs go first, so "a\r\nb" gets one break and not two; a lone \r left over then becomes
    // \n.
    shown.replace('\r', '\n');
    return shown;
}

}  // namespace

int DialogMessageBoxes::Show(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons,
                             QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, QString::fromUtf8(ProgramTitle), MessageText(text), buttons, parent_);
    box.setDefaultButton(byDefault);
    // Asked at each opening, so a later change of scale is followed.
    if (font_) box.setFont(font_());
    return box.exec();
}

void DialogMessageBoxes::Inform(const std::string& text)
{
    Show(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool DialogMessageBoxes::AskYesNo(const std::string& text)
{
    // No is the default, so pressing Enter alone answers no.
    return Show(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void ClockPause::AfterMark()
{
    // Two changes, not one: starting at 10.3 s, the first ends at 11.0 and the second at 12.0, so
    // the wait is always more than one whole second and less than two.
    for (int change = 0; change < 2; ++change) {
        const double start = std::floor(clock_.SecondsSinceMidnight());
        while (std::floor(clock_.SecondsSinceMidnight()) == start) QThread::msleep(10);
    }
}

std::string ProgramFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

}  // namespace mirute
