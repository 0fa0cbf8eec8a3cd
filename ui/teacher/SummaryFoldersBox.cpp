/*
 * Shows and edits the list of record-folder prefixes that まとめ reads. chosen_ starts from the
 * settings file, and an empty list means the drill's own folder, which is shown as a single line.
 * Add, RemoveChosen and UseTheDrills each build a new list and hand it to Keep. Keep stores and
 * saves the list, calls notSaved when saving fails, and redraws through ShowList.
 */
#include "ui/teacher/SummaryFoldersBox.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace mirute {

QString ShownFolder(const std::string& prefix)
{
    if (prefix.empty()) return QString::fromUtf8("（今のフォルダー）");
    // A prefix is shown with the platform's separators, so on Windows C:/rec/ appears as C:\rec\.
    return QDir::toNativeSeparators(QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size())));
}

SummaryFoldersBox::SummaryFoldersBox(const std::string& drillFolder, const TeacherSettingsFiles& files, QWidget* parent)
    : QWidget(parent), drillFolder_(drillFolder), files_(files), chosen_(ReadSummaryFolders(files))
{
    setObjectName("SummaryFolders");
    auto* heading = new QLabel(QString::fromUtf8("まとめるフォルダー"), this);
    list_ = new QListWidget(this);
    list_->setObjectName("SummaryFolderList");
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    add_ = new QPushButton(QString::fromUtf8("フォルダーを足す…"), this);
    add_->setObjectName("AddSummaryFolder");
    remove_ = new QPushButton(QString::fromUtf8("はずす"), this);
    remove_->setObjectName("RemoveSummaryFolder");
    drills_ = new QPushButton(QString::fromUtf8("このドリルのフォルダーにもどす"), this);
    drills_->setObjectName("DrillsSummaryFolder");
    for (QPushButton* button : {add_, remove_, drills_}) button->setAutoDefault(false);

    chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, QString::fromUtf8("まとめるフォルダー"), start);
    };
    connect(add_, &QPushButton::clicked, this, [this] { Add(); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveChosen(); });
    connect(drills_, &QPushButton::clicked, this, [this] { UseTheDrills(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // Remove is enabled only for a folder the teacher chose. The single line standing for the
        // drill's folder can never be removed.
        remove_->setEnabled(Chosen() && !list_->selectedItems().isEmpty());
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addWidget(drills_);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(list_, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(row);
    ShowList();
}

std::vector<std::string> SummaryFoldersBox::Folders() const
{
    // With nothing chosen, the drill's folder stands alone, so Folders never returns an empty
    // list.
    return Chosen() ? chosen_ : std::vector<std::string>{drillFolder_};
}

void SummaryFoldersBox::ShowList()
{
    list_->clear();
    if (!Chosen()) {
        list_->addItem(ShownFolder(drillFolder_) + QString::fromUtf8("　（このドリルの記録のフォルダー）"));
    } else {
        for (const std::string& folder : chosen_) list_->addItem(ShownFolder(folder));
    }
    // As many lines as it holds, up to four, so the page stays calm.
    const int lines = std::clamp(list_->count(), 1, 4);
    // The height is set from the row count clamped to 1..4. For example, six folders get the
    // height of four rows and the list scrolls.
    list_->setFixedHeight(list_->sizeHintForRow(0) * lines + 2 * list_->frameWidth() + 4);
    // Rebuilding the list drops the selection, so remove stays disabled until a row is selected
    // again.
    remove_->setEnabled(false);
    drills_->setEnabled(Chosen());
}

void SummaryFoldersBox::Add()
{
    const std::vector<std::string> now = Folders();
    // The folder dialog opens at the last folder in use. An empty prefix, meaning the current
    // folder, gives no start folder.
    const QString start = now.empty() || now.back().empty() ? QString() : QString::fromUtf8(now.back());
    const QString folder = chooseFolder(start);
    if (folder.isEmpty()) return;
    // A prefix, as the drill's record folders are written.
    QString prefix = QDir::fromNativeSeparators(folder);
    // The trailing slash turns the folder into a prefix that file names follow. A folder already
    // in the list is not added a second time.
    if (!prefix.endsWith('/')) prefix += '/';
    // The first folder chosen joins the drill's own, which the teacher may take out.
    std::vector<std::string> folders = Folders();
    if (std::find(folders.begin(), folders.end(), prefix.toStdString()) == folders.end())
        folders.push_back(prefix.toStdString());
    Keep(std::move(folders));
}

void SummaryFoldersBox::RemoveChosen()
{
    const int row = list_->currentRow();
    // List rows match chosen_ one to one only when folders are chosen; the drill's line has no
    // entry in chosen_.
    if (!Chosen() || row < 0 || row >= static_cast<int>(chosen_.size())) return;
    // Removing the last chosen folder leaves the list empty, which returns to the drill's folder.
    std::vector<std::string> folders = chosen_;
    folders.erase(folders.begin() + row);
    Keep(std::move(folders));
}

void SummaryFoldersBox::UseTheDrills()
{
    Keep({});
}

void SummaryFoldersBox::Keep(std::vector<std::string> folders)
{
    chosen_ = std::move(folders);
    // The new list stays in use even when saving fails; notSaved only tells the teacher.
    if (!SaveSummaryFolders(files_, chosen_) && notSaved) notSaved();
    ShowList();
}

}  // namespace mirute
