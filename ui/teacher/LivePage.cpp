#include "ui/teacher/LivePage.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "records/Utf8Path.h"
#include "ui/widgets/Fonts.h"

namespace mirute {
namespace {

long ClockNow() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

constexpr int CardWidth = 400;

}  // namespace

LivePage::LivePage(const std::vector<std::string>& folders, const LiveRules& rules, QWidget* parent)
    : QWidget(parent), rules_(rules), now_(ClockNow)
{
    setObjectName("LivePage");
    foldersText_ = new QLabel(this);
    foldersText_->setObjectName("LiveFolders");
    foldersText_->setTextFormat(Qt::PlainText);
    foldersText_->setWordWrap(true);
    chooseFolder_ = new QPushButton(QString::fromUtf8("フォルダーをえらぶ…"), this);
    chooseFolder_->setObjectName("ChooseFolder");
    hideNames_ = new QPushButton(QString::fromUtf8("名前をかくす"), this);
    hideNames_->setObjectName("HideNames");
    hideNames_->setCheckable(true);
    for (QPushButton* button : {chooseFolder_, hideNames_}) button->setAutoDefault(false);
    connect(chooseFolder_, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    connect(hideNames_, &QPushButton::toggled, this, [this] { ShowCards(); });

    empty_ = new QLabel(QString::fromUtf8("今日の記録は、まだありません。"), this);
    empty_->setObjectName("LiveEmpty");
    empty_->setFont(MakeFont(FontFace::Gothic, 16));
    grid_ = new QWidget;
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(grid_);

    auto* top = new QHBoxLayout;
    top->addWidget(foldersText_, 1);
    top->addWidget(chooseFolder_);
    top->addWidget(hideNames_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(empty_);
    layout->addWidget(scroll, 1);

    watcher_ = new QFileSystemWatcher(this);
    // Change notices come in bursts (a line is a write and a close): one
    // look after the burst.
    soon_ = new QTimer(this);
    soon_->setSingleShot(true);
    soon_->setInterval(20);
    connect(soon_, &QTimer::timeout, this, [this] { LookNow(); });
    auto soon = [this] {
        if (!soon_->isActive()) soon_->start();
    };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, soon);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, soon);
    tick_ = new QTimer(this);
    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, [this] { LookNow(); });
    tick_->start();
    Follow(folders);
}

void LivePage::Follow(const std::vector<std::string>& folders)
{
    folders_ = folders;
    folders_.erase(std::remove(folders_.begin(), folders_.end(), std::string()), folders_.end());
    std::vector<std::filesystem::path> paths;
    QStringList shown;
    for (const std::string& folder : folders_) {
        paths.push_back(PathFromUtf8(folder));
        shown << QString::fromUtf8(folder);
    }
    live_ = std::make_unique<LiveClass>(paths);
    foldersText_->setText(QString::fromUtf8("見ているフォルダー: ") + shown.join(QString::fromUtf8("、")));
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    for (const QString& folder : shown)
        if (QFileInfo(folder).isDir()) watcher_->addPath(folder);
    for (auto& [name, card] : cards_) card->deleteLater();
    cards_.clear();
    order_.clear();
    LookNow();
}

void LivePage::SetRules(const LiveRules& rules)
{
    rules_ = rules;
    ShowCards();
}

void LivePage::LookNow()
{
    if (live_->Look(QDate::currentDate().toString(Qt::ISODate).toStdString())) WatchCardFiles();
    // The times on the cards move on even when no file did.
    ShowCards();
}

void LivePage::WatchCardFiles()
{
    QStringList missing;
    const QStringList watched = watcher_->files();
    for (const LiveCard& card : live_->Cards()) {
        const QString path = QString::fromStdString(Utf8FromPath(card.File));
        if (!watched.contains(path)) missing << path;
    }
    if (!missing.isEmpty()) watcher_->addPaths(missing);
}

void LivePage::ShowCards()
{
    const long now = now_();
    const std::vector<LiveCard> cards = live_->Cards();
    struct Shown {
        std::string name;
        LiveCardText text;
    };
    std::vector<Shown> shown;
    int number = 0;
    for (const LiveCard& card : cards) {
        ++number;
        const QString name = hideNames_->isChecked() ? QString::fromUtf8("%1ばん").arg(number) : QString::fromUtf8(card.Name);
        shown.push_back({card.Name, CardText(name, *card.Pupil, now, rules_)});
    }
    // Who needs the teacher first, those who left their seat last; by name
    // within each.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        auto rank = [](const LiveCardText& t) { return t.NeedsTeacher ? 0 : t.Idle ? 2 : 1; };
        return rank(a.text) < rank(b.text);
    });

    std::vector<std::string> order;
    for (const Shown& s : shown) {
        order.push_back(s.name);
        LiveCardView*& view = cards_[s.name];
        if (view == nullptr) view = new LiveCardView(grid_);
        view->Show(s.text);
    }
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (std::find(order.begin(), order.end(), it->first) != order.end()) {
            ++it;
            continue;
        }
        it->second->deleteLater();
        it = cards_.erase(it);
    }
    empty_->setVisible(order.empty());
    if (order != order_) {
        order_ = order;
        LayOutCards();
    }
}

void LivePage::LayOutCards()
{
    const int columns = std::max(1, (width() - 40) / CardWidth);
    columns_ = columns;
    // The layout's items go, the cards stay.
    while (QLayoutItem* item = gridLayout_->takeAt(0)) delete item;
    for (size_t i = 0; i < order_.size(); ++i) {
        LiveCardView* view = cards_[order_[i]];
        gridLayout_->addWidget(view, static_cast<int>(i) / columns, static_cast<int>(i) % columns, Qt::AlignTop);
        view->show();
    }
}

void LivePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (std::max(1, (width() - 40) / CardWidth) != columns_) LayOutCards();
}

std::vector<LiveCardView*> LivePage::Cards() const
{
    std::vector<LiveCardView*> views;
    for (const std::string& name : order_) views.push_back(cards_.at(name));
    return views;
}

void LivePage::ChooseFolder()
{
    const QString start = folders_.empty() ? QString() : QString::fromUtf8(folders_.back());
    const QString folder = QFileDialog::getExistingDirectory(this, QString::fromUtf8("見るフォルダー"), start);
    if (folder.isEmpty()) return;
    Follow({(folder.endsWith('/') ? folder : folder + "/").toStdString()});
}

}  // namespace mirute
