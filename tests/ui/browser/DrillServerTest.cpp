// The drill served to pages, driven by WebSocket clients on the loopback as
// a pupil's page drives it: what the pages see, what the record files get,
// and what a hostile page gets.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "tests/support/DrillFixture.h"
#include "ui/browser/DrillServer.h"

namespace mirute::test {
namespace {

constexpr int WaitMs = 5000;

// One pupil's page, as the server sees it.
class PageClient {
public:
    PageClient(quint16 port, const QString& origin) : socket_(origin), port_(port)
    {
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
            frames_.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
        });
    }
    explicit PageClient(quint16 port) : PageClient(port, QString("http://127.0.0.1:%1").arg(port)) {}

    bool Open()
    {
        socket_.open(QUrl(QString("ws://127.0.0.1:%1/ws").arg(port_)));
        return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::ConnectedState; }, WaitMs);
    }
    bool IsOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    bool WaitClosed() { return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::UnconnectedState; }, WaitMs); }
    void Close() { socket_.close(); WaitClosed(); }
    void SendText(const QString& text) { socket_.sendTextMessage(text); }

    QJsonObject Next()
    {
        if (!QTest::qWaitFor([&] { return !frames_.empty(); }, WaitMs)) return {};
        QJsonObject frame = frames_.front();
        frames_.pop_front();
        return frame;
    }

    // Hello, with the token of an earlier seat or none; the welcome's view.
    QJsonObject Hello(const QString& token = "")
    {
        SendText(Json({{"t", "hello"}, {"token", token}}));
        const QJsonObject welcome = Next();
        token_ = welcome.value("token").toString();
        return welcome;
    }

    // One press: every frame up to the view that acknowledges it.
    std::vector<QJsonObject> Press(QJsonObject press)
    {
        press.insert("seq", ++seq_);
        SendText(Json(press));
        std::vector<QJsonObject> frames;
        for (QJsonObject frame = Next(); !frame.isEmpty(); frame = Next()) {
            frames.push_back(frame);
            if (frame.value("t") == "view" && frame.value("ack").toInteger() == seq_) break;
        }
        return frames;
    }
    QJsonObject View(QJsonObject press) { return Press(std::move(press)).back().value("view").toObject(); }

    void Type(const std::string& text)
    {
        for (char c : text) Press({{"t", "key"}, {"key", QString(QChar::fromLatin1(c))}});
    }
    std::vector<QJsonObject> Answer(const std::string& quotient, const std::string& remainder)
    {
        Type(quotient);
        if (!remainder.empty()) {
            Press({{"t", "box"}, {"box", "remainder"}});
            Type(remainder);
        }
        return Press({{"t", "check"}});
    }

    static QString Json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }
    QString Token() const { return token_; }
    long long& Seq() { return seq_; }
    size_t Waiting() const { return frames_.size(); }

private:
    QWebSocket socket_;
    quint16 port_;
    std::deque<QJsonObject> frames_;
    QString token_;
    long long seq_ = 0;
};

std::vector<std::string> Kinds(const std::vector<QJsonObject>& frames)
{
    std::vector<std::string> kinds;
    for (const QJsonObject& f : frames) kinds.push_back(f.value("t").toString().toStdString());
    return kinds;
}

// The fixture's files as the server reaches them, from several threads:
// one call at a time, and a file whose path holds a given part can be made
// to wait at its flush, as a slow disk makes it wait.
class SharedFiles : public FileSeam {
public:
    explicit SharedFiles(FileSeam& files) : files_(files) {}

    void Hold(const std::string& part)
    {
        const std::lock_guard lock(mutex_);
        held_ = part;
    }
    void Release()
    {
        const std::lock_guard lock(mutex_);
        held_.clear();
        changed_.notify_all();
    }
    int FlushesHeld()
    {
        const std::lock_guard lock(mutex_);
        return flushesHeld_;
    }

