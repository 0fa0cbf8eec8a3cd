/*
 * Builds the teacher window. The first tab holds the record folders, まとめ, 設定 and the summary
 * folders, and the second holds いまのようす; UseTablets adds a タブレット tab. The live page follows the
 * second record folder and the record drive, using rules from the teacher config. Saving settings
 * writes the choice and re-reads the config so the live page takes the new rules. まとめ's window is
 * made once and loaded afresh from the chosen folders at each opening.
 */
#include "ui/teacher/TeacherWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <iostream>

#include "ui/widgets/Fonts.h"
#include "ui/teacher/summary/SummaryModule.h"
#include "ui/teacher/LivePage.h"
#include "ui/teacher/SettingsDialog.h"
#include "ui/teacher/SummaryFoldersBox.h"

namespace mirute {
namespace {

QString Shown(const std::string& folder, const char* whenEmpty)
{
    // An empty path is shown as whenEmpty's words, for example （今のフォルダー） for an empty record
    // drive.
    return folder.empty() ? QString::fromUtf8(whenEmpty) : QString::fromUtf8(folder);
}

}  // namespace

LiveRules LiveRulesOf(const TeacherConfig& config)
{
    // Minutes become seconds here: 5 and 10 minutes give 300 and 600.
    return LiveRules{config.LongQuestionMinutes.Value * 60L, config.IdleMinutes.Value * 60L};
}

TeacherWindow::TeacherWindow(const FoldersInUse& folders, const TeacherSettingsFiles& files, MessageBoxes& messages)
    : inUse_(folders), files_(files), messages_(messages)
{
    setObjectName("TeacherWindow");
    setWindowTitle(QString::fromUtf8("ミルテ 先生用"));
    setFont(MakeFont(FontFace::Default, 14));

    auto* home = new QWidget(this);
    auto* heading = new QLabel(QString::fromUtf8("記録のフォルダー（このコンピューターのドリルが使うところ）"), home);
    folders_ = new QLabel(home);
    folders_->setObjectName("Folders");
    folders_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folders_->setTextFormat(Qt::PlainText);
    // Plain text format means folder names are shown exactly as stored, never read as markup.
    folders_->setText(QString::fromUtf8("記録: ") + Shown(folders.Folders.RecordDrive, "（今のフォルダー）") + "\n" +
                      QString::fromUtf8("二つめの記録: ") + Shown(folders.Folders.SecondRecordDir, "（使っていません）") +
                      "\n" + QString::fromUtf8("RECDRV.DAT: ") + Shown(folders.RecDrvFile, "（ありません）"));

    summaryButton_ = new QPushButton(QString::fromUtf8("まとめ"), home);
    summaryButton_->setObjectName("Summary");
    settingsButton_ = new QPushButton(QString::fromUtf8("設定"), home);
    settingsButton_->setObjectName("Settings");
    closeButton_ = new QPushButton(QString::fromUtf8("とじる"), home);
    closeButton_->setObjectName("Close");
    for (QPushButton* button : {summaryButton_, settingsButton_, closeButton_}) {
        button->setFont(MakeFont(FontFace::Gothic, 20));
        button->setMinimumSize(180, 56);
        button->setAutoDefault(false);
    }
    summaryFolders_ = new SummaryFoldersBox(folders.Folders.RecordDrive, files_, home);
    summaryFolders_->notSaved = [this] { messages_.Inform("まとめるフォルダーを設定のファイルに保存できませんでした。"); };
    note_ = new QLabel(home);
    note_->setObjectName("Note");
    note_->setWordWrap(true);
    note_->hide();

    connect(summaryButton_, &QPushButton::clicked, this, [this] { OpenSummary(); });
    connect(settingsButton_, &QPushButton::clicked, this, [this] { OpenSettings(); });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(summaryButton_);
    buttons->addWidget(settingsButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* homeLayout = new QVBoxLayout(home);
    homeLayout->addWidget(heading);
    homeLayout->addWidget(folders_);
    homeLayout->addSpacing(12);
    homeLayout->addLayout(buttons);
    homeLayout->addWidget(note_);
    homeLayout->addSpacing(12);
    homeLayout->addWidget(summaryFolders_);
    homeLayout->addStretch();

    live_ = new LivePage({folders.Folders.SecondRecordDir, folders.Folders.RecordDrive},
                         LiveRulesOf(ReadTeacherConfig(files_, std::cerr)), this);
    pages_ = new QTabWidget(this);
    pages_->addTab(home, QString::fromUtf8("記録とまとめ"));
    pages_->addTab(live_, QString::fromUtf8("いまのようす"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    resize(1024, 700);
}

void TeacherWindow::UseTablets(TabletPage::MakeServedDrill make)
{
    // A second call is ignored, so there is at most one タブレット tab and one maker.
    if (tablets_ != nullptr) return;
    tablets_ = new TabletPage(std::move(make), this);
    pages_->addTab(tablets_, QString::fromUtf8("タブレット"));
}

QWidget* TeacherWindow::Summary() const
{
    // This is null until OpenSummary has made the summary window.
    return summary_ != nullptr ? summary_->Window() : nullptr;
}

SettingsDialog* TeacherWindow::Settings() const
{
    return settings_.data();
}

void TeacherWindow::OpenSummary()
{
    if (summary_ == nullptr) {
        QString error;
        // A summary that cannot be made leaves summary_ null, so the next click tries again, and
        // the note shows the reason.
        summary_ = MakeSummaryWindow(this, &error);
        if (summary_ == nullptr) {
            note_->setText(QString::fromUtf8("まとめを開けませんでした。\n") + error);
            note_->show();
            return;
        }
    }
    // Read afresh each time, so the summary holds the newest records.
    const std::vector<std::string> folders = summaryFolders_->Folders();
    // A failed load keeps the window hidden and names every folder it tried, joined with 、.
    if (!summary_->Load(folders)) {
        QStringList shown;
        for (const std::string& folder : folders) shown << ShownFolder(folder);
        note_->setText(QString::fromUtf8("まとめるフォルダーを読めませんでした: ") + shown.join(QString::fromUtf8("、")));
        note_->show();
        return;
    }
    // A successful opening hides any earlier note.
    note_->hide();
    QWidget* window = summary_->Window();
    // raise and activateWindow bring an already open summary window to the front.
    window->show();
    window->raise();
    window->activateWindow();
}

void TeacherWindow::OpenSettings()
{
    // Only one settings dialog opens at a time; a click while one is open does nothing.
    if (settings_ != nullptr) return;
    // The dialog shows the config as stored now, including the school's locks.
    settings_ = new SettingsDialog(ReadTeacherConfig(files_, std::cerr), this);
    settings_->setAttribute(Qt::WA_DeleteOnClose);
    connect(settings_, &QDialog::accepted, this, [this] {
        if (!SaveTeacherChoice(files_, settings_->Shown(), settings_->Chosen()))
            messages_.Inform("設定をファイルに保存できませんでした。");
        // The rules are re-read from the file rather than taken from the dialog, so the live page
        // follows what the file holds, even when saving failed.
        live_->SetRules(LiveRulesOf(ReadTeacherConfig(files_, std::cerr)));
    });
    // open() shows the dialog window-modal and returns at once; the accepted handler above does
    // the saving.
    settings_->open();
}

}  // namespace mirute
