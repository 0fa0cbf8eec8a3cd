// The served drill under a class: `mirute --serve` in a child process on
// the loopback, and simulated pupils' pages as WebSocket clients here. Each
// pupil says hello, signs in under a name of its own, starts level 1 and
// answers its questions right, at a pupil's pace (a key every 300-800 ms)
// or as fast as the server lets a page send. Reported: the time from a
// check sent to its mark received (50th and 99th percentile), the server's
// processor use and its memory per connected pupil; and, as the reference
// of the same run, the desktop's check (CheckAnswer on a fake screen and
// board with a real record folder), each time also as a ratio to it.
//
//   serve_bench [--quick] [--run K] [--repeat N]
//     --quick: shorter runs, for trying it out; --run K: only the K-th run
//     of the table (1 to 4), e.g. to watch the server with perf meanwhile;
//     --repeat N: the table N times over, with each run's median p99 after
//     (a shared machine's moments differ more than one run shows).
//   The record folders are made under $TMPDIR (/tmp by default).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "answering/AnswerEntry.h"
#include "answering/CheckAnswer.h"
#include "records/FileSeam.h"
#include "seats/Drill.h"
#include "seats/LevelButtons.h"
#include "seats/LevelLaunch.h"
#include "seats/RowMenu.h"
#include "seats/SignIn.h"
#include "tests/support/FakeBoard.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/FakeServices.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---- Figures.

double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// The right quotient of a level-1 expression such as "9.6 ÷ 8 =", whose
// dividend divides out: written as the pupil writes it, "1.2", "2" (no
// trailing zero, no point without digits after it). Empty when the
// expression is not one of these.
std::string RightQuotient(const std::string& expression)
{
    const size_t sign = expression.find("÷");
    if (sign == std::string::npos) return {};
    long long dividend = 0, scale = 1, divisor = 0;
    bool point = false;
    for (char c : expression.substr(0, sign)) {
        if (c == '.') point = true;
        else if (c >= '0' && c <= '9') {
            dividend = dividend * 10 + (c - '0');
            if (point) scale *= 10;
        }
    }
    for (char c : expression.substr(sign)) {
        if (c >= '0' && c <= '9') divisor = divisor * 10 + (c - '0');
    }
    if (divisor == 0 || dividend % divisor != 0) return {};
    const long long quotient = dividend / divisor;
    std::string whole = std::to_string(quotient / scale);
    std::string fraction = std::to_string(quotient % scale);
    if (scale == 1) return whole;
    fraction.insert(0, std::to_string(scale).size() - 1 - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? whole : whole + "." + fraction;
}

// ---- The desktop's check, the reference.

struct Reference {
    double medianMs = 0, p99Ms = 0;
};

// Seat 1 at level 1, ten questions a set, right answers; each check writes
// its record line and draws the next problem. Only CheckAnswer is timed.
Reference DesktopCheck(const fs::path& folder, int checks)
{
    using namespace mirute;
    test::FakeClock clock;
    test::FakeRandom random{20260613u};
    test::FakeMessageBoxes messages;
    test::FakeBeeper beeper;
    test::FakePause pause;
    test::FakeScreen screen{3};
    test::FakeBoard board{3};
    ProgramState state(3);
    fs::create_directories(folder / "records");
    state.RecordDrive = (folder / "records").string() + "/";
    Drill drill{state, screen, board, Services{clock, random, messages, beeper, pause, &RealFiles()}};
    screen.At(1).name = "desk";
    screen.At(1).questionCount = 10;
    SignIn(drill, 1);
    const LevelButton& level1 = LevelButtons.front();
    auto start = [&] { StartLevel(drill, 1, level1.level, level1.startLiteral); };
    start();

    std::vector<double> times;
    while (static_cast<int>(times.size()) < checks) {
        if (screen.IsVisible(1, SeatControl::ResultPicture)) CloseResultPicture(drill, 1);
        if (screen.IsVisible(1, SeatControl::AllRightPicture)) CloseAllRightPicture(drill, 1);
        if (screen.IsVisible(1, SeatControl::LevelMenu)) start();
        const std::string answer = RightQuotient(board.rows.at(1).expression);
        if (answer.empty()) {
            std::fprintf(stderr, "serve_bench: the desktop's problem \"%s\" is not level 1's\n",
                         board.rows.at(1).expression.c_str());
            break;
        }
        for (char c : answer) c == '.' ? PressPoint(drill, 1) : PressDigit(drill, 1, c - '0');
        const int before = state.Seat(1).QuestionNumber();
        const auto t0 = Clock::now();
        CheckAnswer(drill, 1);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (state.Seat(1).QuestionNumber() == before && !screen.IsVisible(1, SeatControl::ResultPicture) &&
            !screen.IsVisible(1, SeatControl::AllRightPicture)) {
            std::fprintf(stderr, "serve_bench: the desktop's answer %s was not taken\n", answer.c_str());
            break;
        }
    }
    return {Percentile(times, 50), Percentile(times, 99)};
}

// ---- The server, a child process.

struct ProcessFigures {
    double cpuSeconds = 0;   // user + system
    long rssKb = 0, peakKb = 0;
};

ProcessFigures Measure(qint64 pid)
{
    ProcessFigures f;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(text.substr(close + 2));
        std::string skip;
        for (int i = 3; i <= 13; ++i) fields >> skip;   // state .. cmajflt
        unsigned long long utime = 0, stime = 0;
        fields >> utime >> stime;
        f.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) f.rssKb = std::stol(line.substr(6));
        if (line.rfind("VmHWM:", 0) == 0) f.peakKb = std::stol(line.substr(6));
    }
    return f;
}