    int Open(const std::string& path, Mode mode) override
    {
        const std::lock_guard lock(mutex_);
        const int handle = files_.Open(path, mode);
        paths_[handle] = path;
        return handle;
    }
    long long Size(int handle) override { return OneAtATime([&] { return files_.Size(handle); }); }
    long long Write(int handle, const char* bytes, size_t count) override
    {
        return OneAtATime([&] { return files_.Write(handle, bytes, count); });
    }
    bool Flush(int handle) override
    {
        std::unique_lock lock(mutex_);
        if (!held_.empty() && paths_[handle].find(held_) != std::string::npos) {
            ++flushesHeld_;
            changed_.wait_for(lock, std::chrono::seconds(10), [&] { return held_.empty(); });
            --flushesHeld_;
        }
        return files_.Flush(handle);
    }
    long long Position(int handle) override { return OneAtATime([&] { return files_.Position(handle); }); }
    bool CutBack(int handle, long long length) override { return OneAtATime([&] { return files_.CutBack(handle, length); }); }
    Cut CutBackIfEndsAt(int handle, long long end, long long length) override
    {
        return OneAtATime([&] { return files_.CutBackIfEndsAt(handle, end, length); });
    }
    bool Close(int handle) override { return OneAtATime([&] { return files_.Close(handle); }); }

private:
    template <typename Call>
    auto OneAtATime(Call call) -> decltype(call())
    {
        const std::lock_guard lock(mutex_);
        return call();
    }
    FileSeam& files_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string held_;
    int flushesHeld_ = 0;
    std::map<int, std::string> paths_;
};

// The server over the fixture's drill state, with its own seats, on a
// free port of the loopback.
class DrillServerTest : public DrillTest {
protected:
    DrillServerTest() : DrillTest(4) {}

    void SetUp() override
    {
        DrillTest::SetUp();
        server = std::make_unique<DrillServer>(state, clock, random, &shared, limits);
        ASSERT_TRUE(server->Start(0, QHostAddress::LocalHost));
    }

    std::unique_ptr<PageClient> NewPage()
    {
        auto page = std::make_unique<PageClient>(server->Port());
        EXPECT_TRUE(page->Open());
        return page;
    }

    // The right answer of the question a served seat is on.
    std::pair<std::string, std::string> Right(int seat)
    {
        return {RightQuotient(seat), RightRemainder(seat)};
    }

    DrillServer::Limits limits{4, 6, 20, 40, 100};
    SharedFiles shared{files};
    std::unique_ptr<DrillServer> server;
};

TEST_F(DrillServerTest, APageSignsInAnswersAndFinishesASet)
{
    auto page = NewPage();
    const QJsonObject welcome = page->Hello();
    EXPECT_EQ(welcome.value("t"), "welcome");
    EXPECT_EQ(page->Token().size(), 32);
    EXPECT_EQ(welcome.value("view").toObject().value("panel"), "signin");

    EXPECT_EQ(page->View({{"t", "signin"}, {"name", "さくら"}, {"count", 5}}).value("panel"), "menu");
    QJsonObject view = page->View({{"t", "level"}, {"level", 1}});
    EXPECT_EQ(view.value("panel"), "board");
    EXPECT_TRUE(view.value("showKeypad").toBool());
    EXPECT_FALSE(view.value("expression").toString().isEmpty());
    EXPECT_EQ(view.value("rightAnswer"), QJsonValue::Null);

    // A wrong answer: its mark, then the boxes emptied.
    std::vector<QJsonObject> frames = page->Answer("9999", "");
    ASSERT_EQ(Kinds(frames), (std::vector<std::string>{"mark", "view"}));
    EXPECT_EQ(frames[0].value("mark"), "×");
    EXPECT_EQ(frames[1].value("view").toObject().value("quotient"), "");

    // Right answers to the end of the set: the result picture.
    for (int q = 1; q <= 5; ++q) {
        const auto [quotient, remainder] = Right(1);
        frames = page->Answer(quotient, remainder);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front().value("mark"), "○") << q;
    }
    view = frames.back().value("view").toObject();
    EXPECT_EQ(view.value("panel"), "result");
    EXPECT_TRUE(view.value("score").toString().contains(QString::fromUtf8("×")));
    EXPECT_TRUE(view.value("showReview").toBool());   // the first question was missed once
    EXPECT_EQ(page->View({{"t", "menu"}}).value("panel"), "menu");
}

