#pragma once
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "records/live/LiveClass.h"
#include "ui/teacher/LiveCardView.h"

namespace mirute {

// いまのようす: one card per pupil working today, from the record folders
// the page follows (by default the drill's two), the pupils who need the
// teacher first. A line shows on its card as soon as the folder's change
// notice comes, and within a second where none comes (network shares):
// the page looks at the files' sizes each second and reads only what was
// added. It never writes to the folders. A folder it cannot read is named
// above the cards, whose cards stay as last read, marked. "名前をかくす"
// shows each pupil by its number of the day (HiddenNumbers) and leaves out
// everything of a pupil's trouble. The cards grow with the page: fewer,
// larger cards on a large screen.
class LivePage : public QWidget {
public:
    LivePage(const std::vector<std::string>& folders, const LiveRules& rules, QWidget* parent);

    // Follows these folders (record-folder prefixes, UTF-8) from now on.
    void Follow(const std::vector<std::string>& folders);
    void SetRules(const LiveRules& rules);
    // A look at the folders now, and the cards brought up to date.
    void LookNow();
    // Seconds since midnight, for the times on the cards; the clock by default.
    void SetClock(std::function<long()> now) { now_ = std::move(now); }

    // The cards as shown, first to last.
    std::vector<LiveCardView*> Cards() const;
    QPushButton* HideNamesButton() const { return hideNames_; }
    QPushButton* ChooseFolderButton() const { return chooseFolder_; }
    QLabel* FoldersText() const { return foldersText_; }
    // The line over the cards that names the folders it cannot read.
    QLabel* FolderBanner() const { return banner_; }
    // The cards' size: 1 for a 1280 x 720 screen, larger on a larger one.
    double CardScale() const { return scale_; }
    int Columns() const { return columns_; }
    QWidget* CardArea() const { return scroll_->viewport(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCards();
    void ShowBanner();
    void LayOutCards();
    // The cards' scale and columns for the page's present size.
    void FitToSize();
    void WatchCardFiles();
    void ChooseFolder();

    std::unique_ptr<LiveClass> live_;
    std::vector<std::string> folders_;
    LiveRules rules_;
    std::function<long()> now_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* tick_ = nullptr;
    QTimer* soon_ = nullptr;
    QLabel* foldersText_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* banner_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton* chooseFolder_ = nullptr;
    QPushButton* hideNames_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    std::map<std::string, LiveCardView*> cards_;
    std::vector<std::string> order_;
    std::vector<std::filesystem::path> unreadable_;   // the folders named on the banner
    int columns_ = 1;
    double scale_ = 1.0;
    bool fitted_ = false;   // the scale set once for the page's size
};

}  // namespace mirute
