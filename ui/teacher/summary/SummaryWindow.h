#pragma once
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummariseFolders.h"
#include "records/summary/SummaryTables.h"
#include "ui/teacher/summary/ClassPage.h"
#include "ui/teacher/summary/LoadableSummary.h"
#include "ui/teacher/summary/PupilPage.h"
#include "ui/teacher/summary/SummaryPrint.h"

class QPrinter;

namespace mirute {

// The class summary of one or several record folders, as two pages: the class, and one
// pupil at a time. "CSVに保存" saves the pupils table as mirute-summary
// writes it, "Excelに保存" its four tables as a workbook, "印刷" prints what the page shown offers (the class, with or
// without every pupil, or the one pupil; for the teacher or the parents),
// "とじる" closes the window (a classroom screen may have no window frame).
// It opens over the whole free area of the main window's screen, its text
// growing with it. The toolkit's own dialogs speak Japanese.
class SummaryWindow : public QWidget, public LoadableSummary {
public:
    explicit SummaryWindow(QWidget* parent);

    QWidget* Window() override { return this; }
    bool Load(const std::vector<std::string>& folderPrefixes) override;
    bool Load(const std::string& folderPrefix) { return Load(std::vector<std::string>{folderPrefix}); }
    // The folders of the last Load that could not be read, as given.
    const std::vector<std::string>& FoldersNotRead() const { return unreadable_; }
    // The line above the pages naming the folders read and those that could not be.
    QLabel* FoldersLine() const { return foldersLine_; }

    // Shows a pupil on the pupil page.
    void ShowPupil(const std::string& name);

    // Where "CSVに保存" proposes to save: the teacher's documents folder.
    QString ProposedCsvPath() const;
    // Writes the pupils table as CSV; false when the file cannot be written.
    bool SaveCsv(const QString& path) const;
    // Writes mirute-summary's four tables as an Excel workbook, as --xlsx does.
    bool SaveWorkbook(const QString& path) const;
    // Prints the choice; Print(printer) what 印刷 offers first on the page shown.
    void Print(QPrinter& printer, PrintChoice choice) const;
    void Print(QPrinter& printer) const;
    // What 印刷 offers on the page shown, the first the usual one.
    std::vector<PrintChoice> PrintChoices() const;
    // The pupil the pupil page shows; empty for none.
    const std::string& ShownPupil() const { return shownPupil_; }

    // The text size in pixels at the window's present size.
    int TextPixels() const { return textPixels_; }

    // The dialogs the buttons use and the day the weeks end on; tests put
    // their own in place.
    std::function<QString()> chooseCsvFile;
    std::function<QString()> chooseWorkbookFile;
    std::function<bool(QPrinter&)> choosePrinter;
    std::function<std::optional<PrintChoice>(const std::vector<PrintChoice>&)> choosePrint;
    std::function<QDate()> today;

    QTabWidget* Pages() const { return pages_; }
    ClassPage* ClassView() const { return class_; }
    PupilPage* PupilView() const { return pupil_; }
    QTableWidget* PupilsTable() const { return class_->Table(); }
    QTableWidget* LevelsTable() const { return pupil_->Levels(); }
    QTableWidget* WrongAnswersTable() const { return pupil_->WrongAnswers(); }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* SaveWorkbookButton() const { return saveWorkbook_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<TableRow> WrongRowsOf(const std::string& name) const;
    void PlaceOnScreen();
    // Sets the text and the controls' sizes for a window of that size.
    void ScaleTextTo(const QSize& size);
    void SaveClicked();
    void SaveWorkbookClicked();
    void PrintClicked();

    QTabWidget* pages_ = nullptr;
    ClassPage* class_ = nullptr;
    PupilPage* pupil_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* saveWorkbook_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    int textPixels_ = 0;
    bool placed_ = false;

    std::vector<std::filesystem::path> folders_;
    std::vector<std::string> unreadable_;
    QLabel* foldersLine_ = nullptr;
    ClassSummary summary_;
    PupilFiles pupilFiles_;
    QDate shownToday_;
    std::string shownPupil_;
};

}  // namespace mirute
