/*
 * Lists the ".rec" files of the record folder in a modal window and shows a chosen file's text,
 * decoded from code page 932 with its line ends rewritten. Show fills the list from
 * ListRecordFiles and stores each name's raw bytes as item data. A click passes those bytes to
 * ShowFile, which reads the file under state_.RecordDrive, keeps the CR LF text in state_.WorkText
 * and displays it with LF ends. Open runs Show and then WaitUntilHidden, whose nested event loop
 * is quit by hideEvent or the destructor.
 */
#include "records/viewer/Form2.h"

#include <QEventLoop>
#include <QHideEvent>
#include <QPointer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "records/Cp932.h"
#include "ui/Fonts.h"

namespace mirute {
namespace {

// Going through u8string makes the path read the bytes as UTF-8 rather than in the narrow native
// encoding.
std::filesystem::path FromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// For example "A.REC" gives the tail ".REC", which passes the lowered letter test, and ".rec"
// alone also passes. Names shorter than four characters always fail.
bool HasRecExtension(std::string_view name)
{
    if (name.size() < 4) return false;
    const std::string_view tail = name.substr(name.size() - 4);
    // Lowers ASCII letters only and does not depend on the locale.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return tail[0] == '.' && lower(tail[1]) == 'r' && lower(tail[2]) == 'e' && lower(tail[3]) == 'c';
}

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path)
{
    // The deleter closes the file on every return path. A null result from fopen gives nullopt
    // before any read.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    // A directory opens but fails to read.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<std::string>> ListRecordFiles(const std::string& folder)
{
    // An empty prefix lists the current directory.
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : FromUtf8(folder);
    std::error_code ec;
    // The error_code overloads report failure through ec instead of throwing, and any failure
    // gives nullopt.
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;

    std::vector<std::string> names;
    // A failed increment sets ec. It is caught at the top of the next pass, or after the loop if
    // the iterator reached its end.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return std::nullopt;
        std::error_code typeError;
        // An entry whose type cannot be read counts as not regular and is skipped rather than
        // failing the listing.
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (HasRecExtension(name)) names.push_back(std::move(name));
    }
    if (ec) return std::nullopt;

    // Names equal without regard to case fall back to byte order, so "A.rec" comes before "a.rec"
    // because 'A' (0x41) is less than 'a' (0x61).
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const QString qa = QString::fromUtf8(a), qb = QString::fromUtf8(b);
        const int byCase = qa.compare(qb, Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a < b;
    });
    return names;
}

std::optional<std::string> RecordFileText(std::string_view cp932Bytes)
{
    const std::optional<std::string> utf8 = Cp932ToUtf8(cp932Bytes);
    if (!utf8) return std::nullopt;

    // Every line, the last one too, gets CR LF; a final line end does not
    // start another line. A lone LF also ends a line, so a file edited on
    // this system still shows its lines.
    std::string text;
    // The extra two bytes leave room for the CR LF that a final line without an end receives.
    text.reserve(utf8->size() + 2);
    const std::string& in = *utf8;
    size_t start = 0;
    while (start < in.size()) {
        const size_t end = in.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            text.append(in, start, std::string::npos);
            text += "\r\n";
            break;
        }
        text.append(in, start, end - start);
        text += "\r\n";
        // A CR LF pair steps over two bytes and a lone CR or LF over one. For example
        // "a\r\nb\rc\n" becomes "a\r\nb\r\nc\r\n", and the trailing LF ends the loop without
        // adding an empty line. Empty input gives empty text.
        start = end + ((in[end] == '\r' && end + 1 < in.size() && in[end + 1] == '\n') ? 2 : 1);
    }
    return text;
}