// The same presses at a desktop seat and on a page write the same bytes.
TEST_F(DrillServerTest, APagesRecordIsTheDesktopSeatsRecord)
{
    auto page = NewPage();
    page->Hello();
    page->Press({{"t", "signin"}, {"name", "ひろし"}, {"count", 5}});
    page->Press({{"t", "level"}, {"level", 5}});
    page->Answer("1", "2");
    page->Press({{"t", "erase"}});
    const auto [quotient, remainder] = Right(1);
    page->Answer(quotient, remainder);
    page->Press({{"t", "menu"}});
    const std::string path = Seat(1).RecordPath;
    const std::string served = ReadFileBytes(path).value_or("");
    ASSERT_FALSE(served.empty());

    // A desktop drill with the same draws and the same clock.
    std::filesystem::remove(std::filesystem::u8path(path));
    FakeRandom sameDraws{7};
    ProgramState desk(3);
    desk.RecordDrive = Records();
    Drill desktop{desk, screen, board, Services{clock, sameDraws, messages, beeper, pause, &files}};
    screen.At(1).name = "ひろし";
    screen.At(1).questionCount = 5;
    mirute::SignIn(desktop, 1);
    for (const LevelButton& b : LevelButtons)
        if (b.level == 5) mirute::StartLevel(desktop, 1, b.level, b.startLiteral);
    auto type = [&](const std::string& text) {
        for (char c : text) c == '.' ? PressPoint(desktop, 1) : PressDigit(desktop, 1, c - '0');
    };
    type("1");
    SelectRemainderBox(desktop, 1);
    type("2");
    CheckAnswer(desktop, 1);
    EraseAnswer(desktop, 1);
    type(quotient);
    if (!remainder.empty()) {
        SelectRemainderBox(desktop, 1);
        type(remainder);
    }
    CheckAnswer(desktop, 1);
    RowMenu(desktop, 1);
    ASSERT_EQ(desk.Seat(1).RecordPath, path);
    EXPECT_EQ(ReadFileBytes(path).value_or(""), served);
}

TEST_F(DrillServerTest, TwoPagesOfOneNameAreTwoSeatsAndEachKeepsItsOwnBoard)
{
    auto first = NewPage(), second = NewPage();
    first->Hello();
    second->Hello();
    EXPECT_NE(first->Token(), second->Token());
    first->Press({{"t", "signin"}, {"name", "ゆい"}, {"count", 5}});
    second->Press({{"t", "signin"}, {"name", "ゆい"}, {"count", 10}});
    first->Press({{"t", "level"}, {"level", 1}});
    EXPECT_EQ(second->View({{"t", "level"}, {"level", 6}}).value("panel"), "board");
    first->Type("12");
    EXPECT_EQ(second->View({{"t", "key"}, {"key", "3"}}).value("quotient"), "3");
    EXPECT_EQ(first->View({{"t", "key"}, {"key", "4"}}).value("quotient"), "124");
    // Both seats write to the pupil's one file, as two desktop seats do.
    ASSERT_EQ(Seat(1).RecordPath, Seat(2).RecordPath);
    const auto lines = Lines(Seat(1).RecordPath);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("スタート") != std::string::npos; }), 2);
}

