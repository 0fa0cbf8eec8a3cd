/*
 * Runs the tablet page. Start makes the served drill through make_ on first use and starts it on
 * the listen address and port. It then shows the address, its QR code and the number of connected
 * pages, while Stop stops serving and clears them. Until the page is destroyed, the served drill's
 * page-count callback feeds ShowPages.
 */
#include "ui/teacher/TabletPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/widgets/Fonts.h"

namespace mirute {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The address a tablet opens: the one listened on, else the machine's first
// address on the school's network; with the port.
QString AddressOf(const LoadableServedDrill& served, const std::string& listened)
{
    std::string host = listened;
    if (host.empty()) {
        const auto addresses = served.SchoolAddresses();
        // With no address on the school's network, this returns empty text, and Start then reports
        // the machine as not connected.
        if (addresses.empty()) return {};
        host = addresses.front();
    }
    return QString("http://%1:%2/").arg(QString::fromStdString(host)).arg(served.Port());
}

}  // namespace

TabletPage::TabletPage(MakeServedDrill make, QWidget* parent) : QWidget(parent), make_(std::move(make))
{
    auto* heading = new QLabel(Utf8("児童のタブレットやパソコンのブラウザーで、ミルテを使えます。"), this);
    heading->setWordWrap(true);
    start_ = new QPushButton(Utf8("はじめる"), this);
    stop_ = new QPushButton(Utf8("とめる"), this);
    state_ = new QLabel(this);
    address_ = new QLabel(this);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = address_->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    address_->setFont(big);
    pages_ = new QLabel(this);
    pages_->setFont(big);
    code_ = new QrCodeView(this);
    code_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    start_->setObjectName("TabletStart");
    stop_->setObjectName("TabletStop");
    address_->setObjectName("TabletAddress");
    pages_->setObjectName("TabletPages");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addWidget(state_, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(heading);
    side->addLayout(buttons);
    side->addSpacing(16);
    side->addWidget(address_);
    side->addWidget(pages_);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 2);
    layout->addWidget(code_, 3);

    connect(start_, &QPushButton::clicked, this, [this] { Start(); });
    connect(stop_, &QPushButton::clicked, this, [this] { Stop(); });
    // Calling Stop here sets up the stopped buttons and texts. served_ is still null at this
    // point, so nothing is actually stopped.
    Stop();
}

TabletPage::~TabletPage()
{
    // The served drill stops as it goes; its count must not reach this
    // page on its way out.
    if (served_) served_->OnPagesChanged(nullptr);
}

void TabletPage::Start()
{
    std::string error;
    if (!served_) {
        // make_ runs only while served_ is empty. A failed make leaves it empty, so the next click
        // tries again.
        served_ = make_(error);
        if (!served_) {
            state_->setText(Utf8("タブレット用の部品が見つかりません：") + QString::fromStdString(error));
            return;
        }
        // This callback captures this, which is why the destructor clears it.
        served_->OnPagesChanged([this](int pages) { ShowPages(pages); });
    }
    // When the start fails, served_ is kept and the buttons are left as they were, so Start can be
    // tried again.
    if (!served_->Start(listenPort_, listenAddress_, error)) {
        state_->setText(QString::fromStdString(error));
        return;
    }
    const QString address = AddressOf(*served_, listenAddress_);
    start_->setEnabled(false);
    stop_->setEnabled(true);
    if (address.isEmpty()) {
        state_->setText(Utf8("学校のネットワークにつながっていません。"));
    } else {
        state_->setText(Utf8("タブレットで、このアドレスを開いてください。"));
        address_->setText(address);
        code_->SetCode(address, served_->QrCode(address.toStdString()));
        code_->show();
    }
    // The current count is shown at once instead of waiting for the callback.
    ShowPages(served_->ConnectedPages());
}

void TabletPage::Stop()
{
    if (served_) served_->Stop();
    start_->setEnabled(true);
    stop_->setEnabled(false);
    state_->setText(Utf8("いまは、とまっています。"));
    address_->clear();
    pages_->clear();
    code_->SetCode({}, {});
    code_->hide();
}

void TabletPage::ShowPages(int pages)
{
    // Counts that arrive while not serving are dropped, so a stopped page keeps its count label
    // empty.
    if (!served_ || !served_->IsServing()) return;
    pages_->setText(Utf8("つながっている人：%1人").arg(pages));
}

}  // namespace mirute