// Runs the event loop until `done` holds or `ms` have passed, looking at
// `done` every few milliseconds without spinning.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    if (done()) return true;
    QEventLoop loop;
    QTimer look, limit;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    look.start(5);
    limit.setSingleShot(true);
    limit.start(ms);
    loop.exec();
    return done();
}

// `mirute --serve` on a free port of the loopback, with a HOME and
// XDG_CONFIG_HOME of its own whose RECDRV.DAT names a fresh record folder.
class ServerChild {
public:
    explicit ServerChild(const fs::path& folder) : folder_(folder)
    {
        fs::create_directories(folder / "records");
        fs::create_directories(folder / "config" / "mirute");
        fs::create_directories(folder / "home");
        std::ofstream(folder / "config" / "mirute" / "RECDRV.DAT") << (folder / "records").string() << "/\n";
    }
    ~ServerChild() { Stop(); }

    bool Start()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0)) return false;
            port_ = probe.serverPort();
            probe.close();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", QString::fromStdString((folder_ / "home").string()));
            env.insert("XDG_CONFIG_HOME", QString::fromStdString((folder_ / "config").string()));
            process_.setProcessEnvironment(env);
            process_.setProcessChannelMode(QProcess::MergedChannels);
            process_.start(MIRUTE_PROGRAM, {"--serve", "--listen", "127.0.0.1", "--port", QString::number(port_)});
            const QByteArray ready = QString("127.0.0.1:%1/").arg(port_).toLatin1();
            QByteArray said;
            const bool up = WaitFor([&] {
                said += process_.readAll();
                return said.contains(ready) || process_.state() == QProcess::NotRunning;
            }, 10000);
            if (up && process_.state() == QProcess::Running) return true;
            std::fprintf(stderr, "serve_bench: the server did not start: %s\n", said.constData());
            Stop();
        }
        return false;
    }
    void Stop()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    quint16 Port() const { return port_; }
    qint64 Pid() const { return process_.processId(); }
    int RecordFiles() const
    {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder_ / "records")) n += entry.is_regular_file();
        return n;
    }

private:
    fs::path folder_;
    QProcess process_;
    quint16 port_ = 0;
};

// ---- The pupils.

enum class Pace { Pupil, Fast };

// As fast as a page can: the server lets a page send 20 messages a second
// with a burst of 40; a press every 52 ms stays under it.
constexpr auto FastGap = std::chrono::microseconds(52000);

struct Tally {
    std::vector<double> markMs;
    long wrongMarks = 0, errors = 0, dropped = 0, frames = 0;
};

