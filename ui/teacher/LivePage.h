#pragma once
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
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
// added. It never writes to the folders.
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCards();
    void LayOutCards();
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
    QPushButton* chooseFolder_ = nullptr;
    QPushButton* hideNames_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* gridLayout_ = nullptr;
    std::map<std::string, LiveCardView*> cards_;
    std::vector<std::string> order_;
    int columns_ = 0;
};

}  // namespace mirute
