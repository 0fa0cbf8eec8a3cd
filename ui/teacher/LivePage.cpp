/*
 * Shows one card per pupil from the live records of the followed folders, and keeps the cards
 * current. Follow replaces the LiveClass, the watched paths and all cards. LookNow asks LiveClass
 * to read again; when Look returns true, it re-registers card files and redraws the banner of
 * unreadable folders, and it always rebuilds the cards in ShowCards. File-system notices go
 * through a 20 ms single-shot timer, and a one-second tick also calls LookNow. ShowCards orders
 * the cards and creates or deletes views, LayOutCards places them in the grid, and FitToSize picks
 * a scale and column count on each resize. cards_ maps a pupil name to its view, and order_ holds
 * the current order.
 */
#include "ui/teacher/LivePage.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "records/PupilNumbers.h"
#include "records/Utf8Path.h"
#include "ui/widgets/Fonts.h"

namespace mirute {
namespace {

// Seconds since midnight, the unit that ClockText and CardText take.
long ClockNow() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

// A card's width at scale 1, and the page's size on a 1280 x 720 screen:
// the cards grow with the page from there.
constexpr int CardWidth = 400;
// FitToSize divides the page's size by this to get the scale.
constexpr QSize DesignPage(1240, 600);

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
    connect(hideNames_, &QPushButton::toggled, this, [this](bool hidden) {
        // Each toggle rebuilds the cards at once, which changes both the names shown and the
        // order.
        hideNames_->setText(QString::fromUtf8(hidden ? "名前を出す" : "名前をかくす"));
        ShowCards();
    });

    empty_ = new QLabel(QString::fromUtf8("今日の記録は、まだありません。"), this);
    empty_->setObjectName("LiveEmpty");
    // This point size holds only until FitToSize sets a pixel size scaled to the page.
    empty_->setFont(MakeFont(FontFace::Gothic, 16));
    banner_ = new QLabel(this);
    banner_->setObjectName("LiveFolderBanner");
    banner_->setTextFormat(Qt::PlainText);
    banner_->setWordWrap(true);
    banner_->setStyleSheet("#LiveFolderBanner { background: #fff3c4; color: #8a0000; border: 2px solid #d4a000;"
                           " padding: 6px; font-weight: bold; }");
    banner_->setVisible(false);
    grid_ = new QWidget;
    gridLayout_ = new QGridLayout(grid_);
    // The cards fill the width in equal columns, from the top.
    gridLayout_->setAlignment(Qt::AlignTop);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(grid_);

    auto* top = new QHBoxLayout;
    top->addWidget(foldersText_, 1);
    top->addWidget(chooseFolder_);
    top->addWidget(hideNames_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(banner_);
    layout->addWidget(empty_);
    layout->addWidget(scroll_, 1);

    watcher_ = new QFileSystemWatcher(this);
    // Change notices come in bursts (a line is a write and a close): one
    // look after the burst.
    soon_ = new QTimer(this);
    soon_->setSingleShot(true);
    soon_->setInterval(20);
    connect(soon_, &QTimer::timeout, this, [this] { LookNow(); });
    auto soon = [this] {
        // A running timer is not restarted, so the single look comes 20 ms after the first notice
        // of a burst.
        if (!soon_->isActive()) soon_->start();
    };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, soon);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, soon);
    tick_ = new QTimer(this);
    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, [this] { LookNow(); });
    tick_->start();
    // Follow runs last because it uses the watcher and, through LookNow, the labels and grid made
    // above.
    Follow(folders);
}

void LivePage::Follow(const std::vector<std::string>& folders)
{
    folders_ = folders;
    // Empty folder strings are dropped before any path is made from them.
    folders_.erase(std::remove(folders_.begin(), folders_.end(), std::string()), folders_.end());
    std::vector<std::filesystem::path> paths;
    QStringList shown;
    for (const std::string& folder : folders_) {
        paths.push_back(PathFromUtf8(folder));
        shown << QString::fromUtf8(folder);
    }
    live_ = std::make_unique<LiveClass>(paths);
    foldersText_->setText(QString::fromUtf8("見ているフォルダー: ") + shown.join(QString::fromUtf8("、")));
    // Every watched path is dropped first, so notices from earlier folders no longer start looks.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    for (const QString& folder : shown)
        if (QFileInfo(folder).isDir()) watcher_->addPath(folder);
    // All views go and order_ is cleared, so the first ShowCards lays the grid out afresh.
    for (auto& [name, card] : cards_) card->deleteLater();
    cards_.clear();
    order_.clear();
    unreadable_.clear();
    LookNow();
}