// One pupil's page: a press at a time, the next once the view that
// acknowledges it has come.
class PupilPage {
public:
    PupilPage(int number, quint16 port, Pace pace, Tally& tally)
        : socket_(QString("http://127.0.0.1:%1").arg(port)), number_(number), port_(port), pace_(pace),
          tally_(tally), random_(static_cast<unsigned>(number) * 7919u + 1u)
    {
        QObject::connect(&socket_, &QWebSocket::connected, [this] {
            socket_.sendTextMessage(R"({"t":"hello","token":""})");
        });
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) { Receive(text); });
        QObject::connect(&socket_, &QWebSocket::disconnected, [this] {
            if (!closing_) ++tally_.dropped;
        });
    }
    ~PupilPage() { closing_ = true; }

    void Open() { socket_.open(QUrl(QString("ws://127.0.0.1:%1/ws").arg(port_))); }
    bool Ready() const { return ready_; }
    bool Idle() const { return waitingAck_ == 0; }
    int Answers() const { return answers_; }

    // From now on the pupil answers, until Halt or `answers` answers.
    void Go(int answers)
    {
        measuring_ = true;
        answerLimit_ = answers;
        // At a pupil's pace the class does not press its first key all in
        // the same millisecond.
        if (pace_ == Pace::Pupil) {
            Later();
        } else {
            // Nor, as fast as they can, in the same millisecond: each page
            // starts somewhere within the first gap the server allows.
            nextAllowed_ = Clock::now() + std::chrono::microseconds(random_() % FastGap.count());
            Later();
        }
    }
    void Halt() { halted_ = true; }
    void Close()
    {
        closing_ = true;
        socket_.close();
    }

private:
    enum class Step { Hello, SignIn, Level, Key, Check, Menu };

    void Receive(const QString& text)
    {
        ++tally_.frames;
        const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString kind = frame.value("t").toString();
        if (kind == "error" || kind == "message") {
            ++tally_.errors;
            return;
        }
        if (kind == "mark") {
            if (step_ == Step::Check && checkTimer_.isValid()) {
                tally_.markMs.push_back(static_cast<double>(checkTimer_.nsecsElapsed()) / 1e6);
                checkTimer_.invalidate();
                if (frame.value("mark").toString() != QString::fromUtf8("○")) ++tally_.wrongMarks;
            }
            return;
        }
        QJsonObject view;
        if (kind == "welcome") {
            view = frame.value("view").toObject();
            step_ = Step::Hello;
        } else if (kind == "view") {
            if (frame.value("ack").toInteger() != waitingAck_) return;
            view = frame.value("view").toObject();
        } else {
            return;
        }
        waitingAck_ = 0;
        const QString panel = view.value("panel").toString();
        // A check empties the boxes, right or wrong, and a level starts
        // with them empty: the next answer is typed from its start (the
        // next problem may read as the last one did).
        if (panel == "board" && (step_ == Step::Check || step_ == Step::Level)) {
            answer_ = RightQuotient(view.value("expression").toString().toStdString());
            typed_ = 0;
        }
        if (step_ == Step::Check) ++answers_;
        if (!measuring_) {
            // Setting up, untimed: sign in, then level 1.
            if (panel == "signin") Send(Step::SignIn, QJsonObject{{"t", "signin"}, {"name", QString("p%1").arg(number_, 3, 10, QChar('0'))}, {"count", 10}});
            else if (panel == "menu") Send(Step::Level, QJsonObject{{"t", "level"}, {"level", 1}});
            else if (panel == "board") ready_ = true;
            return;
        }
        panel_ = panel;
        Later();
    }

    // The next press after the pupil's pause (at a pupil's pace) or after
    // the page's rate allows (as fast as it can).
    void Later()
    {
        if (halted_ || (answerLimit_ > 0 && answers_ >= answerLimit_)) return;
        int ms = 0;
        if (pace_ == Pace::Pupil) {
            ms = 300 + static_cast<int>(random_() % 501);
        } else {
            const auto now = Clock::now();
            if (nextAllowed_ > now) ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(nextAllowed_ - now).count());
            nextAllowed_ = std::max(now, nextAllowed_) + FastGap;
        }
        if (ms == 0) Next();
        else QTimer::singleShot(ms, &socket_, [this] { Next(); });
    }

    void Next()
    {
        if (halted_) return;
        if (panel_ == "result" || panel_ == "allright") {
            Send(Step::Menu, QJsonObject{{"t", "menu"}});
        } else if (panel_ == "menu") {
            Send(Step::Level, QJsonObject{{"t", "level"}, {"level", 1}});
        } else if (answer_.empty()) {
            ++tally_.errors;   // not a level-1 problem: nothing to answer
        } else if (typed_ < answer_.size()) {
            Send(Step::Key, QJsonObject{{"t", "key"}, {"key", QString(QChar::fromLatin1(answer_[typed_++]))}});
        } else {
            checkTimer_.start();
            Send(Step::Check, QJsonObject{{"t", "check"}});
        }
    }

    void Send(Step step, QJsonObject press)
    {
        step_ = step;
        press.insert("seq", ++seq_);
        waitingAck_ = seq_;
        socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(press).toJson(QJsonDocument::Compact)));
        socket_.flush();
    }

    QWebSocket socket_;
    int number_;
    quint16 port_;
    Pace pace_;
    Tally& tally_;
    std::minstd_rand random_;
    Step step_ = Step::Hello;
    long long seq_ = 0, waitingAck_ = -1;
    std::string answer_;
    size_t typed_ = 0;
    QString panel_ = "board";
    QElapsedTimer checkTimer_;
    Clock::time_point nextAllowed_{};
    int answers_ = 0, answerLimit_ = 0;
    bool ready_ = false, measuring_ = false, halted_ = false, closing_ = false;
};

