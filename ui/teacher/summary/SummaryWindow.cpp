/*
 * Runs the summary window. Load reads the chosen record folders into a class summary, hands it to
 * the class page and resets the pupil page. The class page reports pupils chosen or opened back to
 * ShowPupil, which fills the pupil page from summary_ and, unless names are hidden, from a fresh
 * read of that pupil's files. Saving and printing work from what the last successful Load kept
 * (folders_, summary_, pupilFiles_, shownToday_). The dialogs and the day are std::function
 * members set to the real ones here, and the text size follows the window's size through
 * ScaleTextTo.
 */
#include "ui/teacher/summary/SummaryWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/widgets/Fonts.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/teacher/summary/SummaryPrint.h"
#include "records/Utf8Path.h"
#include "records/summary/HiddenNumbers.h"
#include "records/summary/Workbook.h"

namespace mirute {
namespace {

// The window's design: text of this size in a window of this size, both
// scaled together to the window's present size.
constexpr QSize DesignSize(1280, 720);
// The button spacing and, through ScaleTextTo, the text size at design scale are derived from this
// value.
constexpr int DesignTextPixels = 20;

// Qt's own Japanese words for its dialogs (print, file, message boxes), once
// for the program; without the translation files they stay English.
void LoadToolkitTranslation()
{
    static bool loaded = false;
    // Without an application object, nothing is set, so a later call can still load the
    // translation; once loaded, later calls return at once.
    if (loaded || QCoreApplication::instance() == nullptr) return;
    loaded = true;
    // Parented to the application so that the installed translator lives as long as the program;
    // when loading fails it is deleted instead.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

// The Qt::Window flag makes this a window of its own although it has a parent, which keeps it tied
// to the viewer that owns it.
SummaryWindow::SummaryWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QString::fromUtf8("まとめ"));
    // Over the viewer as the viewer is over the main window; とじる ends it.
    setWindowModality(Qt::ApplicationModal);
    setFont(MakeFont(FontFace::Default, 15));
    LoadToolkitTranslation();

    pages_ = new QTabWidget(this);
    class_ = new ClassPage(pages_);
    pupil_ = new PupilPage(pages_);
    pages_->addTab(class_, QString::fromUtf8("クラス"));
    pages_->addTab(pupil_, QString::fromUtf8("ひとりずつ"));
    // The window fits a screen smaller than it is made for, if cramped.
    pages_->setMinimumSize(1, 1);
    save_ = new QPushButton(QString::fromUtf8("CSVに保存"), this);
    save_->setObjectName("SaveCsv");
    saveWorkbook_ = new QPushButton(QString::fromUtf8("Excelに保存"), this);
    saveWorkbook_->setObjectName("SaveWorkbook");
    print_ = new QPushButton(QString::fromUtf8("印刷"), this);
    print_->setObjectName("Print");
    close_ = new QPushButton(QString::fromUtf8("とじる"), this);
    close_->setObjectName("Close");
    for (QPushButton* button : {save_, saveWorkbook_, print_, close_}) button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(saveWorkbook_);
    buttons->addWidget(print_);
    buttons->addSpacing(DesignTextPixels * 2);
    buttons->addWidget(close_);
    foldersLine_ = new QLabel(this);
    foldersLine_->setObjectName("SummaryFoldersLine");
    foldersLine_->setTextFormat(Qt::RichText);
    foldersLine_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(foldersLine_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    // The dialog hooks start as the real dialogs; each returns an empty path or false when the
    // teacher cancels, and the callers then do nothing.
    chooseCsvFile = [this] {
        return QFileDialog::getSaveFileName(this, QString::fromUtf8("CSVに保存"), ProposedCsvPath(), "CSV (*.csv)");
    };
    chooseWorkbookFile = [this] {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, QString::fromUtf8("Excelに保存"),
                                            QDir(documents).filePath(QString::fromUtf8("まとめ.xlsx")), "Excel (*.xlsx)");
    };
    choosePrinter = [this](QPrinter& printer) { return QPrintDialog(&printer, this).exec() == QDialog::Accepted; };
    choosePrint = [this](const std::vector<PrintChoice>& choices) -> std::optional<PrintChoice> {
        QMenu menu(this);
        menu.setFont(print_->font());
        for (PrintChoice choice : choices) menu.addAction(PrintChoiceName(choice))->setData(static_cast<int>(choice));
        // The menu is moved up by its own height from the print button's top-left corner, so it
        // opens just above the button.
        const QAction* chosen = menu.exec(print_->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu.sizeHint().height()));
        // A menu dismissed without a choice returns nullptr, which becomes nullopt, and
        // PrintClicked then prints nothing.
        if (chosen == nullptr) return std::nullopt;
        return static_cast<PrintChoice>(chosen->data().toInt());
    };
    today = [] { return QDate::currentDate(); };