// Qt::Window makes the viewer a top-level window that mainWindow still owns, and ApplicationModal
// blocks input to the program's other windows while it shows.
Form2::Form2(ProgramState& state, QWidget* mainWindow) : QWidget(mainWindow, Qt::Window), state_(state)
{
    setWindowTitle(QString::fromUtf8("記録を見る"));
    setWindowModality(Qt::ApplicationModal);

    file1_ = new QListWidget(this);
    file1_->setObjectName("File1");
    file1_->setGeometry(752, 76, 245, 374);
    file1_->setSelectionMode(QAbstractItemView::SingleSelection);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(4, 4, 709, 725);
    text1_->setFont(MakeFont(FontFace::Gothic, 14.25));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The placeholder stays only until Show clears the box.
    text1_->setPlainText("Text1");

    command1_ = new QPushButton(QString::fromUtf8("もどる"), this);
    command1_->setObjectName("Command1");
    command1_->setGeometry(752, 4, 245, 65);
    command1_->setFont(MakeFont(FontFace::Gothic, 24));

    setTabOrder(file1_, text1_);
    setTabOrder(text1_, command1_);

    // The item's stored bytes are used, not its displayed text, so the name reaches ShowFile as
    // listed on disk.
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item != nullptr) ShowFile(item->data(Qt::UserRole).toByteArray().toStdString());
    });
    // A call to hide() is not spontaneous, so hideEvent ends the wait in Open.
    connect(command1_, &QPushButton::clicked, this, [this] { hide(); });

    // Qt treats this as the inner size. PlaceOnScreen corrects it at the first showing, once the
    // frame is known.
    resize(1024, 740);
    move(0, 0);
}

Form2::~Form2()
{
    // Destroyed while open: let Open return.
    if (waiting_ != nullptr) waiting_->quit();
}

bool Form2::Open()
{
    // On false, the list, the text and the window's visibility are all left unchanged.
    if (!Show()) return false;
    WaitUntilHidden();
    return true;
}

bool Form2::Show()
{
    const auto names = ListRecordFiles(state_.RecordDrive);
    if (!names) return false;

    file1_->clear();
    for (const std::string& name : *names) {
        auto* item = new QListWidgetItem(QString::fromUtf8(name), file1_);
        // The bytes as on disk, so a name that is not valid UTF-8 still opens.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
    text1_->clear();

    show();
    // The frame correction runs only at the first showing. Later showings keep the current
    // geometry.
    if (!placed_) {
        PlaceOnScreen();
        placed_ = true;
    }
    activateWindow();
    file1_->setFocus();
    return true;
}

void Form2::WaitUntilHidden()
{
    // If the viewer is already hidden, no loop starts that nothing would quit.
    if (!isVisible()) return;
    QEventLoop loop;
    waiting_ = &loop;
    // The QPointer turns null if the destructor runs during exec, and then waiting_ must not be
    // written.
    const QPointer<Form2> self(this);
    loop.exec();
    if (self) waiting_ = nullptr;
}

void Form2::ShowFile(const std::string& name)
{
    if (name.empty()) return;
    // Clearing first means that any failure below leaves WorkText empty.
    state_.WorkText.clear();
    // An unreadable, undecodable or empty file shows an empty text box.
    if (const auto bytes = ReadFileBytes(state_.RecordDrive + name)) {
        if (auto text = RecordFileText(*bytes)) state_.WorkText = std::move(*text);
    }
    QString shown = QString::fromUtf8(state_.WorkText);
    // The widget gets LF line ends, while WorkText keeps the CR LF form.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text1_->setPlainText(shown);
}

void Form2::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising sends a spontaneous hide; only a real hide ends the wait.
    if (!event->spontaneous() && waiting_ != nullptr) waiting_->quit();
}

void Form2::PlaceOnScreen()
{
    // The outer size includes the frame, which is known only once shown.
    const QRect frame = frameGeometry(), inner = geometry();
    // For example, an outer frame of 1032x771 around an inner 1024x740 gives differences of 8 and
    // 31, so the resize is 1016x709 and the outer size becomes 1024x740.
    resize(1024 - (frame.width() - inner.width()), 740 - (frame.height() - inner.height()));
    move(0, 0);
}

}  // namespace mirute