void LivePage::SetRules(const LiveRules& rules)
{
    rules_ = rules;
    ShowCards();
}

void LivePage::LookNow()
{
    // Look is given today's date as an ISO year-month-day string and the clock in seconds.
    if (live_->Look(QDate::currentDate().toString(Qt::ISODate).toStdString(), now_())) {
        WatchCardFiles();
        ShowBanner();
    }
    // The times on the cards move on even when no file did.
    ShowCards();
}

void LivePage::WatchCardFiles()
{
    QStringList missing;
    const QStringList watched = watcher_->files();
    for (const LiveCard& card : live_->Cards()) {
        const QString path = QString::fromStdString(Utf8FromPath(card.File));
        // Paths are compared as UTF-8 strings, so a file that is already watched is not added
        // twice.
        if (!watched.contains(path)) missing << path;
    }
    if (!missing.isEmpty()) watcher_->addPaths(missing);
}

void LivePage::ShowBanner()
{
    const std::vector<std::filesystem::path> unreadable = live_->UnreadableFolders();
    // A folder read again is watched again (its change notices may have
    // ended with it, or never begun).
    for (const std::filesystem::path& folder : unreadable_)
        if (std::find(unreadable.begin(), unreadable.end(), folder) == unreadable.end())
            watcher_->addPath(QString::fromStdString(Utf8FromPath(folder)));
    unreadable_ = unreadable;
    QStringList lines;
    for (const std::filesystem::path& folder : unreadable)
        lines << QString::fromUtf8("共有フォルダーが見えません: ") + QString::fromStdString(Utf8FromPath(folder)) +
                     QString::fromUtf8("（このフォルダーのカードは、最後に見えたときのままです）");
    banner_->setText(lines.join('\n'));
    banner_->setVisible(!lines.isEmpty());
}

void LivePage::ShowCards()
{
    const long now = now_();
    const bool hidden = hideNames_->isChecked();
    const std::vector<LiveCard> cards = live_->Cards();
    // Numbers are asked for only while names are hidden.
    const std::map<std::string, int> numbers = hidden ? live_->Numbers() : std::map<std::string, int>();
    struct Shown {
        std::string name;
        int number;
        LiveCardText text;
    };
    std::vector<Shown> shown;
    for (const LiveCard& card : cards) {
        const auto found = numbers.find(card.Name);
        // A card whose name has no number gets 0.
        const int number = found != numbers.end() ? found->second : 0;
        const QString name = hidden ? QString::fromStdString(HiddenName(number)) : QString::fromUtf8(card.Name);
        // A card its folder no longer brings up to date stays as it was at
        // the last look that read it.
        const long at = card.Stale && card.ReadAt >= 0 ? card.ReadAt : now;
        LiveCardText text = CardText(name, *card.Pupil, at, rules_, hidden);
        if (card.Stale)
            text.Stale = card.ReadAt >= 0 ? ClockText(card.ReadAt) + QString::fromUtf8(" から更新されていません")
                                          : QString::fromUtf8("更新されていません");
        shown.push_back({card.Name, number, text});
    }
    if (hidden) {
        // By number alone: the order tells nothing of anyone's trouble.
        std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.number < b.number; });
    } else {
        // Who needs the teacher first, those with no question open for a
        // while last; by name within each.
        std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
            // Rank 0 is needs-teacher, 1 is working, and 2 is idle.
            auto rank = [](const LiveCardText& t) { return t.NeedsTeacher ? 0 : t.Idle ? 2 : 1; };
            return rank(a.text) < rank(b.text);
        });
    }

    std::vector<std::string> order;
    for (const Shown& s : shown) {
        order.push_back(s.name);
        // operator[] inserts a null view for a new name, and the view is created just below.
        LiveCardView*& view = cards_[s.name];
        if (view == nullptr) {
            view = new LiveCardView(grid_);
            // New views take the page's current scale, since FitToSize rescales only views that
            // already exist.
            view->SetScale(scale_);
        }
        view->Show(s.text);
    }
    // A view whose pupil no longer has a card is deleted along with its map entry.
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (std::find(order.begin(), order.end(), it->first) != order.end()) {
            ++it;
            continue;
        }
        it->second->deleteLater();
        it = cards_.erase(it);
    }
    empty_->setVisible(order.empty());
    // The grid is rebuilt only when the order changes, so the regular tick that changes only text
    // leaves it alone.
    if (order != order_) {
        order_ = order;
        LayOutCards();
    }
}

