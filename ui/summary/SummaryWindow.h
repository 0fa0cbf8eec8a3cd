#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <string>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummariseFolders.h"

class QPrinter;

namespace mirute {

// The class summary of a record folder: the pupils table (sortable by any
// column), and for the chosen pupil the levels table and the wrong answers
// with their mistakes. "CSVに保存" saves the pupils table as mirute-summary
// writes it; "印刷" prints the summary.
class SummaryWindow : public QWidget {
public:
    explicit SummaryWindow(QWidget* parent);

    // Reads the record files of a record-folder prefix ("" is the current
    // folder) and its subfolders. False, with nothing changed, when it is no
    // folder.
    bool Load(const std::string& folderPrefix);

    // Shows the levels and wrong answers of one pupil.
    void ShowPupil(const std::string& name);

    // Writes the pupils table as CSV; false when the file cannot be written.
    bool SaveCsv(const QString& path) const;
    // Prints the pupils table, and the chosen pupil's tables when one is.
    void Print(QPrinter& printer) const;

    // The dialogs the two buttons use; tests put their own in place.
    std::function<QString()> chooseCsvFile;
    std::function<bool(QPrinter&)> choosePrinter;

    QTableWidget* PupilsTable() const { return pupils_; }
    QTableWidget* LevelsTable() const { return levels_; }
    QTableWidget* WrongAnswersTable() const { return wrong_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* PrintButton() const { return print_; }

private:
    void SaveClicked();
    void PrintClicked();

    QTableWidget* pupils_ = nullptr;
    QLabel* pupilTitle_ = nullptr;
    QTableWidget* levels_ = nullptr;
    QTableWidget* wrong_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;

    std::filesystem::path folder_;
    ClassSummary summary_;
    PupilFiles pupilFiles_;
    std::string chosen_;
};

}  // namespace mirute
