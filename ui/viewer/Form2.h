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

class LoadableSummary;

// The record viewer: lists the record files of the record folder and shows
// the chosen one; "まとめ" opens the class summary of the folder. Created
// once, then only hidden between openings. Like the main window, its
// 1024 x 740 design scales as a whole to the size of the window.
class Form2 : public QDialog {
public:
    Form2(ProgramState& state, QWidget* mainWindow);

    // Refreshes the list, empties the text and shows the viewer modal; returns
    // once it is hidden again. False, with nothing changed and nothing shown,
    // when the record folder cannot be listed.
    bool Open();

    // Open without the wait: refreshes and shows, then returns at once.
    bool Show();

    // Shows one file of the record folder; an empty name does nothing.
    void ShowFile(const std::string& name);

    QListWidget* File1() const { return file1_; }
    QPlainTextEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    // "設定": the main window opens the teacher's settings from it.
    QPushButton* Command3() const { return command3_; }
    // The class summary window, once "まとめ" has opened it.
    QWidget* Summary() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceOnScreen();
    void ShowAtScale(double factor);
    void OpenSummary();

    ProgramState& state_;
    QListWidget* file1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    LoadableSummary* summary_ = nullptr;
    bool placed_ = false;
};

// The names ending in ".rec" (any letter case) of the regular files in a
// folder given as a record-folder prefix ("" is the current folder), sorted
// by name without regard to case. Nullopt when the folder cannot be listed.
std::optional<std::vector<std::string>> ListRecordFiles(const std::string& folder);

}  // namespace mirute
