#pragma once
#include <QFont>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <string>

#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Pause.h"
#include "records/RecDrv.h"

namespace mirute {

class SystemClock : public Clock {
public:
    std::string TimeText() const override;
    std::string DateText() const override;
    double SecondsSinceMidnight() const override;
};

// Message boxes captioned with the program's name, modal over the window.
class DialogMessageBoxes : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    // The font of the boxes' text and buttons, asked as each box opens, so
    // that a window drawn at a scale has its boxes at the same scale.
    // Without one, the application's font.
    void SetFont(std::function<QFont()> font) { font_ = std::move(font); }
    void Inform(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;

private:
    int Show(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton byDefault);

    QWidget* parent_;
    std::function<QFont()> font_;
};

// Waits until the clock's whole second has changed twice, sleeping in short
// slices; no input is handled meanwhile, so it waits for the next handler.
class ClockPause : public Pause {
public:
    explicit ClockPause(const Clock& clock) : clock_(clock) {}
    void AfterMark() override;

private:
    const Clock& clock_;
};

// The program's own folder (without a final separator).
std::string ProgramFolder();

// The two below differ by system, each system's in a file of its own
// (SystemFoldersPosix.cpp, SystemFoldersWindows.cpp).

// The record folder used when RECDRV.DAT names none: on Windows the
// floppy drive A:, elsewhere 学習記録 in the user's documents (a prefix
// ending with "/").
std::string DefaultRecordFolder();

// $XDG_CONFIG_HOME and $HOME as set, and the system's configuration folder
// "/etc/xdg", where RECDRV.DAT and the settings are also looked for; on
// Windows %APPDATA% (as the user's, with no home folder) and %ProgramData%.
ConfigFolders ConfigFoldersFromEnvironment();

extern const char* const ProgramTitle;

}  // namespace mirute