    // A chosen pupil is shown on the pupil page without leaving the class tab; an opened pupil,
    // below, also switches to the pupil tab.
    class_->pupilChosen = [this](const std::string& name) { ShowPupil(name); };
    // Hiding or showing names redraws the pupil already shown, so the pupil page follows the class
    // page's hidden state at once.
    connect(class_->HideNamesButton(), &QPushButton::toggled, this, [this] {
        if (!shownPupil_.empty()) ShowPupil(shownPupil_);
    });
    class_->pupilOpened = [this](const std::string& name) {
        ShowPupil(name);
        pages_->setCurrentWidget(pupil_);
    };
    connect(save_, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(saveWorkbook_, &QPushButton::clicked, this, [this] { SaveWorkbookClicked(); });
    connect(print_, &QPushButton::clicked, this, [this] { PrintClicked(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // As a dialog closes: Esc does what とじる does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    resize(DesignSize);
}

// Each prefix is checked on its own: the readable ones are summarised, and the unreadable ones are
// kept only to be named. When none can be read, it returns false before touching any state, so the
// previous summary stays shown.
bool SummaryWindow::Load(const std::vector<std::string>& folderPrefixes)
{
    std::vector<std::filesystem::path> readable;
    std::vector<std::string> unreadable;
    QStringList shownRead, shownUnread;
    for (const std::string& prefix : folderPrefixes) {
        const std::filesystem::path folder = prefix.empty() ? std::filesystem::path(".") : PathFromUtf8(prefix);
        const QString shown = prefix.empty() ? QString::fromUtf8("（今のフォルダー）")
                                             : QDir::toNativeSeparators(QString::fromUtf8(prefix)).toHtmlEscaped();
        if (UnreadableFolders({folder}).empty()) {
            readable.push_back(folder);
            shownRead << shown;
        } else {
            unreadable.push_back(prefix);
            shownUnread << shown;
        }
    }
    if (readable.empty()) return false;

    folders_ = std::move(readable);
    unreadable_ = std::move(unreadable);
    QString line = QString::fromUtf8("まとめたフォルダー: ") + shownRead.join(QString::fromUtf8("、"));
    if (!shownUnread.isEmpty())
        line += QString::fromUtf8("<br><span style=\"color:#B00000\"><b>読めなかったフォルダー: ") +
                shownUnread.join(QString::fromUtf8("、")) + QString::fromUtf8("</b>（その記録は入っていません）</span>");
    foldersLine_->setText(line);

    pupilFiles_.clear();
    SummaryReader reader;
    // A school year of records takes a moment to read.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Fills pupilFiles_ with each pupil's record files, which WrongRowsOf reads again later.
    SummariseFolders(folders_, reader, false, &pupilFiles_);
    summary_ = reader.Summary();
    // The day is taken once per Load, so the hidden numbers, the pages and every later printout
    // use the same day even if the window stays open past midnight.
    shownToday_ = today();
    class_->SetHiddenNumbers(
        SummaryHiddenNumbers(summary_, pupilFiles_, shownToday_.toString(Qt::ISODate).toStdString()));
    class_->Show(summary_, shownToday_);
    QApplication::restoreOverrideCursor();

    shownPupil_.clear();
    // The pupil page is emptied, so no pupil from an earlier Load stays in view.
    pupil_->Show("", PupilSummary{}, {});
    if (PupilsTable()->rowCount() > 0) PupilsTable()->selectRow(0);
    pages_->setCurrentWidget(class_);
    return true;
}

// Wrong answers are not kept in the summary: each call reads the pupil's files again, and the
// reader's callback skips answers of any other pupil. A pupil without files in pupilFiles_ gets an
// empty list.
std::vector<TableRow> SummaryWindow::WrongRowsOf(const std::string& name) const
{
    // Read again from the pupil's own files only.
    std::vector<TableRow> rows;
    SummaryReader reader([&](const WrongAnswer& wrong) {
        if (wrong.Pupil != name) return;
        rows.push_back(PupilPage::WrongAnswerRow(wrong));
    });
    if (const auto files = pupilFiles_.find(name); files != pupilFiles_.end()) ReadRecordFiles(files->second, reader);
    // The files come in the order of their lessons and each file's lines in
    // order, so the newest answer is the last read.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void SummaryWindow::ShowPupil(const std::string& name)
{
    const auto pupil = summary_.find(name);
    // An unknown name does nothing, so the pupil shown before stays on the page and in
    // shownPupil_.
    if (pupil == summary_.end()) return;
    shownPupil_ = name;
    const bool hidden = class_->NamesHidden();
    // With names hidden, the page gets the pupil's number and no wrong answers, and the files are
    // not read at all.
    pupil_->Show(class_->ShownName(name), pupil->second, hidden ? std::vector<TableRow>{} : WrongRowsOf(name), hidden);
}

QString SummaryWindow::ProposedCsvPath() const
{
    // Not the record folder: it holds record files only.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QString::fromUtf8("まとめ.csv"));
}

bool SummaryWindow::SaveCsv(const QString& path) const
{
    const std::string csv = PupilsCsv(summary_);
    QFile file(path);
    // Truncate empties an existing file first, so a shorter CSV leaves none of the old file's
    // content behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool written = file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size());
    // False when the write was short or the flush fails; the flush is done even after a short
    // write.
    return file.flush() && written;
}

std::vector<PrintChoice> SummaryWindow::PrintChoices() const
{
    // The pupil choices are offered only on the pupil tab with a pupil shown; an empty pupil tab
    // falls back to the class choices.
    if (pages_->currentWidget() == pupil_ && !shownPupil_.empty())
        return {PrintChoice::Pupil, PrintChoice::PupilForParents};
    return {PrintChoice::ClassPage, PrintChoice::ClassAndPupils, PrintChoice::ParentsPages};
}

void SummaryWindow::Print(QPrinter& printer, PrintChoice choice) const
{
    PrintedSummary printed;
    printed.Summary = &summary_;
    // Names are taken from the table rows in their present order, so the printout follows whatever
    // sorting the teacher chose on screen.
    for (int r = 0; r < PupilsTable()->rowCount(); ++r) printed.Order.push_back(class_->NameAt(r));
    printed.Pupil = shownPupil_;
    // HiddenName is left empty while names show; PrintSummary uses it only when it is set.
    if (class_->NamesHidden()) printed.HiddenName = [this](const std::string& name) { return class_->ShownName(name); };
    printed.Today = shownToday_;
    printed.WrongRowsOf = [this](const std::string& name) { return WrongRowsOf(name); };
    // A pupil printout needs the shown pupil to be in the summary; otherwise nothing is printed.
    if ((choice == PrintChoice::Pupil || choice == PrintChoice::PupilForParents) && !summary_.contains(shownPupil_)) return;
    PrintSummary(printer, printed, choice);
}

void SummaryWindow::Print(QPrinter& printer) const
{
    Print(printer, PrintChoices().front());
}

bool SummaryWindow::SaveWorkbook(const QString& path) const
{
    // Builds the workbook from the folders kept by Load, not from summary_, so the workbook
    // reflects the files as they are when saving.
    return WriteWorkbook(PathFromUtf8(path.toStdString()), SummarySheets(folders_));
}

void SummaryWindow::SaveWorkbookClicked()
{
    const QString path = chooseWorkbookFile();
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = SaveWorkbook(path);
    QApplication::restoreOverrideCursor();
    if (!saved) QMessageBox::warning(this, windowTitle(), QString::fromUtf8("保存できませんでした。"));
}

void SummaryWindow::SaveClicked()
{
    const QString path = chooseCsvFile();
    if (path.isEmpty()) return;
    if (!SaveCsv(path)) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8("保存できませんでした。"));
    }
}

void SummaryWindow::PrintClicked()
{
    const std::optional<PrintChoice> choice = choosePrint(PrintChoices());
    if (!choice) return;
    QPrinter printer;
    if (choosePrinter(printer)) Print(printer, *choice);
}

void SummaryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is placed only on its first showing; after that it keeps whatever size and place
    // the teacher gave it.
    if (!placed_) {
        PlaceOnScreen();
        placed_ = true;
    }
    // The pages were filled afresh while the window was hidden: sized again
    // now it shows, so a second opening looks as the first.
    class_->SetTextPixels(textPixels_);
    pupil_->SetTextPixels(textPixels_);
}

void SummaryWindow::PlaceOnScreen()
{
    // On the main window's screen, where the teacher pressed the button.
    const QWidget* main = this;
    while (main->parentWidget() != nullptr) main = main->parentWidget();
    setScreen(main->screen());
    // The whole free area with the frame around it: the text first, so
    // that the controls' least sizes allow a screen smaller than the design.
    const ScreenRoom room = RoomFor(*this, *main->screen());
    // The text is scaled before resizing, because the buttons' minimum sizes come from the text
    // size; at design size they could stop the window from shrinking to a smaller screen.
    ScaleTextTo(room.inside);
    resize(room.inside);
    move(room.area.topLeft());
}

void SummaryWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ScaleTextTo(size());
}

void SummaryWindow::ScaleTextTo(const QSize& size)
{
    // The smaller of the two ratios is used, so the text fits both ways. Example: 1920 x 1080
    // gives 1.5, so 30-pixel text with 36-pixel buttons at least 210 x 60; 400 x 300 gives 0.3125,
    // so 6.25 rounds to 6 and is raised to the floor of 10.
    const double factor = std::min(size.width() / double(DesignSize.width()), size.height() / double(DesignSize.height()));
    const int pixels = std::max(10, static_cast<int>(std::lround(DesignTextPixels * factor)));
    // Resizes that keep the same rounded size change nothing. textPixels_ starts at 0, so the
    // first call always applies.
    if (pixels == textPixels_) return;
    textPixels_ = pixels;
    QFont text = font();
    text.setPixelSize(pixels);
    setFont(text);
    QFont buttonText = text;
    buttonText.setPixelSize(pixels * 6 / 5);
    for (QPushButton* button : {save_, saveWorkbook_, print_, close_}) {
        button->setFont(buttonText);
        button->setMinimumSize(pixels * 7, pixels * 2);
    }
    class_->SetTextPixels(pixels);
    pupil_->SetTextPixels(pixels);
}

}  // namespace mirute