// Wi-Fi drops: the page comes back with its token and sends again what was
// not acknowledged; a press counts once, and the seat is where it was.
TEST_F(DrillServerTest, AReconnectedPageResumesItsSeatAndAPressSentTwiceCountsOnce)
{
    auto page = NewPage();
    page->Hello();
    page->Press({{"t", "signin"}, {"name", "けん"}, {"count", 5}});
    page->Press({{"t", "level"}, {"level", 2}});
    page->Type("7");
    const QString token = page->Token();
    const long long seq = page->Seq();
    page->Close();

    auto again = NewPage();
    const QJsonObject welcome = again->Hello(token);
    EXPECT_EQ(welcome.value("token").toString(), token);
    EXPECT_EQ(welcome.value("ack").toInteger(), seq);
    EXPECT_EQ(welcome.value("view").toObject().value("panel"), "board");
    EXPECT_EQ(welcome.value("view").toObject().value("quotient"), "7");
    // The last key again, with its old number: nothing more is typed.
    again->Seq() = seq - 1;
    EXPECT_EQ(again->View({{"t", "key"}, {"key", "7"}}).value("quotient"), "7");
    EXPECT_EQ(again->View({{"t", "key"}, {"key", "8"}}).value("quotient"), "78");
}

// A check waits for its record line to reach the disk, as at the desktop;
// the other pages do not wait with it, and the seat's next presses wait
// their turn and come in the order sent.
TEST_F(DrillServerTest, ASeatWaitingForItsDiskHoldsUpNoOtherSeat)
{
    auto slow = NewPage(), other = NewPage();
    slow->Hello();
    other->Hello();
    slow->Press({{"t", "signin"}, {"name", "たろう"}, {"count", 5}});
    other->Press({{"t", "signin"}, {"name", "はなこ"}, {"count", 5}});
    slow->Press({{"t", "level"}, {"level", 1}});
    other->Press({{"t", "level"}, {"level", 1}});
    const auto [quotient, remainder] = Right(1);
    ASSERT_TRUE(remainder.empty());
    slow->Type(quotient);

    shared.Hold("たろう");
    const long long check = ++slow->Seq();
    slow->SendText(PageClient::Json({{"t", "check"}, {"seq", check}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shared.FlushesHeld() == 1; }, WaitMs));
    const long long key = ++slow->Seq();
    slow->SendText(PageClient::Json({{"t", "key"}, {"key", "5"}, {"seq", key}}));

    const auto [q2, r2] = Right(2);
    const std::vector<QJsonObject> frames = other->Answer(q2, r2);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().value("mark"), "○");
    EXPECT_EQ(slow->Waiting(), 0u);   // nothing yet for the page whose line is on its way

    shared.Release();
    EXPECT_EQ(slow->Next().value("mark"), "○");
    const QJsonObject checked = slow->Next();
    EXPECT_EQ(checked.value("ack").toInteger(), check);
    const QJsonObject typed = slow->Next();
    EXPECT_EQ(typed.value("ack").toInteger(), key);
    EXPECT_EQ(typed.value("view").toObject().value("quotient"), "5");
    const auto lines = Lines(Seat(1).RecordPath);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("○"), std::string::npos) << lines.back();
}

TEST_F(DrillServerTest, TheServerStoppedAndStartedUnderAPageGoesOn)
{
    auto page = NewPage();
    page->Hello();
    page->Press({{"t", "signin"}, {"name", "あや"}, {"count", 5}});
    const quint16 port = server->Port();
    server->Stop();
    EXPECT_TRUE(page->WaitClosed());
    ASSERT_TRUE(server->Start(port, QHostAddress::LocalHost));
    auto again = NewPage();
    EXPECT_EQ(again->Hello(page->Token()).value("view").toObject().value("panel"), "menu");
}

