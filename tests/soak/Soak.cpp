// A random-event soak of the drill: three seats over a fake screen, board
// and services, the record folders in memory with file faults put in and
// taken out at random, disks taken out and changed, a clock that jumps
// (across midnight too), and the quit question answered at random. After
// every event it checks the record files, the seats' tables and panels, and
// that no record file is left open; the first failing check stops it.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "answering/AnswerEntry.h"
#include "answering/CheckAnswer.h"
#include "answering/Review.h"
#include "records/RecordLines.h"
#include "seats/Drill.h"
#include "seats/LevelButtons.h"
#include "seats/LevelLaunch.h"
#include "seats/QuitQuestion.h"
#include "seats/RowMenu.h"
#include "seats/SignIn.h"
#include "tests/soak/LineForms.h"
#include "tests/soak/RecordOracle.h"
#include "tests/soak/SeatInvariants.h"
#include "tests/soak/SoakClock.h"
#include "tests/support/FakeBoard.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/FakeServices.h"
#include "tests/support/FaultyFiles.h"
#include "tests/support/MemoryFiles.h"

namespace mirute::soak {
namespace {

using test::FaultyFiles;
using Fault = FaultyFiles::Fault;

// Seats are numbered from 1; arrays indexed by seat, such as pupils_ and SeatNames, leave entry 0
// unused.
constexpr int SoakSeats = 3;   // as in the window
// DiskOut, DiskIn, InjectFault and FaultOn choose between these two exact folder strings.
const std::string RecordFolder = "/soak/records/";
const std::string SecondFolder = "/soak/second/";

// Count is the number of real actions; it sizes ActionNames and actionCounts_ and is the default
// for an Event.
enum class Action {
    ClickSignInPanel, TypeName, ChooseCount, SignIn, LevelButton, Digit, Point, Erase, SelectQuotient,
    SelectRemainder, Recall, Check, RowMenu, CloseResult, CloseAllRight, Review, KeyboardEdit,
    Quit, ClockJump, InjectFault, ClearFault, DiskOut, DiskIn, Settings, Count
};
// Names are indexed by Action value, so their order must follow the enum; the static_assert checks
// only the count.
const char* const ActionNames[] = {
    "sign-in panel click", "name typed", "question count chosen", "start button", "level button", "digit key",
    "point key", "erase key", "quotient box click", "remainder box click", "recall button", "check button",
    "row menu button", "result picture's menu", "all-right picture's menu", "review button",
    "keyboard into an answer box", "quit button", "clock jump", "fault put in", "fault taken out", "disk out",
    "disk in", "teacher's settings",
};
static_assert(std::size(ActionNames) == static_cast<size_t>(Action::Count));

// Indexed by the Fault value; entry 0 means no fault and Report skips it.
const char* const FaultNames[] = {"none",        "open fails",  "short write", "write error",
                                  "flush error", "close error", "cut fails"};

// Each seat has names of its own and one that every seat may take, so
// two seats sometimes share a second file, or a primary file within a
// minute. The unusable ones cannot become file names.
const std::vector<std::string> SeatNames[] = {
    {}, {"あいう", "たろう", "ﾀﾛｳ", "ゆうき"}, {"はなこ", "Ken", "山田　花子", "ゆうき"}, {"じろう", "A-3", "①", "ゆうき"}};
// TypeName picks one of these in 15 of 100 cases.
const std::vector<std::string> UnusableNames = {"", "a:b", "..", "x/y", "😀", "tab\tname", "?"};

// Answers to the quit question, at random.
class RandomMessages : public MessageBoxes {
public:
    // The soak's own generator is shared by reference, so the answers follow from the seed.
    explicit RandomMessages(std::mt19937_64& rng) : rng_(rng) {}
    long informed = 0, asked = 0, yes = 0;
    void Inform(const std::string&) override { ++informed; }
    bool AskYesNo(const std::string&) override
    {
        ++asked;
        // Yes and No are equally likely; a Yes makes Perform start a new run.
        const bool answer = std::uniform_int_distribution<int>(0, 1)(rng_) == 1;
        yes += answer;
        return answer;
    }

private:
    std::mt19937_64& rng_;
};

// One run of the program, from its start to a quit answered Yes.
struct Run {
    // Members are built in declaration order, so the drill, declared last, receives the already
    // built state, screen, board and random.
    ProgramState state{SoakSeats};
    test::FakeScreen screen{SoakSeats};
    test::FakeBoard board{SoakSeats};
    test::FakeRandom random;
    Drill drill;

