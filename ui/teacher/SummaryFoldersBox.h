#pragma once
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/platform/TeacherSettingsFile.h"

namespace mirute {

// The folders まとめ reads: by default the drill's own record folder; the
// teacher may choose one or several others instead (the class's shared
// folder, each machine's folder), as `mirute-summary FOLDER…` reads them.
// The choice is kept in the teacher's settings file at once.
class SummaryFoldersBox : public QWidget {
public:
    SummaryFoldersBox(const std::string& drillFolder, const TeacherSettingsFiles& files, QWidget* parent);

    // The record-folder prefixes まとめ reads now ("" is the current folder).
    std::vector<std::string> Folders() const;
    // Whether the teacher has chosen folders (else the drill's).
    bool Chosen() const { return !chosen_.empty(); }

    QListWidget* List() const { return list_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* RemoveButton() const { return remove_; }
    QPushButton* DrillsButton() const { return drills_; }

    // The folder dialog; tests put their own in place. An empty text is no choice.
    std::function<QString(const QString& start)> chooseFolder;
    // The choice could not be kept in the settings file.
    std::function<void()> notSaved;

private:
    void Add();
    void RemoveChosen();
    void UseTheDrills();
    void Keep(std::vector<std::string> folders);
    void ShowList();

    std::string drillFolder_;
    TeacherSettingsFiles files_;
    std::vector<std::string> chosen_;
    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* drills_ = nullptr;
};

// A record-folder prefix as the teacher reads it: "" is the current folder.
QString ShownFolder(const std::string& prefix);

}  // namespace mirute
