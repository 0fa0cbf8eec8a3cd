/*
 * A window of the class summary: a sortable table of pupils above the chosen pupil's levels and
 * wrong answers, with buttons to save a CSV file and to print. Load reads a folder once and keeps
 * the summary and the files that hold each pupil's records. Choosing a row calls ShowPupil, which
 * reads only that pupil's files again to list the wrong answers. Every table is filled through
 * Fill, whose SortingItem cells sort numbers by value. The file and printer choosers are function
 * members set in the constructor, and the buttons call them before saving or printing.
 */
#include "ui/summary/SummaryWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <optional>

#include "records/summary/SummaryTables.h"
#include "ui/Fonts.h"

namespace mirute {
namespace {

// A cell that sorts by number when both cells hold one, an empty cell
// counting as lower than any number, and by text otherwise.
class SortingItem : public QTableWidgetItem {
public:
    explicit SortingItem(const std::string& text) : QTableWidgetItem(QString::fromStdString(text)) {}

    bool operator<(const QTableWidgetItem& other) const override
    {
        // As numbers "2" sorts before "10", which text order would not give. An empty cell sorts
        // before "3", two empty cells count as equal, and "abc" against "3" falls back to text
        // order.
        const std::optional<double> mine = Number(text()), theirs = Number(other.text());
        const bool mineNumeric = mine || text().isEmpty(), theirsNumeric = theirs || other.text().isEmpty();
        if (mineNumeric && theirsNumeric) {
            if (!mine || !theirs) return !mine && theirs;
            return *mine < *theirs;
        }
        return text() < other.text();
    }

private:
    static std::optional<double> Number(const QString& text)
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
};

QTableWidget* MakeTable(QWidget* parent, const QString& name)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    // Read-only, with one whole row chosen at a time and no row numbers.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    return table;
}

void Fill(QTableWidget* table, const TableRow& header, const std::vector<TableRow>& rows)
{
    const bool sorting = table->isSortingEnabled();
    // Sorting is off while cells are set, because a sorted table moves a row as soon as one of its
    // cells is set and the next cells would land in other rows. It is turned back on at the end.
    table->setSortingEnabled(false);
    // clear also removes the header labels, which are set again below. A row shorter than the
    // header leaves its last cells without items.
    table->clear();
    table->setColumnCount(static_cast<int>(header.size()));
    table->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (const std::string& label : header) labels << QString::fromStdString(label);
    table->setHorizontalHeaderLabels(labels);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) table->setItem(r, c, new SortingItem(rows[r][c]));
    }
    table->resizeColumnsToContents();
    // Room for the sort arrow beside a header.
    if (sorting) {
        // Only a sortable table adds 20 to each column, the room its header's sort arrow takes.
        for (int c = 0; c < table->columnCount(); ++c) table->setColumnWidth(c, table->columnWidth(c) + 20);
    }
    table->setSortingEnabled(sorting);
}

// The table as shown, in its present order, as an HTML table.
QString HtmlTable(const QTableWidget* table)
{
    QString html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
    for (int c = 0; c < table->columnCount(); ++c)
        html += "<th>" + table->horizontalHeaderItem(c)->text().toHtmlEscaped() + "</th>";
    html += "</tr>";
    // Rows are read in display order, so the printout follows whatever sort the user chose.
    for (int r = 0; r < table->rowCount(); ++r) {
        html += "<tr>";
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            html += "<td>" + (item != nullptr ? item->text().toHtmlEscaped() : QString()) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</table>";
}

}  // namespace

SummaryWindow::SummaryWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QString::fromUtf8("まとめ"));
    // Blocks the rest of the application while it is open.
    setWindowModality(Qt::ApplicationModal);
    setFont(MakeFont(FontFace::Default, 10.5));

    pupils_ = MakeTable(this, "Pupils");
    pupils_->setSortingEnabled(true);
    pupilTitle_ = new QLabel(this);
    levels_ = MakeTable(this, "Levels");
    wrong_ = MakeTable(this, "WrongAnswers");
    save_ = new QPushButton(QString::fromUtf8("CSVに保存"), this);
    save_->setObjectName("SaveCsv");
    print_ = new QPushButton(QString::fromUtf8("印刷"), this);
    print_->setObjectName("Print");

    auto* lower = new QHBoxLayout;
    lower->addWidget(levels_, 2);
    lower->addWidget(wrong_, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pupils_, 1);
    layout->addWidget(pupilTitle_);
    layout->addLayout(lower, 1);
    layout->addLayout(buttons);

    // The dialog opens in the loaded folder with a file name already proposed.
    chooseCsvFile = [this] {
        return QFileDialog::getSaveFileName(this, QString::fromUtf8("CSVに保存"),
                                            QString::fromStdString(Utf8OfPath(folder_ / "まとめ.csv")),
                                            "CSV (*.csv)");
    };
    // Print runs only when the dialog is accepted, using the printer the dialog set up.
    choosePrinter = [this](QPrinter& printer) { return QPrintDialog(&printer, this).exec() == QDialog::Accepted; };

    connect(pupils_, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> chosen = pupils_->selectedItems();
        if (chosen.isEmpty()) return;
        // The name column: its item keeps the name's bytes as read.
        const QTableWidgetItem* name = pupils_->item(chosen.front()->row(), 0);
        if (name != nullptr) ShowPupil(name->text().toStdString());
    });
    connect(save_, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(print_, &QPushButton::clicked, this, [this] { PrintClicked(); });

    resize(1000, 700);
}