struct RunFigures {
    int pupils = 0;
    Pace pace = Pace::Pupil;
    size_t checks = 0;
    double p50 = 0, p99 = 0, max = 0;
    double seconds = 0, serverCpu = 0, clientCpu = 0;
    double kbPerPupil = 0;
    long idleKb = 0, peakKb = 0;
    long wrong = 0, errors = 0, dropped = 0;
    int recordFiles = 0;
};

double OwnCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One run on a fresh server: N pupils signed in at level 1, then answering
// for `seconds` (a pupil's pace) or `answers` answers each (as fast as
// they can).
std::optional<RunFigures> Run(const fs::path& folder, int pupils, Pace pace, int seconds, int answers)
{
    ServerChild server(folder);
    if (!server.Start()) return std::nullopt;
    // The server as it waits for its first page.
    QThread::msleep(300);
    const long idleKb = Measure(server.Pid()).rssKb;

    Tally tally;
    std::vector<std::unique_ptr<PupilPage>> pages;
    // In groups, as a class comes in: each group signed in before the next.
    for (int first = 0; first < pupils; first += 20) {
        const int last = std::min(pupils, first + 20);
        for (int i = first; i < last; ++i) {
            pages.push_back(std::make_unique<PupilPage>(i + 1, server.Port(), pace, tally));
            pages.back()->Open();
        }
        if (!WaitFor([&] {
                return std::all_of(pages.begin() + first, pages.end(), [](const auto& p) { return p->Ready(); });
            }, 20000)) {
            std::fprintf(stderr, "serve_bench: pupils %d-%d did not reach their board\n", first + 1, last);
            return std::nullopt;
        }
    }
    tally = Tally{};

    const ProcessFigures before = Measure(server.Pid());
    const double clientBefore = OwnCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (auto& page : pages) page->Go(pace == Pace::Fast ? answers : 0);
    if (pace == Pace::Pupil) {
        WaitFor([] { return false; }, seconds * 1000);
    } else {
        WaitFor([&] {
            return std::all_of(pages.begin(), pages.end(), [&](const auto& p) { return p->Answers() >= answers; });
        }, seconds * 1000);
    }
    for (auto& page : pages) page->Halt();
    WaitFor([&] { return std::all_of(pages.begin(), pages.end(), [](const auto& p) { return p->Idle(); }); }, 5000);
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const ProcessFigures after = Measure(server.Pid());
    const double clientCpu = OwnCpuSeconds() - clientBefore;

    RunFigures r;
    r.pupils = pupils;
    r.pace = pace;
    r.checks = tally.markMs.size();
    r.p50 = Percentile(tally.markMs, 50);
    r.p99 = Percentile(tally.markMs, 99);
    r.max = tally.markMs.empty() ? 0 : *std::max_element(tally.markMs.begin(), tally.markMs.end());
    r.seconds = elapsed;
    r.serverCpu = (after.cpuSeconds - before.cpuSeconds) / elapsed;
    r.clientCpu = clientCpu / elapsed;
    r.idleKb = idleKb;
    r.peakKb = after.peakKb;
    r.kbPerPupil = static_cast<double>(after.peakKb - idleKb) / pupils;
    r.wrong = tally.wrongMarks;
    r.errors = tally.errors;
    r.dropped = tally.dropped;
    r.recordFiles = server.RecordFiles();
    for (auto& page : pages) page->Close();
    WaitFor([] { return false; }, 200);
    pages.clear();
    server.Stop();
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool quick = args.contains("--quick");
    const int only = args.indexOf("--run") > 0 && args.indexOf("--run") + 1 < args.size()
                         ? args.at(args.indexOf("--run") + 1).toInt()
                         : 0;
    const int repeat = args.indexOf("--repeat") > 0 && args.indexOf("--repeat") + 1 < args.size()
                           ? std::max(1, args.at(args.indexOf("--repeat") + 1).toInt())
                           : 1;
    const fs::path folder = fs::temp_directory_path() / ("mirute-serve-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    if (fs::exists(fs::path(MIRUTE_PROGRAM).parent_path() / "RECDRV.DAT"))
        std::fprintf(stderr, "serve_bench: a RECDRV.DAT beside the program overrides the bench's record folder\n");

    const Reference desk = DesktopCheck(folder / "desk", quick ? 50 : 1000);
    std::printf("reference: the desktop's check (CheckAnswer, record line written): median %.3f ms, p99 %.3f ms\n\n",
                desk.medianMs, desk.p99Ms);

    struct Plan {
        int pupils;
        Pace pace;
        int seconds, answers;
    };
    const int paceSeconds = quick ? 5 : 20;
    const std::vector<Plan> plans{
        {40, Pace::Pupil, paceSeconds, 0},
        {400, Pace::Pupil, paceSeconds, 0},
        {40, Pace::Fast, 60, quick ? 5 : 50},
        {400, Pace::Fast, 120, quick ? 2 : 30},
    };
    std::printf("%-6s %-6s %7s %6s %8s %8s %8s %9s %9s %7s %7s %7s %8s %7s %5s %5s\n", "pupils", "pace", "checks",
                "per s", "p50 ms", "p99 ms", "max ms", "p50/desk", "p99/desk", "cpu s/s", "bench", "cpu/ans",
                "ans/desk", "KB/pup", "wrong", "err");
    int failed = 0;
    std::vector<std::vector<double>> p99s(plans.size());
    for (int round = 0; round < repeat; ++round) {
        for (int run = 1; run <= static_cast<int>(plans.size()); ++run) {
            const Plan& plan = plans[static_cast<size_t>(run - 1)];
            if (run != only && only != 0) continue;
            const auto r = Run(folder / ("run" + std::to_string(run) + "-" + std::to_string(round)), plan.pupils,
                               plan.pace, plan.seconds, plan.answers);
            if (!r) {
                ++failed;
                continue;
            }
            const double cpuPerAnswerMs = r->checks ? r->serverCpu * r->seconds * 1000 / static_cast<double>(r->checks) : 0;
            std::printf("%-6d %-6s %7zu %6.0f %8.2f %8.2f %8.2f %9.1f %9.1f %7.3f %7.3f %7.3f %8.2f %7.0f %5ld %5ld\n",
                        r->pupils, r->pace == Pace::Pupil ? "pupil" : "fast", r->checks,
                        static_cast<double>(r->checks) / r->seconds, r->p50, r->p99, r->max, r->p50 / desk.medianMs,
                        r->p99 / desk.medianMs, r->serverCpu, r->clientCpu, cpuPerAnswerMs, cpuPerAnswerMs / desk.medianMs,
                        r->kbPerPupil, r->wrong, r->errors);
            std::fflush(stdout);
            p99s[static_cast<size_t>(run - 1)].push_back(r->p99);
            if (r->dropped || r->recordFiles != r->pupils || r->checks == 0) {
                std::fprintf(stderr, "serve_bench: %d pupils: %ld sockets dropped, %d record files\n", r->pupils,
                             r->dropped, r->recordFiles);
                ++failed;
            }
        }
    }
    if (repeat > 1) {
        std::printf("\nover %d rounds:\n", repeat);
        for (size_t i = 0; i < plans.size(); ++i) {
            if (p99s[i].empty()) continue;
            const auto [low, high] = std::minmax_element(p99s[i].begin(), p99s[i].end());
            std::printf("  %d pupils, %s: p99 median %.2f ms (%.2f to %.2f)\n", plans[i].pupils,
                        plans[i].pace == Pace::Pupil ? "a pupil's pace" : "as fast as allowed",
                        Percentile(p99s[i], 50), *low, *high);
        }
    }
    std::printf("\np50/p99 ms: from a check sent to its mark received; /desk: as a ratio to the desktop's median check.\n"
                "cpu s/s: the server's processor seconds per second of run; bench: this program's (the pupils).\n"
                "cpu/ans: the server's processor ms per answer (its keys and check); ans/desk: that as a ratio to the desktop's check.\n"
                "per s: checks answered per second. The record folders are under $TMPDIR (/tmp by default).\n"
                "KB/pup: (the server's peak RSS - its RSS with no page) / pupils. wrong: marks other than ○; err: error and message frames.\n");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return failed == 0 ? 0 : 1;
}
