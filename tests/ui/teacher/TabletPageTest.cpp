// タブレット in the teacher's window: it serves only while the teacher has
// it on, shows where to open it as text and as a QR code, and counts the
// pages connected. Kept to the loopback.
#include <QLabel>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/TeacherStart.h"
#include "tests/support/TeacherChoice.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordTestSupport.h"
#include "ui/teacher/TabletPage.h"

namespace mirute::test {
namespace {

// A QR code's three finder patterns: 7 × 7 dark rings round a dark 3 × 3
// at the top-left, top-right and bottom-left corners.
bool HasFinderPatterns(const QrCodeView& code)
{
    const int n = code.Modules();
    auto finder = [&](int left, int top) {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
                const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                if (code.IsDark(left + x, top + y) != (ring || core)) return false;
            }
        }
        return true;
    };
    return n >= 21 && finder(0, 0) && finder(n - 7, 0) && finder(0, n - 7);
}

TEST(TabletPage, ServesOnlyWhileOnAndShowsTheAddressItsCodeAndThePages)
{
    TempDir dir;
    FakeMessageBoxes messages;
    std::filesystem::create_directories(dir.path() / "records");
    const ConfigFolders config{TempDir::Utf8(dir.path() / "config"), "", ""};
    ChooseNoPasscode(config);
    const auto window = StartTeacher(TempDir::Utf8(dir.path() / "program"), dir.Prefix() + "records/", config, messages);
    ASSERT_NE(window, nullptr);
    TabletPage* tablets = window->Tablets();
    ASSERT_NE(tablets, nullptr);
    EXPECT_EQ(window->Pages()->tabText(window->Pages()->indexOf(tablets)).toStdString(), "タブレット");
    EXPECT_EQ(tablets->Served(), nullptr);   // nothing is served until the teacher starts it
    EXPECT_FALSE(tablets->Code()->isVisibleTo(tablets));

    QTcpServer probe;   // a port free on the loopback
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 free = probe.serverPort();
    probe.close();
    tablets->ListenOn("127.0.0.1", free);
    QTest::mouseClick(tablets->StartButton(), Qt::LeftButton);
    ASSERT_NE(tablets->Served(), nullptr);
    ASSERT_TRUE(tablets->Served()->IsServing());
    const quint16 port = static_cast<quint16>(tablets->Served()->Port());
    EXPECT_EQ(port, free);
    const QString address = QString("http://127.0.0.1:%1/").arg(port);
    EXPECT_EQ(tablets->AddressText()->text(), address);
    EXPECT_EQ(tablets->Code()->Text(), address);
    EXPECT_TRUE(HasFinderPatterns(*tablets->Code()));
    EXPECT_FALSE(tablets->StartButton()->isEnabled());
    EXPECT_EQ(tablets->PagesText()->text().toStdString(), "つながっている人：0人");

    QWebSocket page(QString("http://127.0.0.1:%1").arg(port));
    page.open(QUrl(QString("ws://127.0.0.1:%1/ws").arg(port)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tablets->PagesText()->text().endsWith(QString::fromUtf8("1人")); }, 5000));

    if (const char* shots = std::getenv("MIRUTE_TABLET_SHOT")) {
        window->Pages()->setCurrentWidget(tablets);
        window->resize(1024, 700);
        window->show();
        QTest::qWait(200);
        window->grab().save(QString::fromUtf8(shots));
    }

    QTest::mouseClick(tablets->StopButton(), Qt::LeftButton);
    EXPECT_FALSE(tablets->Served()->IsServing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(tablets->AddressText()->text().isEmpty());
    EXPECT_FALSE(tablets->Code()->isVisibleTo(tablets));
    EXPECT_TRUE(tablets->StartButton()->isEnabled());
}

}  // namespace
}  // namespace mirute::test