    // Clock, messages, beeper, pause and files belong to Soak and outlive each Run; only the
    // members here are new for each run.
    Run(const Clock& clock, MessageBoxes& messages, Beeper& beeper, Pause& pause, FileSeam& files, unsigned seed,
        bool secondFolder)
        : random(seed), drill{state, screen, board, Services{clock, random, messages, beeper, pause, &files}}
    {
        state.RecordDrive = RecordFolder;
        if (secondFolder) state.SecondRecordDir = SecondFolder;
    }
};

// What a pupil means to type next: a right answer or a wrong one, key by key.
struct Step {
    // key is used only by Key steps and holds a digit or '.'.
    enum Kind { Erase, SelectQuotient, SelectRemainder, Key, Check } kind;
    char key = 0;
};
struct Plan {
    // The -1 values never match a real question or try count, so the first PlannedAction always
    // makes a plan.
    int q = -1, tries = -1;
    std::vector<Step> steps;
    size_t next = 0;
};
struct Pupil {
    double skill = 1.0;      // chance of meaning the right answer
    bool stubborn = false;   // never leaves a set with the row menu
    double noise = 1.0;      // how often a key off the plan is pressed
    Plan plan;
};

// The shortest text of a stored answer ("1.2" for 12/10f); empty for a
// remainder of 0 when asked.
std::string TextOf(float value, bool emptyForZero)
{
    // The remainder text follows from the check below.
    if (emptyForZero && value == 0.0f) return "";
    char text[32];
    // to_chars without a format gives the shortest text that reads back to the same float: 3.0f
    // gives "3" and 12/10f gives "1.2".
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A quotient the form rule makes wrong whatever it reads as.
bool WrongByForm(const std::string& q)
{
    // A quotient fails by form with a leading point, such as ".5", or with a trailing zero after a
    // point, such as "1.20" or "3.0". "30" does not, since it has no point.
    return (!q.empty() && q.front() == '.') || (!q.empty() && q.back() == '0' && q.find('.') != std::string::npos);
}

// What the checks compare an event with.
struct Before {
    // TakeBefore fills this before the event changes the seat; the checks then compare the seat
    // with it.
    std::string quotient, remainder, problemText, seen, rightQuotient, rightRemainder;
    bool signedIn = false, menuPending = false, remainderZero = false;
    int q = 0, tries = 0;
};

struct Event {
    Action action = Action::Count;
    int seat = 0;
    // This is an index into LevelButtons, kept so the line check can find the pressed button's
    // start literal.
    int button = -1;   // level buttons
    std::string detail;
};

class Soak {
public:
    // Members are built in declaration order: memory_, then cuts_ over it, then files_ over cuts_.
    // Every call the drill makes meets files_'s fault first. The cast picks the FileSeam
    // constructor instead of copying cuts_.
    explicit Soak(unsigned long long seed) : seed_(seed), rng_(seed), messages_(rng_), cuts_(memory_), files_(static_cast<FileSeam&>(cuts_))
    {
        memory_.AddFolder(RecordFolder);
        memory_.AddFolder(SecondFolder);
        // Each pause moves the clock on by 1 to 2 seconds, so marks take time.
        pause_.during = [this] { clock_.Advance(1.0 + Uniform()); };   // the pause after a mark
        // The first run is built only after the pause hook is in place.
        NewRun();
    }

    int Go(long events)
    {
        const auto started = std::chrono::steady_clock::now();
        for (event_ = 1; event_ <= events; ++event_) {
            Event e = Choose();
            Perform(e);
            std::string why;
            // The failing event is printed apart from history_, which holds only events that
            // passed.
            if (!CheckAfter(e, why)) {
                Report(events, started, stderr);
                std::fprintf(stderr, "\nsoak FAILED: seed %llu, event %ld (%s): %s\n", seed_, event_, Describe(e).c_str(),
                             why.c_str());
                std::fprintf(stderr, "the events before it, oldest first:\n");
                for (const std::string& line : history_) std::fprintf(stderr, "  %s\n", line.c_str());
                for (int s = 1; s <= SoakSeats; ++s)
                    std::fprintf(stderr, "seat %d: shows %s, files \"%s\" \"%s\"\n", s, run_->screen.Seen(s).c_str(),
                                 Seat(s).RecordPath.c_str(), Seat(s).SecondRecordPath.c_str());
                return 1;
            }
            history_.push_back(std::to_string(event_) + ": " + Describe(e));
            // Only the last 20 passed events are kept for the failure report.
            if (history_.size() > 20) history_.pop_front();
        }
        // The loop leaves event_ at events + 1, so it is set back for Report's count.
        event_ = events;
        Report(events, started, stdout);
        return 0;
    }

    // Asks for the files each fresh disk takes away to be kept for
    // WriteRecords, so a comparison of two builds covers the whole run and
    // not only its last disks.
    void KeepWipedFiles() { keepWiped_ = true; }

    // Every record file the run left, byte for byte, under `dir` by its
    // path in the memory folders ("/soak/records/x.rec" as
    // dir/soak/records/x.rec), and the files of the n-th fresh disk's folder
    // as it was taken away under dir/wiped/n/; two builds compare with diff -r.
    bool WriteRecords(const std::filesystem::path& dir) const
    {
        // Current files go under dir; each wiped disk goes under wiped/1, wiped/2 and so on, in
        // the order taken.
        if (!WriteFiles(dir, memory_.files)) return false;
        for (size_t n = 0; n < wiped_.size(); ++n)
            if (!WriteFiles(dir / "wiped" / std::to_string(n + 1), wiped_[n])) return false;
        return true;
    }

private:
    static bool WriteFiles(const std::filesystem::path& dir, const std::map<std::string, std::string>& files)
    {
        for (const auto& [path, bytes] : files) {
            // relative_path drops the root, so "/soak/records/x.rec" lands at
            // dir/soak/records/x.rec.
            const std::filesystem::path out = dir / std::filesystem::path(path).relative_path();
            std::error_code ec;
            // An error here is left to show up as the failed flush below.
            std::filesystem::create_directories(out.parent_path(), ec);
            std::ofstream file(out, std::ios::binary | std::ios::trunc);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!file.flush()) {
                std::fprintf(stderr, "soak: cannot write %s\n", out.string().c_str());
                return false;
            }
        }
        return true;
    }

    void KeepWiped(const std::string& folder)
    {
        // One map is added per fresh disk, even when its folder held no files.
        std::map<std::string, std::string>& kept = wiped_.emplace_back();
        for (const auto& [path, bytes] : memory_.files)
            if (path.starts_with(folder)) kept.emplace(path, bytes);
    }

    // ---- randomness
    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    // This gives 0 to n - 1; callers pass n of at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <typename T> const T& PickOf(const std::vector<T>& v) { return v[static_cast<size_t>(Pick(static_cast<int>(v.size())))]; }

    // Picks by weight; a weight of 0 leaves an action out.
    Action Weighted(const std::vector<std::pair<Action, double>>& choices)
    {
        // The draw lands in the band of its action. For example, with weights {10, 0.3} and a draw
        // of 10.1, the first band fails and the remaining 0.1 picks the second action.
        double total = 0;
        for (const auto& c : choices) total += c.second;
        double u = Uniform() * total;
        for (const auto& c : choices) {
            if (u < c.second) return c.first;
            u -= c.second;
        }
        // This is reached only when rounding puts the draw at the total.
        return choices.back().first;
    }

    void NewRun()
    {
        ++runs_;
        // The old run is destroyed before the next is built, since both use the same services.
        run_.reset();
        // Without a second line in RECDRV.DAT now and then.
        run_ = std::make_unique<Run>(clock_, messages_, beeper_, pause_, files_, static_cast<unsigned>(rng_()),
                                     Uniform() < 0.7);
        // Pupils start over with the run: no skill changes and no plan.
        pupils_ = {};
    }

    Drill& drill() { return run_->drill; }
    SeatState& Seat(int s) { return run_->state.Seat(s); }
    bool Shown(int s, SeatControl c) const { return run_->screen.IsVisible(s, c); }

    // ---- choosing an event the window can deliver
    Event Choose()
    {
        Event e;
        const double u = Uniform();
        // Draw shares: 80% seat, 10% clock, 3% fault in, 4% fault out, 0.5% disk out, 2% disk in,
        // 0.3% settings, 0.2% quit.
        if (u < 0.80) {
            e.seat = 1 + Pick(SoakSeats);
            e.action = ChooseForSeat(e.seat);
        } else if (u < 0.90) e.action = Action::ClockJump;
        else if (u < 0.93) e.action = Action::InjectFault;
        else if (u < 0.97) e.action = Action::ClearFault;
        else if (u < 0.975) e.action = Action::DiskOut;
        else if (u < 0.995) e.action = Action::DiskIn;
        else if (u < 0.998) e.action = Action::Settings;
        else e.action = Action::Quit;
        return e;
    }

    // Only what lies on top in the seat's row takes a click; the answer box
    // that has the keyboard keeps it while covered, so typing reaches it
    // whenever it is not hidden.
    Action ChooseForSeat(int s)
    {
        const std::string seen = run_->screen.Seen(s);
        // Keyboard edits get weight only while the quotient box is visible.
        const double keyboard = Shown(s, SeatControl::QuotientBox) ? 0.3 : 0.0;
        if (seen == "sign-in")
            return Weighted({{Action::ClickSignInPanel, 1}, {Action::TypeName, 3}, {Action::ChooseCount, 1},
                             {Action::SignIn, 3}});
        if (seen == "level menu") return Weighted({{Action::LevelButton, 10}, {Action::KeyboardEdit, keyboard}});
        if (seen == "result")
            return Weighted({{Action::CloseResult, 3}, {Action::Review, Shown(s, SeatControl::ReviewButton) ? 3 : 0},
                             {Action::KeyboardEdit, keyboard}});
        if (seen == "all right") return Weighted({{Action::CloseAllRight, 3}, {Action::KeyboardEdit, keyboard}});
        // The board: the pupil mostly follows a plan, sometimes presses anything.
        const Pupil& p = pupils_[static_cast<size_t>(s)];
        // These are 0 or 1 flags that zero out presses on hidden controls.
        const double keys = Shown(s, SeatControl::Keypad) ? 1 : 0, boxes = Shown(s, SeatControl::QuotientBox) ? 1 : 0;
        const Action planned = PlannedAction(s);
        const double n = p.noise;
        // The planned step's weight of 30 is set against presses scaled by noise. At noise 0.02
        // the plan almost always wins, and a stubborn pupil never picks the row menu.
        return Weighted({{planned, 30}, {Action::Digit, 3 * keys * n}, {Action::Point, keys * n},
                         {Action::Erase, keys * n}, {Action::SelectQuotient, boxes * n},
                         {Action::SelectRemainder, boxes * n}, {Action::Recall, n},
                         {Action::Check, 2 * n * (Shown(s, SeatControl::CheckButton) ? 1 : 0)},
                         {Action::RowMenu, p.stubborn ? 0 : 0.3 * n}, {Action::KeyboardEdit, keyboard * n}});
    }

    // The plan's next step as an action; the plan is made again for each
    // try of each question.
    Action PlannedAction(int s)
    {
        Pupil& p = pupils_[static_cast<size_t>(s)];
        const SeatState& seat = Seat(s);
        const int q = seat.QuestionNumber();
        const int tries = q >= 1 ? seat.Record(q).Tries : 0;
        // A new plan is made when the question or its try count changed or the steps ran out. For
        // example, a recorded wrong check moves tries from 1 to 2 and starts a fresh plan.
        if (p.plan.q != q || p.plan.tries != tries || p.plan.next >= p.plan.steps.size()) MakePlan(s, q, tries);
        const Step& step = p.plan.steps[p.plan.next];
        switch (step.kind) {
        case Step::Erase: return Action::Erase;
        case Step::SelectQuotient: return Action::SelectQuotient;
        case Step::SelectRemainder: return Action::SelectRemainder;
        case Step::Check: return Action::Check;
        case Step::Key: return step.key == '.' ? Action::Point : Action::Digit;
        }
        return Action::Check;
    }

    void MakePlan(int s, int q, int tries)
    {
        Pupil& p = pupils_[static_cast<size_t>(s)];
        const SeatState& seat = Seat(s);
        std::string quotient, remainder;
        // A skilled pupil means the right answer, sometimes typing "0" for an empty remainder or
        // adding a trailing point.
        if (q >= 1 && Uniform() < p.skill) {
            quotient = TextOf(seat.Record(q).RightQuotient, false);
            remainder = TextOf(seat.Record(q).RightRemainder, true);
            if (remainder.empty() && Uniform() < 0.2) remainder = "0";
            if (quotient.find('.') == std::string::npos && Uniform() < 0.1) quotient += ".";   // "12." reads 12
        } else if (p.stubborn) {
            // A stubborn pupil types one digit from 1 to 9.
            quotient = std::string(1, static_cast<char>('1' + Pick(9)));   // quick and mostly wrong
        } else {
            // Before the first question there is no right answer, so "1" is varied.
            quotient = WrongAnswer(q >= 1 ? TextOf(seat.Record(q).RightQuotient, false) : "1");
            if (Uniform() < 0.3) remainder = std::to_string(Pick(10));
        }
        // The designated initializer also empties the steps and sets next to 0.
        p.plan = Plan{.q = q, .tries = tries};
        // Stubborn plans skip the erase and box choice, so their keys add to whatever the focused
        // box holds.
        if (!p.stubborn) {
            p.plan.steps.push_back({Step::Erase});
            p.plan.steps.push_back({Step::SelectQuotient});
        }
        for (char c : quotient) p.plan.steps.push_back({Step::Key, c});
        if (!remainder.empty()) {
            p.plan.steps.push_back({Step::SelectRemainder});
            for (char c : remainder) p.plan.steps.push_back({Step::Key, c});
        }
        p.plan.steps.push_back({Step::Check});
    }

    // A near miss of the right text, or one the form rule refuses, or
    // nothing at all.
    std::string WrongAnswer(const std::string& right)
    {
        switch (Pick(6)) {
        case 0: return "";                                                       // the empty-box message
        // "0.5" becomes ".5" and "12" becomes ".12".
        case 1: return right.starts_with("0.") ? right.substr(1) : "." + right;  // leading point
        // "1.2" becomes "1.20" and "12" becomes "12.0".
        case 2: return right.find('.') != std::string::npos ? right + "0" : right + ".0";   // trailing zero
        case 3: {
            std::string t = right;
            const size_t i = static_cast<size_t>(Pick(static_cast<int>(t.size())));
            // The digit moves by 1 to 9 places mod 10, so it always changes: '7' moved by 3
            // becomes '0'. A chosen point stays.
            if (t[i] != '.') t[i] = static_cast<char>('0' + (t[i] - '0' + 1 + Pick(9)) % 10);
            return t;
        }
        case 4: return right + right;
        default: {
            std::string t;
            // One to four characters, each a point 1 time in 6.
            for (int n = 1 + Pick(4); n > 0; --n) t += Pick(6) == 0 ? '.' : static_cast<char>('0' + Pick(10));
            return t;
        }
        }
    }

    // ---- performing an event as the window would
    void Perform(Event& e)
    {
        ++actionCounts_[static_cast<size_t>(e.action)];
        // before_ is reset so that seatless events are compared with defaults.
        before_ = Before{};
        if (e.seat != 0) TakeBefore(e.seat);
        // The health of the second folder is taken before the event acts: the folder is present
        // and no live fault targets it.
        secondHealthy_ = memory_.HasFolder(SecondFolder) && !FaultOn(SecondFolder);
        const long struckBefore = files_.struck, cutsBefore = cuts_.struck;
        const Fault faultBefore = files_.fault;
        const int s = e.seat;
        Pupil* pupil = s ? &pupils_[static_cast<size_t>(s)] : nullptr;
        // A planned step moves the plan on; any other press leaves it.
        auto planStep = [&](Action a) {
            // A press that matches the next planned step consumes it and yields its key; any other
            // press returns '\0' and leaves the plan.
            if (pupil && pupil->plan.next < pupil->plan.steps.size() && PlannedActionMatches(*pupil, a)) {
                const Step step = pupil->plan.steps[pupil->plan.next++];
                return step.key;
            }
            return '\0';
        };
        switch (e.action) {
        case Action::ClickSignInPanel: ClickSignInPanel(drill(), s); break;
        case Action::TypeName:
            // This only changes the name box on the fake screen.
            run_->screen.At(s).name = Uniform() < 0.85 ? PickOf(SeatNames[s]) : PickOf(UnusableNames);
            e.detail = "\"" + run_->screen.At(s).name + "\"";
            break;
        case Action::ChooseCount: run_->screen.At(s).questionCount = std::vector<int>{5, 8, 10}[static_cast<size_t>(Pick(3))]; break;
        case Action::SignIn: mirute::SignIn(drill(), s); break;
        case Action::LevelButton: {
            e.button = Pick(static_cast<int>(LevelButtons.size()));
            const LevelButton& b = LevelButtons[static_cast<size_t>(e.button)];
            e.detail = "level " + std::to_string(b.level);
            const double kinds[] = {0.0, 0.5, 0.85, 1.0};
            // Skill 0 makes a stubborn pupil; noise and plan are chosen again at every level
            // start.
            pupil->skill = kinds[Pick(4)];
            pupil->stubborn = pupil->skill == 0.0;
            pupil->noise = std::vector<double>{0.02, 0.3, 1.0}[static_cast<size_t>(Pick(3))];
            pupil->plan = Plan{};
            StartLevel(drill(), s, b.level, b.startLiteral);
            break;
        }
        case Action::Digit: {
            const char planned = planStep(Action::Digit);
            const int digit = planned ? planned - '0' : Pick(10);
            e.detail = std::to_string(digit);
            PressDigit(drill(), s, digit);
            break;
        }
        case Action::Point: planStep(Action::Point); PressPoint(drill(), s); break;
        case Action::Erase: planStep(Action::Erase); EraseAnswer(drill(), s); break;
        case Action::SelectQuotient: planStep(Action::SelectQuotient); SelectQuotientBox(drill(), s); break;
        case Action::SelectRemainder: planStep(Action::SelectRemainder); SelectRemainderBox(drill(), s); break;
        case Action::Recall: RecallAnswer(drill(), s); break;
        case Action::Check:
            planStep(Action::Check);
            // The detail comes from before_ because the check changes the seat's typed text.
            e.detail = "\"" + before_.quotient + "\" \"" + before_.remainder + "\" at question " + std::to_string(before_.q);
            CheckAnswer(drill(), s);
            break;
        case Action::RowMenu: RowMenu(drill(), s); break;
        case Action::CloseResult: CloseResultPicture(drill(), s); break;
        case Action::CloseAllRight: CloseAllRightPicture(drill(), s); break;
        case Action::Review: StartReview(drill(), s); pupil->plan = Plan{}; break;
        case Action::KeyboardEdit: KeyboardEdit(e); break;
        case Action::Quit:
            if (ConfirmQuit(messages_)) {
                e.detail = "Yes: the program starts again";
                // The files, oracle and clock carry over, so the new run must respect records the
                // old one left.
                NewRun();
            } else {
                e.detail = "No";
            }
            break;
        case Action::ClockJump: ClockJump(e); break;
        case Action::Settings: {
            const TeacherSettings settings{Uniform() < 0.5, Uniform() < 0.7};
            ApplyTeacherSettings(drill(), settings);
            e.detail = std::string(settings.ShowRightAnswer ? "answer shown" : "no answer") +
                       (settings.Review ? ", review" : ", no review");
            break;
        }
        case Action::InjectFault: InjectFault(e); break;
        case Action::ClearFault:
            files_.Clear();
            cuts_.Clear();
            break;
        case Action::DiskOut: {
            const std::string& folder = Uniform() < 0.5 ? RecordFolder : SecondFolder;
            memory_.RemoveFolder(folder);
            e.detail = folder;
            break;
        }
        case Action::DiskIn: {
            const std::string& folder = Uniform() < 0.5 ? RecordFolder : SecondFolder;
            // A fresh disk comes 30 of 100 times. Its files are copied out when asked, then
            // emptied, and the oracle is told so that their restart from empty passes.
            const bool fresh = Uniform() < 0.3;
            if (fresh) {
                if (keepWiped_) KeepWiped(folder);
                memory_.EmptyFolder(folder);
                oracle_.FreshDisk(folder);
            }
            memory_.AddFolder(folder);
            e.detail = folder + (fresh ? " (a fresh disk)" : "");
            break;
        }
        case Action::Count: break;
        }
        // Failed calls count against the fault in place when the event began.
        if (faultBefore != Fault::None) struckByFault_[static_cast<size_t>(faultBefore)] += files_.struck - struckBefore;
        struckByFault_[static_cast<size_t>(Fault::CutFails)] += cuts_.struck - cutsBefore;
    }

    bool PlannedActionMatches(const Pupil& p, Action a) const
    {
        // Callers check beforehand that a step remains.
        const Step& step = p.plan.steps[p.plan.next];
        switch (step.kind) {
        case Step::Erase: return a == Action::Erase;
        case Step::SelectQuotient: return a == Action::SelectQuotient;
        case Step::SelectRemainder: return a == Action::SelectRemainder;
        case Step::Check: return a == Action::Check;
        case Step::Key: return a == (step.key == '.' ? Action::Point : Action::Digit);
        }
        return false;
    }

    bool FaultOn(const std::string& folder) const
    {
        // A fault counts only while strikes remain (negative means until taken out) and it targets
        // exactly this folder.
        auto on = [&](const FaultyFiles& f) { return f.fault != Fault::None && f.strikes != 0 && f.pathPart == folder; };
        return on(files_) || on(cuts_);
    }

    void TakeBefore(int s)
    {
        const SeatState& seat = Seat(s);
        before_.quotient = seat.TypedQuotient;
        before_.remainder = seat.TypedRemainder;
        before_.problemText = seat.ProblemText;
        before_.seen = run_->screen.Seen(s);
        before_.signedIn = seat.QuestionTotal != 0;
        before_.menuPending = seat.MenuLinePending;
        before_.q = seat.QuestionNumber();
        if (before_.q >= 1) {
            const QuestionRecord& question = seat.Record(before_.q);
            before_.tries = question.Tries;
            const float remainder = question.RightRemainder;
            before_.rightQuotient = TextOf(question.RightQuotient, false);
            before_.rightRemainder = TextOf(remainder, true);
            // A right remainder of 0 lets either an empty box or "0" count as right.
            before_.remainderZero = remainder == 0.0f;
        }
    }

    // Typing or deleting in the answer box that has the keyboard, as the
    // window hands the box's edited text on; the box takes only what the
    // keypad could type.
    void KeyboardEdit(Event& e)
    {
        const AnswerBoxId box = Uniform() < 0.7 ? AnswerBoxId::Quotient : AnswerBoxId::Remainder;
        std::string text = Seat(e.seat).Typed(box);
        // The position runs from 0 to the text's length, so appending is possible.
        const size_t at = static_cast<size_t>(Pick(static_cast<int>(text.size()) + 1));
        switch (Pick(3)) {
        // A point is inserted 1 time in 5, otherwise a digit.
        case 0: text.insert(at, 1, Pick(5) == 0 ? '.' : static_cast<char>('0' + Pick(10))); break;
        case 1: if (at < text.size()) text.erase(at, 1); break;
        // The text is replaced by a value in tenths: a pick of 123 gives "12.3".
        default: text = TextOf(static_cast<float>(Pick(1000)) / 10.0f, false); break;   // all selected, retyped
        }
        TypeIntoBox(drill(), e.seat, box, text);
        e.detail = std::string(box == AnswerBoxId::Quotient ? "quotient" : "remainder") + " \"" + text + "\"";
    }

    void ClockJump(Event& e)
    {
        const double u = Uniform();
        double s;
        // Jumps: 50% under 5 s, 30% 5 to 120 s, 15% 2 minutes to an hour, 5% 1 to 16 hours.
        if (u < 0.5) s = 5 * Uniform();
        else if (u < 0.8) s = 5 + 115 * Uniform();
        else if (u < 0.95) s = 120 + 3480 * Uniform();
        else s = 3600 + 15 * 3600 * Uniform();
        const int dayBefore = clock_.day;
        clock_.Advance(s);
        // No jump exceeds 16 hours, so it crosses at most one midnight.
        if (clock_.day != dayBefore) ++midnights_;
        e.detail = std::to_string(static_cast<long>(s)) + " s to " + clock_.DateText() + " " + clock_.TimeText();
    }

    void InjectFault(Event& e)
    {
        // The values 1 to 5 go to files_; the cut fault is put only into cuts_ below.
        const Fault f = static_cast<Fault>(1 + Pick(5));
        const std::string& folder = Uniform() < 0.5 ? RecordFolder : SecondFolder;
        // -1 strikes means until taken out; pass is the number of calls let through first.
        const int strikes = std::vector<int>{1, 1, 2, 3, 10, -1, -1}[static_cast<size_t>(Pick(7))];
        const int pass = std::vector<int>{0, 0, 0, 1, 2, 3}[static_cast<size_t>(Pick(6))];
        files_.Inject(f, folder, strikes, pass);
        ++faultCounts_[static_cast<size_t>(f)];
        e.detail = std::string(FaultNames[static_cast<size_t>(f)]) + " in " + folder + ", " +
                   (strikes < 0 ? std::string("until taken out") : std::to_string(strikes) + " times") +
                   (pass ? ", after " + std::to_string(pass) + " calls" : "");
        // Now and then, in the second folder, the cut that takes a failed
        // write out of a copy fails as well.
        if (folder == SecondFolder && Uniform() < 0.3) {
            const int cutStrikes = 1 + Pick(3);
            cuts_.Inject(Fault::CutFails, folder, cutStrikes);
            ++faultCounts_[static_cast<size_t>(Fault::CutFails)];
            e.detail += ", and the cut " + std::to_string(cutStrikes) + " times";
        }
    }

    // ---- the checks after every event
    bool CheckAfter(const Event& e, std::string& why)
    {
        // A handle left open in either layer fails the event.
        if (files_.OpenHandles() + cuts_.OpenHandles() != 0) {
            why = std::to_string(files_.OpenHandles()) + " record file(s) left open";
            return false;
        }
        const ProgramState& state = run_->state;
        const int s = e.seat;
        // Only a SignIn that took a seat from signed-out to signed-in restarts that seat's
        // second-file stream.
        const bool signedIn = e.action == Action::SignIn && !before_.signedIn && Seat(s).QuestionTotal != 0;
        std::vector<std::string> added;
        // The oracle runs first because it fills added.
        if (!oracle_.CheckEvent(state, s, signedIn, memory_, added, why)) return Fail(why, s, "record files", why);
        if (s && !CheckLinesOfEvent(e, added, why)) return Fail(why, s, "lines of the event", why);
        // A second file must be caught up only after lines were added while its folder was present
        // and free of faults.
        if (s && !added.empty() && secondHealthy_ && !state.SecondRecordDir.empty() &&
            !oracle_.SecondFileComplete(state, s, memory_))
            return Fail(why, s, "second file", "not caught up although its folder could be written");
        for (int seat = 1; seat <= SoakSeats; ++seat) {
            // Every seat is checked, not only the one that acted.
            if (!CheckSeat(state, run_->screen, run_->board, seat, why)) return Fail(why, seat, "seat", why);
            maxQuestion_ = std::max(maxQuestion_, Seat(seat).QuestionNumber());
        }
        run_->board.calls.clear();   // only the rows count here
        return true;
    }

    static bool Fail(std::string& why, int seat, const char* check, const std::string& what)
    {
        // For example, "seat check of seat 2: …".
        why = std::string(check) + " check" + (seat ? " of seat " + std::to_string(seat) : "") + ": " + what;
        return false;
    }

    // The lines a seat's event wrote are the ones its button writes, and
    // what it did on the screen fits whether they were written.
    bool CheckLinesOfEvent(const Event& e, const std::vector<std::string>& added, std::string& why)
    {
        const int s = e.seat;
        std::vector<LineForm> forms(added.size());
        // The oracle has already passed each line's form, so each one reads.
        for (size_t i = 0; i < added.size(); ++i) ReadLineForm(added[i], forms[i], why);
        // Start and Menu lines must carry the current clock time.
        const std::string now = clock_.TimeText();
        auto fail = [&](const std::string& what) {
            why = what + " (" + std::to_string(added.size()) + " line(s)" + (added.empty() ? "" : ", first \"" + added[0] + "\"") + ")";
            return false;
        };
        auto isMenu = [&](size_t i) { return forms[i].kind == LineKind::Menu && forms[i].time == now; };
        const SeatState& seat = Seat(s);
        const std::string seen = run_->screen.Seen(s);
        switch (e.action) {
        case Action::SignIn:
            // A sign-in that took writes exactly its header.
            if (!before_.signedIn && seat.QuestionTotal != 0)
                return (added.size() == 1 && added[0] == HeaderLine(run_->screen.At(s).name)) ||
                       fail("a sign-in that did not write its header alone");
            // A sign-in whose second file failed keeps its header in the primary file.
            return added.empty() || (added.size() == 1 && added[0] == HeaderLine(run_->screen.At(s).name)) ||
                   fail("a sign-in that failed wrote another line than its header");
        case Action::LevelButton:
        case Action::Review: {
            const char* literal = nullptr;
            // A review uses the start literal of the seat's current level; a level button uses
            // that of the button pressed.
            for (const LevelButton& b : LevelButtons)
                if (b.level == seat.Level) literal = b.startLiteral;
            if (e.action == Action::LevelButton) literal = LevelButtons[static_cast<size_t>(e.button)].startLiteral;
            const bool started = seen == "board";
            // A review first writes the menu line the end of its set could not.
            size_t first = 0;
            if (e.action == Action::Review && before_.menuPending && !added.empty()) {
                if (!isMenu(0)) return fail("a review wrote another line before its pending menu line");
                first = 1;
            }
            // After the optional pending menu line, there may be at most one start line, and
            // exactly one when the board shows.
            const size_t starts = added.size() - first;
            if (starts > 1 || (started && starts != 1)) return fail("a level start that did not write one start line");
            if (starts == 1 && (forms[first].kind != LineKind::Start || forms[first].literal != literal ||
                                forms[first].time != now))
                return fail("a level start wrote another line than its start line");
            return true;
        }
        case Action::Check: {
            if (before_.quotient.empty()) return added.empty() || fail("a check of an empty box wrote a line");
            // A try counts exactly when its line is recorded.
            const int tries = seat.Record(before_.q).Tries;
            // The try must stay on the same question with the board still showing for its count to
            // be compared.
            const bool sameQuestion = seat.QuestionNumber() == before_.q && seen == "board";
            if (added.empty())
                return (sameQuestion && tries == before_.tries) || fail("a check that wrote nothing moved on");
            if (sameQuestion && tries != before_.tries + 1) return fail("a recorded check did not count its try");
            const LineForm& a = forms[0];
            if ((a.kind != LineKind::AnswerRight && a.kind != LineKind::AnswerWrong) || a.quotient != before_.quotient ||
                a.problem != before_.problemText)
                return fail("a check wrote another line than the answer as typed");
            const bool right = a.kind == LineKind::AnswerRight;
            // The remainder also counts as right when the right one is 0 and the box is empty or
            // "0".
            const bool remainderRight = before_.remainder == before_.rightRemainder ||
                                        (before_.remainderZero && (before_.remainder.empty() || before_.remainder == "0"));
            if (!right && before_.quotient == before_.rightQuotient && remainderRight)
                return fail("the right answer was marked wrong");
            if (right && WrongByForm(before_.quotient)) return fail("a quotient of a wrong form was marked right");
            const bool finished = seen == "result" || seen == "all right";
            // A second line is allowed only as the menu line of a set that the check just
            // finished.
            if (added.size() > 2 || (added.size() == 2 && !(finished && isMenu(1))))
                return fail("a check wrote more than its answer line and the set's menu line");
            return true;
        }
        case Action::RowMenu:
            // The level menu shows exactly when its line is written.
            if (added.empty()) return seen == before_.seen || fail("the row menu moved on without its line");
            return (added.size() == 1 && isMenu(0) && seen == "level menu") ||
                   fail("the row menu wrote another line than the menu line");
        case Action::CloseResult:
        case Action::CloseAllRight: {
            // A menu line the end of the set could not write comes first.
            if (!before_.menuPending) return added.empty() || fail("a picture's menu button wrote a line it did not owe");
            const bool written = added.size() == 1 && isMenu(0);
            // The owed menu line is written exactly when the view changed.
            return ((written || added.empty()) && written == (seen != before_.seen)) ||
                   fail("a picture closed without the menu line it owed, or stayed with it written");
        }
        default: return added.empty() || fail("an event that writes nothing wrote a line");
        }
    }

    // ---- the figures
    std::string Describe(const Event& e) const
    {
        std::string text = ActionNames[static_cast<size_t>(e.action)];
        if (e.seat) text += " seat " + std::to_string(e.seat);
        if (!e.detail.empty()) text += " " + e.detail;
        return text;
    }

    void Report(long events, std::chrono::steady_clock::time_point started, FILE* out) const
    {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(out, "soak: seed %llu, %ld of %ld events, %.1f s, %ld runs of the program, %ld midnights\n",
                     seed_, event_, events, seconds, runs_, midnights_);
        std::fprintf(out, "actions:\n");
        for (size_t i = 0; i < static_cast<size_t>(Action::Count); ++i)
            std::fprintf(out, "  %-30s %ld\n", ActionNames[i], actionCounts_[i]);
        std::fprintf(out, "faults (put in, calls they failed):\n");
        // This starts at 1 to skip the "none" entry.
        for (size_t i = 1; i < std::size(FaultNames); ++i)
            std::fprintf(out, "  %-30s %ld, %ld\n", FaultNames[i], faultCounts_[i], struckByFault_[i]);
        std::fprintf(out, "messages %ld, quit questions %ld (Yes %ld), highest question reached %d\n", messages_.informed,
                     messages_.asked, messages_.yes, maxQuestion_);
    }

    unsigned long long seed_;
    // rng_ is declared before messages_, which keeps a reference to it.
    std::mt19937_64 rng_;
    SoakClock clock_;
    RandomMessages messages_;
    test::FakeBeeper beeper_;
    test::FakePause pause_;
    test::MemoryFiles memory_;
    FaultyFiles cuts_;    // the cuts that take a failed write out again
    FaultyFiles files_;   // every other fault
    std::unique_ptr<Run> run_;
    RecordOracle oracle_;
    // Indexed by seat number; entry 0 is unused.
    std::array<Pupil, SoakSeats + 1> pupils_{};
    Before before_;
    bool secondHealthy_ = false;

    long event_ = 0, runs_ = 0, midnights_ = 0;
    int maxQuestion_ = 0;
    std::array<long, static_cast<size_t>(Action::Count)> actionCounts_{};
    std::array<long, std::size(FaultNames)> faultCounts_{}, struckByFault_{};
    std::deque<std::string> history_;
    bool keepWiped_ = false;
    std::vector<std::map<std::string, std::string>> wiped_;   // by fresh disk, oldest first
};

}  // namespace
}  // namespace mirute::soak

int main(int argc, char** argv)
{
    unsigned long long seed = 20260613;
    long events = 10000;
    const char* recordsOut = nullptr;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seed") == 0 && hasValue) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--events") == 0 && hasValue) events = std::strtol(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--records-out") == 0 && hasValue) recordsOut = argv[++i];
        else {
            // An unknown flag, or a flag with no value after it, ends with usage and code 2.
            std::fprintf(stderr, "usage: %s [--seed N] [--events N] [--records-out DIR]\n", argv[0]);
            return 2;
        }
    }
    mirute::soak::Soak soak(seed);
    // Wiped disks are kept only when records are to be written.
    if (recordsOut != nullptr) soak.KeepWipedFiles();
    const int result = soak.Go(events);
    // A failed write returns 1 even if the soak passed.
    if (recordsOut != nullptr && !soak.WriteRecords(recordsOut)) return 1;
    return result;
}