void LivePage::LayOutCards()
{
    // The layout's items go, the cards stay.
    while (QLayoutItem* item = gridLayout_->takeAt(0)) delete item;
    // The stretch of every old column is cleared, so that after a change to fewer columns the
    // columns that are gone do not keep a share of the width.
    for (int c = 0; c < gridLayout_->columnCount(); ++c) gridLayout_->setColumnStretch(c, 0);
    for (size_t i = 0; i < order_.size(); ++i) {
        LiveCardView* view = cards_[order_[i]];
        // With 3 columns, the fifth card (i = 4) goes to row 1, column 1.
        gridLayout_->addWidget(view, static_cast<int>(i) / columns_, static_cast<int>(i) % columns_, Qt::AlignTop);
        view->show();
    }
    for (int c = 0; c < columns_; ++c) gridLayout_->setColumnStretch(c, 1);
}

void LivePage::FitToSize()
{
    // For example, a 1860 x 900 page gives min(1.5, 1.5) = 1.5; the result is kept between 0.75
    // and 3.
    const double scale = std::clamp(std::min(width() / double(DesignPage.width()), height() / double(DesignPage.height())),
                                    0.75, 3.0);
    // The page's width less its margins and a scroll bar's room.
    const int room = width() - 40;
    // For example, a width of 1280 at scale 1 gives room 1240, and 1240 / 400 = 3 columns; a
    // narrow page still gets 1.
    const int columns = std::max(1, room / static_cast<int>(CardWidth * scale));
    // fitted_ forces the first call to set the fonts even when the scale equals scale_.
    const bool rescaled = scale != scale_ || !fitted_;
    scale_ = scale;
    fitted_ = true;
    if (rescaled) {
        QFont message = empty_->font();
        message.setPixelSize(static_cast<int>(PointsToPixels(16) * scale));
        empty_->setFont(message);
        banner_->setFont(message);
        // The line of folders and buttons above the cards, readable too.
        QFont controls = font();
        controls.setPixelSize(static_cast<int>(PointsToPixels(11) * scale));
        for (QWidget* control : std::initializer_list<QWidget*>{foldersText_, chooseFolder_, hideNames_})
            control->setFont(controls);
        gridLayout_->setSpacing(static_cast<int>(12 * scale));
        for (auto& [name, view] : cards_) view->SetScale(scale);
    }
    if (columns != columns_) {
        columns_ = columns;
        LayOutCards();
    }
}

void LivePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitToSize();
}

std::vector<LiveCardView*> LivePage::Cards() const
{
    std::vector<LiveCardView*> views;
    // at() needs every name in order_ to have a view; ShowCards and Follow change the two
    // together.
    for (const std::string& name : order_) views.push_back(cards_.at(name));
    return views;
}

void LivePage::ChooseFolder()
{
    // The dialog opens at the last followed folder, or at its default when there is none.
    const QString start = folders_.empty() ? QString() : QString::fromUtf8(folders_.back());
    const QString folder = QFileDialog::getExistingDirectory(this, QString::fromUtf8("見るフォルダー"), start);
    if (folder.isEmpty()) return;
    // The chosen folder replaces the whole list, with a trailing slash added when it has none.
    Follow({(folder.endsWith('/') ? folder : folder + "/").toStdString()});
}

}  // namespace mirute
