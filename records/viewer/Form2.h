#pragma once
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seats/SeatState.h"

class QEventLoop;

namespace mirute {

// The record viewer: lists the record files of the record folder and shows
// the chosen one. Created once, then only hidden between openings.
class Form2 : public QWidget {
public:
    Form2(ProgramState& state, QWidget* mainWindow);
    ~Form2() override;

    // Refreshes the list, empties the text and shows the viewer modal; returns
    // once it is hidden again. False, with nothing changed and nothing shown,
    // when the record folder cannot be listed.
    bool Open();

    // The two halves of Open: showing, which returns at once, and the wait.
    bool Show();
    void WaitUntilHidden();

    // Shows one file of the record folder; an empty name does nothing.
    void ShowFile(const std::string& name);

    QListWidget* File1() const { return file1_; }
    QPlainTextEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return command1_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceOnScreen();

    ProgramState& state_;
    QListWidget* file1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QEventLoop* waiting_ = nullptr;
    bool placed_ = false;
};

// The names ending in ".rec" (any letter case) of the regular files in a
// folder given as a record-folder prefix ("" is the current folder), sorted
// by name without regard to case. Nullopt when the folder cannot be listed.
std::optional<std::vector<std::string>> ListRecordFiles(const std::string& folder);

// The text of a record file as shown: every line followed by CR LF. A line
// ends at CR LF, a lone CR or a lone LF. Nullopt when the bytes are not code
// page 932.
std::optional<std::string> RecordFileText(std::string_view cp932Bytes);

}  // namespace mirute
