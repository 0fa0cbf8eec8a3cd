/*
 * Keeps, for each seat of the browser version, a plain record of what the page should show, plus
 * an outbox of one-off events, and turns a seat's record into JSON. The setters take the same
 * calls as the desktop row (visibility, box text, score, problem, right answer) and only store
 * values. `ViewJson` builds the full snapshot, choosing the panel on top and adding the level list
 * and the worked division only where they are needed. Marks and messages go into the outbox
 * instead, where `TakeOutbox` drains them and `PutBack` returns any that were not delivered. Seats
 * are numbered from 1, and outboxes are reached with `at`, which throws for a seat out of range.
 */
#include "ui/browser/BrowserSeats.h"

#include <QJsonArray>
#include <string_view>

#include "problems/WorkedDivision.h"
#include "seats/LevelButtons.h"

namespace mirute {
namespace {

// `fromStdString` reads the bytes as UTF-8.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

size_t Index(SeatControl control) { return static_cast<size_t>(control); }

// The panel on top, as the desktop stacks them: the result pictures over
// the sign-in panel, the sign-in panel over the level menu, all over the
// board.
const char* PanelOf(const BrowserSeatView& view)
{
    // The order of these checks sets the stacking: a seat with both the result picture and the
    // sign-in panel visible reports "result".
    if (view.visible[Index(SeatControl::ResultPicture)]) return "result";
    if (view.visible[Index(SeatControl::AllRightPicture)]) return "allright";
    if (view.visible[Index(SeatControl::SignInPanel)]) return "signin";
    if (view.visible[Index(SeatControl::LevelMenu)]) return "menu";
    return "board";
}

QJsonObject WorkedJson(const GeneratedProblem& problem)
{
    // The worked division is worked out again on every `ViewJson` call that carries a right
    // answer.
    const WorkedDivision worked = WorkDivision(problem);
    QJsonArray cells, lines, steps;
    for (const WorkedCell& cell : worked.cells) {
        cells.append(QJsonObject{{"row", cell.row}, {"column", cell.column},
                                 {"text", QString(QChar::fromLatin1(cell.text))}, {"step", cell.step}});
    }
    for (const WorkedLine& line : worked.lines) {
        lines.append(QJsonObject{{"row", line.row}, {"fromColumn", line.fromColumn}, {"toColumn", line.toColumn},
                                 {"step", line.step}});
    }
    for (const WorkedStep& step : worked.steps) {
        QJsonArray marked;
        // Cell indices go out as `qint64`, since `QJsonValue` has no `size_t` constructor.
        for (size_t cell : step.marked) marked.append(static_cast<qint64>(cell));
        steps.append(QJsonObject{{"caption", Text(step.Caption())}, {"marked", marked}});
    }
    return QJsonObject{{"rows", worked.rows}, {"firstColumn", worked.firstColumn}, {"lastColumn", worked.lastColumn},
                       {"cells", cells}, {"lines", lines}, {"steps", steps}, {"answer", Text(worked.answer)}};
}

QJsonArray LevelsJson()
{
    QJsonArray levels;
    for (const LevelButton& button : LevelButtons)
        levels.append(QJsonObject{{"level", button.level}, {"caption", QString::fromUtf8(button.caption)}});
    return levels;
}

}  // namespace

BrowserSeats::BrowserSeats(int seatCount)
    : views_(static_cast<size_t>(seatCount)), outboxes_(static_cast<size_t>(seatCount))
{
    // Every seat starts in the reset state.
    for (int seat = 1; seat <= seatCount; ++seat) ResetSeat(seat);
}

void BrowserSeats::ResetSeat(int seat)
{
    // A fresh record with only the sign-in panel and the level menu visible, so the page shows
    // "signin"; any pending events are dropped.
    View(seat) = BrowserSeatView{};
    View(seat).visible[Index(SeatControl::SignInPanel)] = true;
    View(seat).visible[Index(SeatControl::LevelMenu)] = true;
    outboxes_.at(static_cast<size_t>(seat - 1)).clear();
}

QJsonObject BrowserSeats::ViewJson(int seat) const
{
    // Built on the first call and shared by all seats.
    static const QJsonArray levels = LevelsJson();
    const BrowserSeatView& v = View(seat);
    const char* panel = PanelOf(v);
    QJsonObject json{
        {"panel", panel},
        {"name", Text(v.name)},
        {"header", Text(v.header)},
        {"instruction", Text(v.instruction)},
        {"instructionPoints", v.instructionPoints},
        {"expression", Text(v.expression)},
        {"showQuotient", v.visible[Index(SeatControl::QuotientBox)]},
        {"showRemainder", v.visible[Index(SeatControl::RemainderBox)]},
        {"showKeypad", v.visible[Index(SeatControl::Keypad)]},
        {"showCheck", v.visible[Index(SeatControl::CheckButton)]},
        {"quotient", Text(v.quotient)},
        {"remainder", Text(v.remainder)},
        {"active", v.active == AnswerBoxId::Remainder ? "remainder" : "quotient"},
        {"score", Text(v.score)},
        {"showReview", v.visible[Index(SeatControl::ReviewButton)]},
    };
    // The level buttons only where the page draws them.
    if (std::string_view(panel) == "menu") json.insert("levels", levels);
    // Both the answer text and its problem are needed; otherwise the field is an explicit null.
    if (v.rightAnswer && v.rightAnswerProblem) {
        json.insert("rightAnswer",
                    QJsonObject{{"text", Text(*v.rightAnswer)}, {"worked", WorkedJson(*v.rightAnswerProblem)}});
    } else {
        json.insert("rightAnswer", QJsonValue::Null);
    }
    return json;
}

std::vector<QJsonObject> BrowserSeats::TakeOutbox(int seat)
{
    std::vector<QJsonObject> taken;
    // Swapping hands over the events and leaves the seat's outbox empty.
    taken.swap(outboxes_.at(static_cast<size_t>(seat - 1)));
    return taken;
}

void BrowserSeats::PutBack(int seat, const std::vector<QJsonObject>& events)
{
    auto& outbox = outboxes_.at(static_cast<size_t>(seat - 1));
    // Returned events go in front of any that arrived since, so `[a, b]` put back before `[c]`
    // gives `[a, b, c]`.
    outbox.insert(outbox.begin(), events.begin(), events.end());
}

void BrowserSeats::Inform(int seat, const std::string& text)
{
    // Messages are events, not view state, so each is delivered once.
    outboxes_.at(static_cast<size_t>(seat - 1)).push_back(QJsonObject{{"t", "message"}, {"text", Text(text)}});
}

void BrowserSeats::SetVisible(int seat, SeatControl control, bool visible) { View(seat).visible[Index(control)] = visible; }

bool BrowserSeats::IsVisible(int seat, SeatControl control) const { return View(seat).visible[Index(control)]; }

std::string BrowserSeats::NameText(int seat) const { return View(seat).name; }

int BrowserSeats::ChosenQuestionCount(int seat) const { return View(seat).questionCount; }

// Any box other than the remainder writes the quotient text.
void BrowserSeats::ShowBoxText(int seat, AnswerBoxId box, const std::string& text)
{
    (box == AnswerBoxId::Remainder ? View(seat).remainder : View(seat).quotient) = text;
}

void BrowserSeats::ShowActiveBox(int seat, AnswerBoxId box) { View(seat).active = box; }

void BrowserSeats::SetScoreText(int seat, const std::string& text) { View(seat).score = text; }

// Clears only the header and the problem text; answers, score and right answer stay.
void BrowserSeats::ClearSeatRow(int seat)
{
    BrowserSeatView& v = View(seat);
    v.header.clear();
    v.instruction.clear();
    v.expression.clear();
}

void BrowserSeats::DrawSeatHeader(int seat, const std::string& header) { View(seat).header = header; }

void BrowserSeats::DrawProblem(int seat, const std::string& instruction, int instructionPoints,
                               const std::string& expression)
{
    BrowserSeatView& v = View(seat);
    v.instruction = instruction;
    v.instructionPoints = instructionPoints;
    v.expression = expression;
}

void BrowserSeats::ShowMark(int seat, const std::string& mark)
{
    // A mark is sent once as an event instead of being kept in the view.
    outboxes_.at(static_cast<size_t>(seat - 1)).push_back(QJsonObject{{"t", "mark"}, {"mark", Text(mark)}});
}

void BrowserSeats::ShowRightAnswer(int seat, const std::string& answer, const GeneratedProblem& problem)
{
    // The text and its problem are set together, since `ViewJson` includes the right answer only
    // when both are present.
    View(seat).rightAnswer = answer;
    View(seat).rightAnswerProblem = problem;
}

void BrowserSeats::ClearRightAnswer(int seat)
{
    // Clearing either one alone would already drop the right answer from the JSON; both are
    // cleared.
    View(seat).rightAnswer.reset();
    View(seat).rightAnswerProblem.reset();
}

}  // namespace mirute