bool SummaryWindow::Load(const std::string& folderPrefix)
{
    // An empty prefix means the current folder. A missing folder returns false and leaves the
    // window's data as it was.
    const std::filesystem::path folder = folderPrefix.empty() ? std::filesystem::path(".") : PathFromUtf8(folderPrefix);
    if (!MissingFolders({folder}).empty()) return false;

    folder_ = folder;
    pupilFiles_.clear();
    SummaryReader reader;
    // A school year of records takes a moment to read.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Besides the summary, this fills pupilFiles_ with each pupil's record files, which ShowPupil
    // needs.
    SummariseFolders({folder_}, reader, false, &pupilFiles_);
    QApplication::restoreOverrideCursor();
    summary_ = reader.Summary();
    // The old choice is dropped, so printing shows no pupil's tables until one is chosen again.
    chosen_.clear();

    Fill(pupils_, PupilsHeader(), PupilsRows(summary_));
    // Sorted by name first; selecting row 0 then shows that pupil through the selection signal.
    pupils_->sortItems(0, Qt::AscendingOrder);
    Fill(levels_, {}, {});
    Fill(wrong_, {}, {});
    pupilTitle_->clear();
    if (pupils_->rowCount() > 0) pupils_->selectRow(0);
    return true;
}

void SummaryWindow::ShowPupil(const std::string& name)
{
    const auto pupil = summary_.find(name);
    // A name not in the summary leaves the tables as they were.
    if (pupil == summary_.end()) return;
    chosen_ = name;
    pupilTitle_->setText(QString::fromStdString(name) + QString::fromUtf8("　レベルごとの成績と、まちがえた答え"));

    TableRow levelsHeader = LevelsHeader();
    levelsHeader.erase(levelsHeader.begin());
    Fill(levels_, levelsHeader, LevelRowsOf(pupil->second));

    // The wrong answers are read again from the pupil's own files only.
    std::vector<TableRow> rows;
    // The callback keeps only this pupil's wrong answers and drops the first column of each, as is
    // done to the header below, so cells stay under their titles.
    SummaryReader reader([&](const WrongAnswer& wrong) {
        if (wrong.Pupil != name) return;
        TableRow row = MistakeRow(wrong);
        row.erase(row.begin());
        rows.push_back(std::move(row));
    });
    // A pupil with no known files gets an empty table.
    if (const auto files = pupilFiles_.find(name); files != pupilFiles_.end()) ReadRecordFiles(files->second, reader);
    TableRow wrongHeader = MistakesHeader();
    wrongHeader.erase(wrongHeader.begin());
    Fill(wrong_, wrongHeader, rows);
}

bool SummaryWindow::SaveCsv(const QString& path) const
{
    const std::string csv = PupilsCsv(summary_);
    QFile file(path);
    // An existing file is overwritten. Success needs every byte written and the flush to succeed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool written = file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size());
    return file.flush() && written;
}

void SummaryWindow::Print(QPrinter& printer) const
{
    // Uses the tables as shown, in their present sort. The chosen pupil's name is escaped; with no
    // pupil chosen, only the class table prints.
    QString html = "<h2>" + QString::fromUtf8("まとめ") + "</h2>" + HtmlTable(pupils_);
    if (!chosen_.empty()) {
        html += "<h3>" + QString::fromStdString(chosen_).toHtmlEscaped() + "</h3>" + HtmlTable(levels_) + "<p></p>" +
                HtmlTable(wrong_);
    }
    QTextDocument document;
    document.setDefaultFont(MakeFont(FontFace::Default, 9));
    document.setHtml(html);
    document.print(&printer);
}

void SummaryWindow::SaveClicked()
{
    const QString path = chooseCsvFile();
    // An empty path means the dialog was cancelled: nothing is written and no warning is shown.
    if (path.isEmpty()) return;
    if (!SaveCsv(path)) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8("保存できませんでした。"));
    }
}

void SummaryWindow::PrintClicked()
{
    QPrinter printer;
    if (choosePrinter(printer)) Print(printer);
}

}  // namespace mirute
