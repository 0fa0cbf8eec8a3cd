#include "ui/viewer/RecordViewer.h"

#include <QResizeEvent>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "records/RecordText.h"
#include "records/TextFile.h"
#include "records/Utf8Path.h"
#include "ui/drill/ControlNames.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ScreenFit.h"

namespace mirute {
namespace {

// The design: places in pixels of a 1024 x 740 window, font sizes in points.
constexpr QSize DesignSize(1024, 740);
constexpr QRect FileListPlace(752, 76, 245, 374), RecordTextPlace(4, 4, 709, 725);
constexpr QRect BackButtonPlace(752, 4, 245, 65);
constexpr double ListPoints = 9, TextPoints = 14.25, ButtonPoints = 24;

void ShowScaled(QWidget* widget, const QRect& place, FontFace face, double points, double factor)
{
    widget->setGeometry(ScaledRect(place, factor));
    QFont font = MakeFont(face, points);
    font.setPixelSize(ScaledPixels(font.pixelSize(), factor));
    widget->setFont(font);
}

bool HasRecExtension(std::string_view name)
{
    if (name.size() < 4) return false;
    const std::string_view tail = name.substr(name.size() - 4);
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return tail[0] == '.' && lower(tail[1]) == 'r' && lower(tail[2]) == 'e' && lower(tail[3]) == 'c';
}

}  // namespace

std::optional<std::vector<std::string>> ListRecordFiles(const std::string& folder)
{
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : PathFromUtf8(folder);
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;

    std::vector<std::string> names;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return std::nullopt;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (HasRecExtension(name)) names.push_back(std::move(name));
    }
    if (ec) return std::nullopt;

    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const QString qa = QString::fromUtf8(a), qb = QString::fromUtf8(b);
        const int byCase = qa.compare(qb, Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a < b;
    });
    return names;
}

RecordViewer::RecordViewer(ProgramState& state, QWidget* mainWindow) : QDialog(mainWindow), state_(state)
{
    setWindowTitle(QString::fromUtf8("記録を見る"));
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    fileList_ = new QListWidget(this);
    fileList_->setObjectName(layout::ViewerFileList);
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);

    recordText_ = new QPlainTextEdit(this);
    recordText_->setObjectName(layout::ViewerText);
    recordText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    recordText_->setPlainText(layout::ViewerText);

    backButton_ = new QPushButton(QString::fromUtf8("もどる"), this);
    backButton_->setObjectName(layout::ViewerBackButton);
    backButton_->setAutoDefault(false);

    setTabOrder(fileList_, recordText_);
    setTabOrder(recordText_, backButton_);

    // A file shows as soon as it is chosen, by a click or from the keyboard
    // (the arrow keys, Home, End, the page keys, the space bar); Enter shows
    // the file the list's frame is on. A click beside the names, which
    // chooses none, leaves the shown file as it is.
    auto show = [this](QListWidgetItem* item) {
        if (item != nullptr) ShowFile(item->data(Qt::UserRole).toByteArray().toStdString());
    };
    connect(fileList_, &QListWidget::itemClicked, this, show);
    connect(fileList_, &QListWidget::itemSelectionChanged, this, [this, show] {
        const QList<QListWidgetItem*> chosen = fileList_->selectedItems();
        if (!chosen.isEmpty()) show(chosen.front());
    });
    connect(fileList_, &QListWidget::itemActivated, this, [this, show](QListWidgetItem* item) {
        if (item != nullptr && !item->isSelected()) item->setSelected(true);   // shows it
        else show(item);
    });
    connect(backButton_, &QPushButton::clicked, this, &QDialog::reject);

    ShowAtScale(1);
    resize(DesignSize);
    move(0, 0);
}

bool RecordViewer::Open()
{
    if (!Show()) return false;
    exec();
    return true;
}

bool RecordViewer::Show()
{
    const auto names = ListRecordFiles(state_.RecordDrive);
    if (!names) return false;

    fileList_->clear();
    for (const std::string& name : *names) {
        auto* item = new QListWidgetItem(QString::fromUtf8(name), fileList_);
        // The bytes as on disk, so a name that is not valid UTF-8 still opens.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
    // No file is the list's current one: the first arrow key chooses the
    // first file, and no file shows before one is chosen.
    fileList_->setCurrentRow(-1);
    recordText_->clear();
    fileText_.clear();

    show();
    if (!placed_) {
        PlaceOnScreen();
        placed_ = true;
    }
    activateWindow();
    fileList_->setFocus();
    return true;
}

void RecordViewer::ShowFile(const std::string& name)
{
    if (name.empty()) return;
    fileText_.clear();
    // An unreadable or empty file shows an empty text box.
    if (const auto bytes = ReadFileBytes(state_.RecordDrive + name)) fileText_ = RecordFileText(*bytes);
    QString shown = QString::fromUtf8(fileText_);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    recordText_->setPlainText(shown);
}

void RecordViewer::PlaceOnScreen()
{
    // The largest size the screen's free area holds with the frame, which
    // is known only once shown; on the main window's screen, where the
    // teacher pressed the button.
    const QScreen* on = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    FitDesignToScreen(*this, *on, DesignSize);
}

void RecordViewer::ShowAtScale(double factor)
{
    ShowScaled(fileList_, FileListPlace, FontFace::Default, ListPoints, factor);
    ShowScaled(recordText_, RecordTextPlace, FontFace::Gothic, TextPoints, factor);
    ShowScaled(backButton_, BackButtonPlace, FontFace::Gothic, ButtonPoints, factor);
}

void RecordViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShowAtScale(FitFactor(size(), DesignSize));
}

}  // namespace mirute
