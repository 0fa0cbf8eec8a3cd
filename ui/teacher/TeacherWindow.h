#pragma once
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <string>

#include "core/MessageBoxes.h"
#include "records/live/LivePupil.h"
#include "records/RecDrv.h"
#include "ui/platform/TeacherSettingsFile.h"
#include "ui/teacher/TabletPage.h"

namespace mirute {

class LivePage;
class TabletPage;
class LoadableSummary;
class SettingsDialog;
class SummaryFoldersBox;

// Where the drill's records go on this machine, as it reads them at start.
struct FoldersInUse {
    RecordFolders Folders;
    std::string RecDrvFile;   // the RECDRV.DAT read; empty when none was found
};

// The teacher's window, the one home of the teacher's tools: the record
// folders the drill uses, the class summary (まとめ) of the record folder,
// the settings (設定), the class as it works (いまのようす) and the drill
// served to the pupils' own devices (タブレット). まとめ reads the folders
// the teacher chose for it, by default the drill's. Nothing here is reachable
// from the drill's screen.
class TeacherWindow : public QWidget {
public:
    TeacherWindow(const FoldersInUse& folders, const TeacherSettingsFiles& files, MessageBoxes& messages);

    void OpenSummary();
    void OpenSettings();
    // Adds タブレット, which serves the drill made by `make` while the
    // teacher has it on.
    void UseTablets(TabletPage::MakeServedDrill make);

    QLabel* FoldersText() const { return folders_; }
    SummaryFoldersBox* SummaryFolders() const { return summaryFolders_; }
    QLabel* Note() const { return note_; }
    QPushButton* SummaryButton() const { return summaryButton_; }
    QPushButton* SettingsButton() const { return settingsButton_; }
    QPushButton* CloseButton() const { return closeButton_; }
    LivePage* Live() const { return live_; }
    TabletPage* Tablets() const { return tablets_; }
    QTabWidget* Pages() const { return pages_; }
    // The summary window, once opened; the settings dialog while open.
    QWidget* Summary() const;
    SettingsDialog* Settings() const;

private:
    FoldersInUse inUse_;
    TeacherSettingsFiles files_;
    MessageBoxes& messages_;
    QLabel* folders_ = nullptr;
    QLabel* note_ = nullptr;
    SummaryFoldersBox* summaryFolders_ = nullptr;
    QPushButton* summaryButton_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    LoadableSummary* summary_ = nullptr;
    // Cleared by Qt when the dialog goes, also while this window is being
    // destroyed with the dialog still open.
    QPointer<SettingsDialog> settings_;
    LivePage* live_ = nullptr;
    TabletPage* tablets_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

// The thresholds of いまのようす as the settings give them.
LiveRules LiveRulesOf(const TeacherConfig& config);

}  // namespace mirute
