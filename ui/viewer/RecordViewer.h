#pragma once
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "core/SeatState.h"

namespace mirute {

// The record viewer: lists the record files of the record folder and shows
// the chosen one, nothing more; the teacher's tools live in the teacher's
// window, out of the pupils' reach. Created once, then only hidden between
// openings. Like the main window, its
// 1024 x 740 design scales as a whole to the size of the window.
class RecordViewer : public QDialog {
public:
    RecordViewer(ProgramState& state, QWidget* mainWindow);

    // Refreshes the list, empties the text and shows the viewer modal; returns
    // once it is hidden again. False, with nothing changed and nothing shown,
    // when the record folder cannot be listed.
    bool Open();

    // Open without the wait: refreshes and shows, then returns at once.
    bool Show();

    // Shows one file of the record folder; an empty name does nothing.
    void ShowFile(const std::string& name);

    QListWidget* FileList() const { return fileList_; }
    QPlainTextEdit* RecordText() const { return recordText_; }
    QPushButton* BackButton() const { return backButton_; }
    // The shown file's text as read (UTF-8, lines ending in CR LF); empty
    // when none is shown or it could not be read.
    const std::string& FileText() const { return fileText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceOnScreen();
    void ShowAtScale(double factor);

    ProgramState& state_;
    QListWidget* fileList_ = nullptr;
    QPlainTextEdit* recordText_ = nullptr;
    QPushButton* backButton_ = nullptr;
    std::string fileText_;
    bool placed_ = false;
};

// The names ending in ".rec" (any letter case) of the regular files in a
// folder given as a record-folder prefix ("" is the current folder), sorted
// by name without regard to case. Nullopt when the folder cannot be listed.
std::optional<std::vector<std::string>> ListRecordFiles(const std::string& folder);

}  // namespace mirute