// Hostile pages: each bad frame gets an error, nothing is written, and the
// other pages are served all the while.
TEST_F(DrillServerTest, BadFramesAreRefusedAndWriteNothing)
{
    auto good = NewPage(), bad = NewPage();
    good->Hello();
    bad->SendText(R"({"t":"check","seq":1})");   // a press before any hello
    EXPECT_EQ(bad->Next().value("t"), "error");
    bad->Hello();
    const std::vector<QString> frames = {
        "not json", R"({"t":"signin","seq":1,"name":"../../etc/x","count":5,"more":1})",
        R"({"t":"read","seq":1,"path":"RECDRV.DAT"})", R"({"t":"level","seq":1,"level":7})",
    };
    for (const QString& frame : frames) {
        bad->SendText(frame);
        EXPECT_EQ(bad->Next().value("t"), "error") << frame.toStdString();
    }
    // Names that would be paths, or control characters, or that Windows
    // cannot hold, or too long: the sign-in's own message, and no file.
    for (const QString& name : {QString("../x"), QString("a/b"), QString("c\\d"), QString(".."),
                                QString("e\u0001f"), QString("x:y"), QString("a?b"), QString("NUL"),
                                QString(200, QChar(u'あ'))}) {
        const auto reply = bad->Press({{"t", "signin"}, {"name", name}, {"count", 5}});
        ASSERT_EQ(Kinds(reply), (std::vector<std::string>{"message", "view"})) << name.toStdString();
        EXPECT_EQ(reply[0].value("text").toString().toStdString(), PupilNameMessage);
        EXPECT_EQ(reply[1].value("view").toObject().value("panel"), "signin");
    }
    // Presses of controls the page does not show count for nothing.
    EXPECT_EQ(bad->View({{"t", "check"}}).value("panel"), "signin");
    EXPECT_EQ(bad->View({{"t", "review"}}).value("panel"), "signin");
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(Records())));
    EXPECT_EQ(good->View({{"t", "signin"}, {"name", "まい"}, {"count", 5}}).value("panel"), "menu");
}

TEST_F(DrillServerTest, AFloodIsSlowedThenClosed)
{
    auto page = NewPage();
    page->Hello();
    for (int i = 0; i < 200 && page->IsOpen(); ++i) page->SendText(R"({"t":"hello","token":""})");
    EXPECT_TRUE(page->WaitClosed());
    int refused = 0;
    for (QJsonObject f = page->Next(); !f.isEmpty(); f = page->Next()) refused += f.value("t") == "error";
    EXPECT_GT(refused, 0);
    auto other = NewPage();
    const QJsonObject welcome = other->Hello();
    EXPECT_EQ(welcome.value("t"), "welcome") << PageClient::Json(welcome).toStdString();
}

TEST_F(DrillServerTest, ASocketFromAnotherOriginOrTooManyIsTurnedAway)
{
    PageClient foreign(server->Port(), "http://evil.example");
    foreign.Open();
    EXPECT_TRUE(foreign.WaitClosed());

    std::vector<std::unique_ptr<PageClient>> pages;
    for (int i = 0; i < limits.connections; ++i) pages.push_back(NewPage());
    PageClient oneTooMany(server->Port());
    oneTooMany.Open();
    EXPECT_EQ(oneTooMany.Next().value("t"), "error");
    EXPECT_TRUE(oneTooMany.WaitClosed());
    // Seats run out too: a fifth hello on four seats gets an error.
    for (int i = 0; i < limits.seats; ++i) EXPECT_EQ(pages[static_cast<size_t>(i)]->Hello().value("t"), "welcome");
    EXPECT_EQ(pages.back()->Hello().value("t"), "error");
}

// Over HTTP the server offers the page and its pictures and nothing else.
TEST_F(DrillServerTest, HttpOffersThePageAndNothingElse)
{
    QNetworkAccessManager net;
    auto get = [&](const QString& path) {
        std::unique_ptr<QNetworkReply> reply(net.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1%2").arg(server->Port()).arg(path)))));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, WaitMs)) << path.toStdString();
        return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    };
    for (const char* path : {"/", "/seat.js", "/seat.css", "/pictures/D.svg"}) {
        const auto [status, body] = get(path);
        EXPECT_EQ(status, 200) << path;
        EXPECT_FALSE(body.isEmpty()) << path;
    }
    for (const char* path : {"/RECDRV.DAT", "/records/", "/pictures/icon.svg", "/ws"}) {
        const auto [status, body] = get(path);
        EXPECT_EQ(status, 404) << path << " " << body.left(80).toStdString();
    }
}

}  // namespace
}  // namespace mirute::test
