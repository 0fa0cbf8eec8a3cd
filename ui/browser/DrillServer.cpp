#include "ui/browser/DrillServer.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QWebSocket>
#include <algorithm>

#include "answering/AnswerEntry.h"
#include "answering/CheckAnswer.h"
#include "answering/Review.h"
#include "records/RecordPaths.h"
#include "seats/Drill.h"
#include "seats/LevelButtons.h"
#include "seats/LevelLaunch.h"
#include "seats/RowMenu.h"
#include "seats/SignIn.h"

namespace mirute {
namespace {

// The page marks and beeps by itself; the engine's beep and pause are the
// desktop's, so a page's check never holds up the other pages.
class Silent : public Beeper, public Pause {
public:
    void Beep() override {}
    void AfterMark() override {}
};
Silent silent;

const char* const FullMessage = "いまは、これ以上つなげません。先生に知らせてください。";
const char* const FloodMessage = "送るのが速すぎます。少し待ってください。";
const char* const NoSeatMessage = "はじめからやり直してください。";

struct Served {
    const char* path;
    const char* resource;
    const char* type;
};

// Everything the server offers over HTTP.
constexpr Served Files[] = {
    {"/", ":/page/index.html", "text/html; charset=utf-8"},
    {"/seat.css", ":/page/seat.css", "text/css; charset=utf-8"},
    {"/seat.js", ":/page/seat.js", "text/javascript; charset=utf-8"},
    {"/pictures/A.svg", ":/page/pictures/A.svg", "image/svg+xml"},
    {"/pictures/B.svg", ":/page/pictures/B.svg", "image/svg+xml"},
    {"/pictures/C.svg", ":/page/pictures/C.svg", "image/svg+xml"},
    {"/pictures/D.svg", ":/page/pictures/D.svg", "image/svg+xml"},
    {"/pictures/E.svg", ":/page/pictures/E.svg", "image/svg+xml"},
};

// The files as a press reaches them: the drill's lock is let go while a
// file is opened, written, flushed or closed, so the other seats go on
// while this one waits for the disk. The press itself goes on only with
// the lock back.
class FilesWithoutLock : public FileSeam {
public:
    FilesWithoutLock(FileSeam& files, std::unique_lock<std::mutex>& engine) : files_(files), engine_(engine) {}
    int Open(const std::string& path, Mode mode) override { return Unlocked([&] { return files_.Open(path, mode); }); }
    long long Size(int handle) override { return Unlocked([&] { return files_.Size(handle); }); }
    long long Write(int handle, const char* bytes, size_t count) override
    {
        return Unlocked([&] { return files_.Write(handle, bytes, count); });
    }
    bool Flush(int handle) override { return Unlocked([&] { return files_.Flush(handle); }); }
    long long Position(int handle) override { return Unlocked([&] { return files_.Position(handle); }); }
    bool CutBack(int handle, long long length) override { return Unlocked([&] { return files_.CutBack(handle, length); }); }
    Cut CutBackIfEndsAt(int handle, long long end, long long length) override
    {
        return Unlocked([&] { return files_.CutBackIfEndsAt(handle, end, length); });
    }
    bool Close(int handle) override { return Unlocked([&] { return files_.Close(handle); }); }

private:
    template <typename Call>
    auto Unlocked(Call call) -> decltype(call())
    {
        engine_.unlock();
        auto result = call();
        engine_.lock();
        return result;
    }
    FileSeam& files_;
    std::unique_lock<std::mutex>& engine_;
};

// Takes the pages' connections with Nagle's delay off: a mark and the view
// after it are small writes each, and the second must not wait for the
// page to acknowledge the first.
class PromptListener : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

// Names that could name one record file (the same but for case, width or
// blanks) give one key: their seats take turns at the files.
QString NameKey(const std::string& name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString::fromStdString(name).normalized(QString::NormalizationForm_KC).toCaseFolded().remove(blanks);
}

// The presses that only change what a seat's boxes show.
bool TouchesNoFile(PageRequest request)
{
    return request == PageRequest::Key || request == PageRequest::Erase || request == PageRequest::Recall ||
           request == PageRequest::Box;
}

QString Text(const QJsonObject& message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

QByteArray Resource(const char* name)
{
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page's socket is the page's own: its Origin is the address the page
// was loaded from, which is the address the socket was opened to.
bool IsSameOrigin(const QWebSocket& socket)
{
    const QUrl origin(socket.origin());
    const QUrl request = socket.requestUrl();
    if (origin.scheme() != "http" && origin.scheme() != "https") return false;
    return request.path() == "/ws" && !origin.host().isEmpty() &&
           origin.host().compare(request.host(), Qt::CaseInsensitive) == 0 &&
           origin.port(origin.scheme() == "https" ? 443 : 80) == request.port(80);
}

}  // namespace

DrillServer::DrillServer(ProgramState& state, const Clock& clock, RandomSource& random, FileSeam* files, Limits limits,
                         QObject* parent)
    : QObject(parent), state_(state), seats_(state.SeatCount()), clock_(clock), random_(random), files_(files),
      limits_(limits), holders_(static_cast<size_t>(state.SeatCount()))
{
    // Presses wait on the disk, not on the processor: more of them may
    // wait at once than there are processors.
    pressers_.setMaxThreadCount(16);
}

DrillServer::~DrillServer()
{
    // Whoever counts the pages is told nothing while this goes; the
    // presses under way finish their record lines first.
    onPagesChanged = nullptr;
    Stop();
    pressers_.waitForDone();
}

bool DrillServer::Start(quint16 port, const QHostAddress& address, QString* error)
{
    Stop();
    http_ = std::make_unique<QHttpServer>();
    Route();
    connect(http_.get(), &QHttpServer::newWebSocketConnection, this, [this] { Accept(); });
    auto listener = std::make_unique<PromptListener>();
    if (!listener->listen(address, port)) {
        if (error) *error = QString::fromUtf8("ポート %1 を使えません。").arg(port);
        http_.reset();
        return false;
    }
    http_->bind(listener.release());   // the server takes it
    return true;
}

void DrillServer::Stop()
{
    // The pages are told nothing: to them the network has gone, and they
    // come back by themselves when the server is on again.
    auto pages = std::move(pages_);
    pages_.clear();
    socketOfSeat_.clear();
    for (auto& [socket, page] : pages) page.socket->abort();
    http_.reset();
    if (onPagesChanged && !pages.empty()) onPagesChanged(0);
}

bool DrillServer::IsServing() const { return http_ && !http_->servers().isEmpty(); }

quint16 DrillServer::Port() const
{
    return IsServing() ? http_->servers().constFirst()->serverPort() : 0;
}

void DrillServer::Route()
{
    for (const Served& served : Files) {
        const QByteArray body = Resource(served.resource);
        const QByteArray type = served.type;
        http_->route(QString::fromLatin1(served.path), QHttpServerRequest::Method::Get,
                     [body, type] { return QHttpServerResponse(type, body); });
    }
    // The pages' sockets: an upgrade here is handed to the WebSocket
    // server, which the router must have seen handled; anything else at
    // this path is not found.
    http_->route("/ws", [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
            responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
    http_->afterRequest([](QHttpServerResponse&& response) {
        response.setHeader("Cache-Control", "no-cache");
        response.setHeader("X-Content-Type-Options", "nosniff");
        response.setHeader("Content-Security-Policy",
                           "default-src 'self'; connect-src 'self' ws: wss:; img-src 'self'; "
                           "style-src 'self'; script-src 'self'; frame-ancestors 'none'");
        response.setHeader("Referrer-Policy", "no-referrer");
        return std::move(response);
    });
}

void DrillServer::Accept()
{
    while (http_ && http_->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = http_->nextPendingWebSocketConnection();
        if (!socket) continue;
        QWebSocket* raw = socket.get();
        if (!IsSameOrigin(*raw)) {
            raw->close(QWebSocketProtocol::CloseCodePolicyViolated, "origin");
            raw->deleteLater();
            socket.release();
            continue;
        }
        if (static_cast<int>(pages_.size()) >= limits_.connections) {
            Send(raw, QJsonObject{{"t", "error"}, {"text", QString::fromUtf8(FullMessage)}});
            raw->close(QWebSocketProtocol::CloseCodeTooMuchData, "full");
            raw->deleteLater();
            socket.release();
            continue;
        }
        raw->setMaxAllowedIncomingMessageSize(static_cast<quint64>(MaxPageMessageBytes));
        raw->setMaxAllowedIncomingFrameSize(static_cast<quint64>(MaxPageMessageBytes));
        Page page;
        page.socket = std::move(socket);
        page.tokens = limits_.burst;
        page.refilled.start();
        pages_.emplace(raw, std::move(page));
        connect(raw, &QWebSocket::textMessageReceived, this, [this, raw](const QString& text) { Receive(raw, text); });
        connect(raw, &QWebSocket::binaryMessageReceived, this, [this, raw](const QByteArray&) {
            if (Page* page = PageOf(raw)) Refuse(*page, "送られたデータが読めません。");
        });
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { Close(raw, {}); });
        if (onPagesChanged) onPagesChanged(ConnectedPages());
    }
}

DrillServer::Page* DrillServer::PageOf(QWebSocket* socket)
{
    const auto found = pages_.find(socket);
    return found == pages_.end() ? nullptr : &found->second;
}

void DrillServer::Close(QWebSocket* socket, const QString& reason)
{
    const auto found = pages_.find(socket);
    if (found == pages_.end()) return;
    Page page = std::move(found->second);
    pages_.erase(found);
    if (page.seat != 0) {
        const auto mine = socketOfSeat_.find(page.seat);
        if (mine != socketOfSeat_.end() && mine->second == socket) socketOfSeat_.erase(mine);
    }
    if (!reason.isEmpty()) socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
    page.socket.release()->deleteLater();
    if (onPagesChanged) onPagesChanged(ConnectedPages());
}

bool DrillServer::TakeToken(Page& page)
{
    const double seconds = static_cast<double>(page.refilled.restart()) / 1000.0;
    page.tokens = std::min<double>(limits_.burst, page.tokens + seconds * limits_.messagesPerSecond);
    if (page.tokens < 1.0) return false;
    page.tokens -= 1.0;
    return true;
}

void DrillServer::Refuse(Page& page, const std::string& text)
{
    Send(page.socket.get(), QJsonObject{{"t", "error"}, {"text", QString::fromStdString(text)}});
    if (++page.refused >= limits_.floodsBeforeClose) Close(page.socket.get(), "refused");
}

void DrillServer::Receive(QWebSocket* socket, const QString& text)
{
    Page* page = PageOf(socket);
    if (!page) return;
    if (!TakeToken(*page)) {
        Refuse(*page, FloodMessage);
        return;
    }
    const auto read = ReadPageMessage(text.toUtf8());
    if (const auto* fault = std::get_if<PageMessageFault>(&read)) {
        Refuse(*page, fault->text);
        return;
    }
    const PageMessage& message = std::get<PageMessage>(read);
    // One hello per socket: a page that comes back opens a new one.
    if (message.request == PageRequest::Hello && page->seat != 0) Refuse(*page, "送られたデータが読めません。");
    else if (message.request == PageRequest::Hello) Hello(*page, message.token);
    else if (page->seat == 0) Refuse(*page, NoSeatMessage);
    else Queue(page->seat, message);
}

// A seat given out but never signed in whose page has gone: a page that
// opened and left, which may have its seat given to another.
std::vector<DrillServer::SeatHolder>::iterator DrillServer::UnusedSeat()
{
    for (auto holder = holders_.begin(); holder != holders_.end(); ++holder) {
        const int seat = static_cast<int>(holder - holders_.begin()) + 1;
        if (socketOfSeat_.contains(seat) || holder->running || !holder->waiting.empty()) continue;
        const std::lock_guard lock(engine_);
        if (state_.Seat(seat).RecordPath.empty()) return holder;
    }
    return holders_.end();
}

std::string DrillServer::NewToken() const
{
    static const char digits[] = "0123456789abcdef";
    std::string token;
    for (size_t i = 0; i < TokenLength; ++i) token += digits[QRandomGenerator::system()->bounded(16)];
    return token;
}

void DrillServer::Hello(Page& page, const std::string& token)
{
    int seat = 0;
    if (const auto known = seatOfToken_.find(token); !token.empty() && known != seatOfToken_.end()) {
        seat = known->second;
    } else {
        auto free = std::find_if(holders_.begin(), holders_.end(), [](const SeatHolder& h) { return h.token.empty(); });
        if (free == holders_.end()) free = UnusedSeat();
        if (free == holders_.end()) {
            Send(page.socket.get(), QJsonObject{{"t", "error"}, {"text", QString::fromUtf8(FullMessage)}});
            return;
        }
        seat = static_cast<int>(free - holders_.begin()) + 1;
        if (!free->token.empty()) seatOfToken_.erase(free->token);
        free->token = NewToken();
        free->lastSeq = 0;
        free->nameKey.clear();
        seatOfToken_[free->token] = seat;
        const std::lock_guard lock(engine_);
        state_.Seat(seat) = SeatState{};
        seats_.ResetSeat(seat);
    }
    // The newest page of a seat is its page: one that held it before (the
    // same device before a reconnect) is let go.
    if (const auto held = socketOfSeat_.find(seat); held != socketOfSeat_.end() && held->second != page.socket.get()) {
        if (Page* old = PageOf(held->second)) old->seat = 0;
        QWebSocket* oldSocket = held->second;
        socketOfSeat_.erase(held);
        Close(oldSocket, "replaced");
    }
    page.seat = seat;
    socketOfSeat_[seat] = page.socket.get();
    const SeatHolder& holder = holders_.at(static_cast<size_t>(seat - 1));
    QJsonObject view;
    {
        const std::lock_guard lock(engine_);
        view = seats_.ViewJson(seat);
    }
    Send(page.socket.get(), QJsonObject{{"t", "welcome"},
                                        {"token", QString::fromStdString(holder.token)},
                                        {"ack", holder.lastSeq},
                                        {"view", view}});
}

void DrillServer::Queue(int seat, const PageMessage& message)
{
    SeatHolder& holder = holders_.at(static_cast<size_t>(seat - 1));
    // A press already counted or waiting (sent again after a reconnect)
    // changes nothing; the page gets the view it missed.
    if (message.seq <= holder.lastSeq) {
        SendView(seat, message.seq);
        return;
    }
    holder.lastSeq = message.seq;
    // A key or a box touches no file: with nothing of its seat before it,
    // it is run here at once rather than handed to a presser and back.
    if (!waitingSettings_ && !holder.running && holder.waiting.empty() && TouchesNoFile(message.request)) {
        Deliver(seat, RunNow(seat, message));
        return;
    }
    holder.waiting.push_back(message);
    if (!waitingSettings_) TryRun(static_cast<size_t>(seat - 1));
}

// Starts every seat's oldest waiting press that may run now.
void DrillServer::RunWaiting()
{
    if (waitingSettings_) return;
    for (size_t i = 0; i < holders_.size(); ++i) TryRun(i);
}

// Starts the seat's oldest waiting press if it may run now: not while the
// seat has one under way, nor while a seat whose name could share its
// record file has, nor while the teacher's new settings wait (the caller
// sees to that).
void DrillServer::TryRun(size_t i)
{
    SeatHolder& holder = holders_[i];
    if (holder.running || holder.waiting.empty()) return;
    const PageMessage& next = holder.waiting.front();
    const QString key = next.request == PageRequest::SignIn ? NameKey(next.name) : holder.nameKey;
    if (!key.isEmpty() && busyNames_.contains(key)) {
        blockedByName_.insert(i);
        return;
    }
    blockedByName_.erase(i);
    holder.nameKey = key;
    if (!key.isEmpty()) busyNames_.insert(key);
    holder.running = true;
    ++running_;
    PageMessage message = std::move(holder.waiting.front());
    holder.waiting.pop_front();
    RunPress(static_cast<int>(i) + 1, message, key);
}

void DrillServer::RunPress(int seat, const PageMessage& message, const QString& nameKey)
{
    pressers_.start([this, seat, message, nameKey] {
        Reply reply = RunNow(seat, message);
        QMetaObject::invokeMethod(
            this, [this, seat, nameKey, reply = std::move(reply)] { PressDone(seat, nameKey, reply); },
            Qt::QueuedConnection);
    });
}

// The press run on this thread with the drill's lock, and what its page is
// to be sent.
DrillServer::Reply DrillServer::RunNow(int seat, const PageMessage& message)
{
    Reply reply;
    {
        std::unique_lock engine(engine_);
        Press(seat, message, engine);
        reply = TakeReply(seat, message.seq);
    }
    WriteReply(reply);
    return reply;
}

// With the drill's lock held: the seat's marks and messages since its last
// reply, and its view.
DrillServer::Reply DrillServer::TakeReply(int seat, long long ack)
{
    Reply reply;
    reply.events = seats_.TakeOutbox(seat);
    reply.view = QJsonObject{{"t", "view"}, {"ack", ack}, {"view", seats_.ViewJson(seat)}};
    return reply;
}

// The reply as the frames sent, made without the lock.
void DrillServer::WriteReply(Reply& reply)
{
    reply.frames.clear();
    for (const QJsonObject& event : reply.events) reply.frames.push_back(Text(event));
    reply.frames.push_back(Text(reply.view));
}

void DrillServer::Deliver(int seat, const Reply& reply)
{
    if (const auto held = socketOfSeat_.find(seat); held != socketOfSeat_.end()) {
        for (const QString& frame : reply.frames) held->second->sendTextMessage(frame);
        // Written now, not at the loop's next turn: one look fewer at every
        // socket per reply.
        held->second->flush();
    } else if (!reply.events.empty()) {
        // The page has gone meanwhile: its marks and messages wait for it.
        const std::lock_guard lock(engine_);
        seats_.PutBack(seat, reply.events);
    }
}

void DrillServer::PressDone(int seat, const QString& nameKey, const Reply& reply)
{
    SeatHolder& holder = holders_.at(static_cast<size_t>(seat - 1));
    holder.running = false;
    --running_;
    if (!nameKey.isEmpty()) busyNames_.erase(nameKey);
    Deliver(seat, reply);
    if (running_ == 0) ApplyWaitingSettings();
    if (waitingSettings_) return;
    // The seats that waited for this one's name go first, then its own next.
    if (!nameKey.isEmpty() && !blockedByName_.empty()) {
        const std::set<size_t> blocked = std::exchange(blockedByName_, {});
        for (size_t i : blocked) TryRun(i);
    }
    TryRun(static_cast<size_t>(seat - 1));
}

// Runs on a presser's thread with the drill's lock held.
void DrillServer::Press(int seat, const PageMessage& message, std::unique_lock<std::mutex>& engine)
{
    FilesWithoutLock files(*files_, engine);
    SeatMessageBoxes messages(seats_, seat);
    Drill drill{state_, seats_, seats_, Services{clock_, random_, messages, silent, silent, &files}};
    auto shown = [&](SeatControl control) { return seats_.IsVisible(seat, control); };
    const bool result = shown(SeatControl::ResultPicture), allRight = shown(SeatControl::AllRightPicture);
    const bool signIn = !result && !allRight && shown(SeatControl::SignInPanel);
    const bool menu = !result && !allRight && !signIn && shown(SeatControl::LevelMenu);
    const bool board = !result && !allRight && !signIn && !menu && shown(SeatControl::CheckButton);

    // A press counts only where the page shows its control, as on the
    // desktop, where a covered button cannot be pressed.
    switch (message.request) {
    case PageRequest::SignIn:
        if (!signIn) break;
        // A longer name than any pupil's is not kept in the seat's view:
        // refused as any name that cannot be a record file, with the
        // sign-in's own message.
        if (message.name.size() > MaxPupilNameBytes) {
            messages.Inform(PupilNameMessage);
            break;
        }
        seats_.View(seat).name = message.name;
        seats_.View(seat).questionCount = message.questionCount;
        SignIn(drill, seat);
        break;
    case PageRequest::Level:
        if (!menu) break;
        for (const LevelButton& button : LevelButtons) {
            if (button.level == message.level) StartLevel(drill, seat, button.level, button.startLiteral);
        }
        break;
    case PageRequest::Key:
        if (!board) break;
        if (message.key == '.') PressPoint(drill, seat);
        else PressDigit(drill, seat, message.key - '0');
        break;
    case PageRequest::Erase:
        if (board) EraseAnswer(drill, seat);
        break;
    case PageRequest::Recall:
        if (board) RecallAnswer(drill, seat);
        break;
    case PageRequest::Box:
        if (!board) break;
        if (message.remainderBox) {
            if (shown(SeatControl::RemainderBox)) SelectRemainderBox(drill, seat);
        } else {
            SelectQuotientBox(drill, seat);
        }
        break;
    case PageRequest::Check:
        if (board) CheckAnswer(drill, seat);
        break;
    case PageRequest::Menu:
        if (result) CloseResultPicture(drill, seat);
        else if (allRight) CloseAllRightPicture(drill, seat);
        else if (board) RowMenu(drill, seat);
        break;
    case PageRequest::Review:
        if (result && shown(SeatControl::ReviewButton)) StartReview(drill, seat);
        break;
    case PageRequest::Hello:
        break;
    }
}

void DrillServer::SendView(int seat, long long ack)
{
    if (!socketOfSeat_.contains(seat)) return;
    Reply reply;
    {
        const std::lock_guard lock(engine_);
        reply = TakeReply(seat, ack);
    }
    WriteReply(reply);
    Deliver(seat, reply);
}

void DrillServer::Send(QWebSocket* socket, const QJsonObject& message) { socket->sendTextMessage(Text(message)); }

void DrillServer::ApplySettings(const TeacherSettings& settings)
{
    waitingSettings_ = settings;
    if (running_ == 0) ApplyWaitingSettings();
}

// With no press under way, so no press sees the settings change under it.
void DrillServer::ApplyWaitingSettings()
{
    if (!waitingSettings_) return;
    const TeacherSettings settings = *std::exchange(waitingSettings_, std::nullopt);
    {
        const std::lock_guard lock(engine_);
        SeatMessageBoxes none(seats_, 1);
        Drill drill{state_, seats_, seats_, Services{clock_, random_, none, silent, silent, files_}};
        ApplyTeacherSettings(drill, settings);
    }
    // The seats first: a page found gone while its view is sent leaves the
    // map of pages at once.
    std::vector<int> seats;
    for (const auto& [seat, socket] : socketOfSeat_) seats.push_back(seat);
    for (int seat : seats) {
        const SeatHolder& holder = holders_.at(static_cast<size_t>(seat - 1));
        // A seat with presses still waiting gets its view when they are done.
        if (holder.waiting.empty()) SendView(seat, holder.lastSeq);
    }
    RunWaiting();
}

}  // namespace mirute
