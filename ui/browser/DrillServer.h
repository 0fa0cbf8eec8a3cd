#pragma once
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Beeper.h"
#include "core/Clock.h"
#include "core/Pause.h"
#include "core/RandomSource.h"
#include "core/SeatState.h"
#include "records/FileSeam.h"
#include "ui/browser/BrowserSeats.h"
#include "ui/browser/PageMessage.h"

class QHttpServer;
class QTcpServer;
class QWebSocket;

namespace mirute {

// The drill served to the pupils' browsers: the page and its pictures over
// HTTP, and one WebSocket per page, each page a seat of the drill running
// here. It offers nothing else: no record file, no list of pupils, no
// setting. Every message is read strictly; a page that floods is slowed,
// then closed; a seat is found again by its token, never by a name.
//
// The presses run off the server's thread, one at a time per seat and in
// the order sent, with the drill's state under one lock that is let go
// while a record file is written and flushed. A seat waits for its own
// record line to reach the disk, as at the desktop, while the other seats
// go on; seats whose names could share a record file take turns.
class DrillServer : public QObject {
public:
    struct Limits {
        int seats = 400;                  // pages signed in at once (a school year)
        int connections = 480;            // sockets open at once
        int messagesPerSecond = 20;       // a page's steady rate
        int burst = 40;                   // and its burst
        int floodsBeforeClose = 100;      // refused messages before the page is closed
    };

    // The files are reached from several threads at once, one file by one
    // thread at a time.
    DrillServer(ProgramState& state, const Clock& clock, RandomSource& random, FileSeam* files,
                Limits limits, QObject* parent = nullptr);
    ~DrillServer() override;

    // Listens on the port of every address of the machine (or the one
    // given); false with the reason when the port cannot be had.
    bool Start(quint16 port, const QHostAddress& address = QHostAddress::Any, QString* error = nullptr);
    void Stop();
    bool IsServing() const;
    quint16 Port() const;
    int ConnectedPages() const { return static_cast<int>(pages_.size()); }
    // Called whenever a page comes or goes.
    std::function<void(int)> onPagesChanged;

    // The teacher's settings changed: every page is drawn again, as soon
    // as no press is under way (the presses that come meanwhile wait).
    void ApplySettings(const TeacherSettings& settings);

private:
    struct Page {
        std::unique_ptr<QWebSocket> socket;
        int seat = 0;
        double tokens = 0;          // the rate limit's bucket
        QElapsedTimer refilled;
        int refused = 0;
    };
    struct SeatHolder {
        std::string token;
        long long lastSeq = 0;
        std::deque<PageMessage> waiting;   // presses not yet run, oldest first
        bool running = false;              // a press of this seat is under way
        QString nameKey;                   // the name its record file is named by
    };

    void Route();
    void Accept();
    void Receive(QWebSocket* socket, const QString& text);
    bool TakeToken(Page& page);
    void Hello(Page& page, const std::string& token);
    // What a press leaves for its page: its marks and messages and the
    // seat's view after it, made into text on the presser's thread.
    struct Reply {
        std::vector<QJsonObject> events;
        QJsonObject view;
        std::vector<QString> frames;
    };
    void Queue(int seat, const PageMessage& message);
    void RunWaiting();
    void TryRun(size_t holder);
    void RunPress(int seat, const PageMessage& message, const QString& nameKey);
    void PressDone(int seat, const QString& nameKey, const Reply& reply);
    void Press(int seat, const PageMessage& message, std::unique_lock<std::mutex>& engine);
    Reply RunNow(int seat, const PageMessage& message);
    Reply TakeReply(int seat, long long ack);
    void Deliver(int seat, const Reply& reply);
    static void WriteReply(Reply& reply);
    void ApplyWaitingSettings();
    void Send(QWebSocket* socket, const QJsonObject& message);
    void SendView(int seat, long long ack);
    void Refuse(Page& page, const std::string& text);
    void Close(QWebSocket* socket, const QString& reason);
    std::string NewToken() const;
    std::vector<SeatHolder>::iterator UnusedSeat();
    Page* PageOf(QWebSocket* socket);

    ProgramState& state_;
    BrowserSeats seats_;
    const Clock& clock_;
    RandomSource& random_;
    FileSeam* files_;
    Limits limits_;
    std::unique_ptr<QHttpServer> http_;
    std::unordered_map<QWebSocket*, Page> pages_;
    std::vector<SeatHolder> holders_;                 // by seat - 1; empty token: free
    std::unordered_map<std::string, int> seatOfToken_;
    std::map<int, QWebSocket*> socketOfSeat_;

    // Guards the drill's state, its seats' views, the random source and
    // the clock while a press runs; the server's own maps above are kept
    // by its thread alone.
    std::mutex engine_;
    QThreadPool pressers_;
    int running_ = 0;
    std::set<QString> busyNames_;
    std::set<size_t> blockedByName_;   // holders whose next press waits for a name
    std::optional<TeacherSettings> waitingSettings_;
};

}  // namespace mirute
