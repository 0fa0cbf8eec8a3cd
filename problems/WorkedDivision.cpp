/*
 * Lays out a problem's long division as a grid of one-character cells, ruled lines and captioned
 * steps, shown one step at a time. Builder holds the result: Begin opens a step from a caption
 * split at "|", and each cell or line added afterwards is tagged with that step. Dividend digits
 * fill columns 0 onward and the divisor sits left of column 0. The final step marks the quotient
 * and any remainder again, and the grid's extents are filled in last.
 */
#include "problems/WorkedDivision.h"

#include <algorithm>
#include <cassert>

#include "problems/AnswerText.h"

namespace mirute {

namespace {

// Each product and its difference take the next two rows below these.
constexpr int QuotientRow = 0;
constexpr int DividendRow = 1;

// The place of a column, named as the pupils name it.
std::string PlaceName(int column, int onesColumn)
{
    static const char* const wholePlaces[] = {"一の位", "十の位", "百の位", "千の位"};
    // With the ones digit in column 1, column 0 gives 1, "十の位", and column 3 gives -2, "小数第2位";
    // places past the thousands all read "千の位".
    const int above = onesColumn - column;
    if (above >= 0) return wholePlaces[std::min(above, 3)];
    return "小数第" + std::to_string(-above) + "位";
}

std::string Text(int n) { return std::to_string(n); }

// Begin must run before any Add or Line, because both attach to the last step.
class Builder {
public:
    WorkedDivision out;

    // A caption with "|" where one phrase ends and the next begins.
    void Begin(const std::string& marked)
    {
        std::vector<std::string> phrases;
        // "a|b" gives "a" and "b"; the last piece runs to the end, since substr with npos takes
        // the rest.
        for (size_t from = 0;;) {
            const size_t bar = marked.find('|', from);
            phrases.push_back(marked.substr(from, bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        out.steps.push_back({std::move(phrases), {}});
    }
    int Step() const { return static_cast<int>(out.steps.size()) - 1; }

    size_t Add(int row, int column, char text)
    {
        out.cells.push_back({row, column, text, Step()});
        out.steps.back().marked.push_back(out.cells.size() - 1);
        return out.cells.size() - 1;
    }
    // A number written with its last digit in the given column.
    void AddNumber(int row, int lastColumn, const std::string& digits)
    {
        // The divisor "12" ending at column -1 fills columns -2 and -1.
        const int first = lastColumn - static_cast<int>(digits.size()) + 1;
        for (size_t i = 0; i < digits.size(); ++i) Add(row, first + static_cast<int>(i), digits[i]);
    }
    void Line(int row, int from, int to) { out.lines.push_back({row, from, to, Step()}); }
    // Cells as written left to right, each point after its digit.
    std::string Written(std::vector<size_t> cells) const
    {
        std::sort(cells.begin(), cells.end(), [&](size_t a, size_t b) {
            const WorkedCell &x = out.cells[a], &y = out.cells[b];
            // A point shares its column with the ones digit and sorts after it: 1 and a point in
            // column 0, then 8 in column 1, read "1.8".
            return x.column != y.column ? x.column < y.column : x.text != '.' && y.text == '.';
        });
        std::string text;
        for (size_t i : cells) text += out.cells[i].text;
        return text;
    }
    std::vector<size_t> CellsOfRow(int row) const
    {
        std::vector<size_t> found;
        for (size_t i = 0; i < out.cells.size(); ++i)
            if (out.cells[i].row == row) found.push_back(i);
        return found;
    }
};

}  // namespace

std::string WorkedStep::Caption() const
{
    std::string text;
    for (const std::string& phrase : phrases) text += phrase;
    return text;
}

WorkedDivision WorkDivision(const GeneratedProblem& p)
{
    assert(p.Divisor > 0 && (p.Scale == 1 || p.Scale == 10 || p.Scale == 100));
    const int b = p.Divisor;
    const int places = p.Scale == 100 ? 2 : p.Scale == 10 ? 1 : 0;
    const std::string dividendText = DecimalText(p.DividendTimesScale, p.Scale);
    const std::string wholeDigits = Text(p.DividendTimesScale / p.Scale);
    // 7.2 gives digits "72", wholeDigits "7", ones column 0 and a point; 120 at scale 10 is
    // written "12", so it has no point yet.
    std::string digits = dividendText;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int ones = static_cast<int>(wholeDigits.size()) - 1;
    bool dividendPoint = digits.size() > wholeDigits.size();

    Builder w;
    w.Begin(dividendText + " ÷ " + Text(b) + " を、|筆算で|計算します。");
    const std::string divisor = Text(b);
    w.AddNumber(DividendRow, -1, divisor);
    w.AddNumber(DividendRow, static_cast<int>(digits.size()) - 1, digits);
    if (dividendPoint) w.Add(DividendRow, ones, '.');
    // The bar must stay the first line, because the end of the function widens it through
    // lines.front().
    w.Line(QuotientRow, 0, 0);   // the bar; its end is known at the end

    // Once every written digit is used, the division ends when nothing is
    // left, or at the place the scale asks.
    const auto finished = [&](int column, int left) {
        // For 8.6 ÷ 3 at scale 10 (digits "86"), column 1 ends the work with 2 left, since that is
        // the first decimal place.
        return column + 1 >= static_cast<int>(digits.size()) && (left == 0 || column - ones >= places);
    };

    std::vector<size_t> quotientCells;
    int value = 0;             // the number being divided now
    int row = DividendRow;     // the row it is written on
    int valueStart = 0;        // its first written column
    int nextRow = DividendRow + 1;
    bool started = false;      // a quotient digit is written
    int column = 0;
    for (;; ++column) {
        const bool addedZero = column >= static_cast<int>(digits.size());
        if (addedZero) digits += '0';
        const char digit = digits[static_cast<size_t>(column)];
        bool zeroWritten = false;
        // A whole dividend gets its point and first added 0 in one step; later added zeros skip
        // this.
        if (addedZero && !dividendPoint) {
            w.Begin(dividendText + "を|" + dividendText + ".0と|考えて、|0を|つけたします。");
            w.Add(DividendRow, ones, '.');
            w.Add(DividendRow, column, '0');
            dividendPoint = zeroWritten = true;
        }
        if (column == ones + 1) {
            w.Begin("商の|小数点は、|わられる数の|小数点に|そろえて|うちます。");
            quotientCells.push_back(w.Add(QuotientRow, ones, '.'));
        }
        if (addedZero && !zeroWritten) {
            w.Begin("0を|つけたして、|わり進みます。");
            w.Add(DividendRow, column, '0');
            if (row != DividendRow) w.Add(row, column, '0');
        } else if (row != DividendRow && (value != 0 || digit != '0')) {
            w.Begin(std::string(1, digit) + "を|おろします。");
            w.Add(row, column, digit);
        } else if (row != DividendRow) {
            valueStart = column + 1;   // a 0 before anything is left: only the quotient shows it
        }
        const int before = value;
        value = value * 10 + (digit - '0');
        const int q = value / b;
        // For 156 ÷ 3 at scale 1, the 1 in column 0 only joins the 5 to make 15; from the ones
        // column on, a 0 quotient digit is written instead.
        if (q == 0 && !started && column < ones) continue;   // the next digit joins in

        const std::string place = PlaceName(column, ones);
        if (q == 0 && value == 0) {
            w.Begin("わられる数の|この位は|0なので、|" + place + "に|0を|たてます。");
        } else if (q == 0) {
            w.Begin(Text(value) + "は|" + Text(b) + "より|小さいので、|" + place + "に|0を|たてます。");
        } else if (!started && column > 0) {
            w.Begin(Text(before) + "は|" + Text(b) + "より|小さいので、|" + Text(value) + "÷" + Text(b) + "で、|商" +
                    Text(q) + "を|" + place + "に|たてます。");
        } else {
            w.Begin(Text(value) + "÷" + Text(b) + "で、|商" + Text(q) + "を|" + place + "に|たてます。");
        }
        quotientCells.push_back(w.Add(QuotientRow, column, static_cast<char>('0' + q)));
        started = true;

        if (q > 0) {
            const int product = q * b;
            const std::string productDigits = Text(product);
            const int productRow = nextRow, differenceRow = nextRow + 1;
            nextRow += 2;
            w.Begin("かけます。|" + Text(b) + "×" + Text(q) + "=" + productDigits);
            w.AddNumber(productRow, column, productDigits);

            const int difference = value - product;
            w.Begin("ひきます。|" + Text(value) + "−" + productDigits + "=" + Text(difference));
            const int productStart = column - static_cast<int>(productDigits.size()) + 1;
            // The rule under the product runs from the current value's start or the product's
            // start, whichever is further left.
            w.Line(productRow, std::min(valueStart, productStart), column);
            // A 0 left over is not written when a digit other than 0 is
            // still to come down.
            const bool digitAhead = digits.find_first_not_of('0', static_cast<size_t>(column) + 1) != std::string::npos;
            // A zero difference stays unwritten while a nonzero digit is still to come down, and
            // valueStart moves past this column.
            if (difference != 0 || !digitAhead) {
                const std::string left = Text(difference);
                w.AddNumber(differenceRow, column, left);
                valueStart = column - static_cast<int>(left.size()) + 1;
            } else {
                valueStart = column + 1;
            }
            row = differenceRow;
            value = difference;
        }
        if (finished(column, value)) break;
    }

    const std::string quotient = DecimalText(p.QuotientTimesScale, p.Scale);
    const std::string remainder = DecimalText(p.RemainderTimesScale, p.Scale);
    const std::string answer = quotient + (p.RemainderTimesScale != 0 ? " あまり " + remainder : "");
    // An exact division whose last row got no cell gets a 0 there.
    if (value == 0) {
        w.Begin("わり切れました。|答えは " + quotient + " です。");
        if (w.CellsOfRow(row).empty()) w.Add(row, column, '0');
    } else if (places > 0) {
        w.Begin("あまりの|小数点は、|わられる数の|もとの|小数点に|そろえて|うちます。");
        // For 8.6 ÷ 3, the remainder 2 in column 1 gets a 0 and a point in column 0, so it reads
        // "0.2".
        for (int c = ones; c < valueStart; ++c) w.Add(row, c, '0');
        w.Add(row, ones, '.');
        // A 0 the grid wrote after the point is not typed: the check wants
        // "8", not "8.0", so the pupil is told why the answer differs.
        std::vector<std::string> zeros;
        // For 32.2 ÷ 4 the quotient cells read "8.0", while DecimalText gives "8".
        for (const std::string& written : {w.Written(quotientCells), w.Written(w.CellsOfRow(row))})
            if (written.size() > 2 && written.compare(written.size() - 2, 2, ".0") == 0) zeros.push_back(written);
        const std::string done = "小数第" + Text(column - ones) + "位まで|求めました。|";
        if (zeros.empty()) {
            w.Begin(done + "答えは " + answer + " です。");
        } else {
            const std::string both = zeros.size() == 2 ? zeros[0] + " と " + zeros[1] : zeros[0];
            w.Begin(done + both + " の 0 は|書かずに、|" + answer + " と|答えます。");
        }
    } else {
        w.Begin("おろす数が|もう|ありません。|答えは " + answer + " です。");
    }
    // The last step marks the leftover row and every quotient cell, so the whole answer is
    // highlighted together.
    if (value != 0)
        for (size_t cell : w.CellsOfRow(row)) w.out.steps.back().marked.push_back(cell);
    for (size_t cell : quotientCells) w.out.steps.back().marked.push_back(cell);

    WorkedDivision& out = w.out;
    // nextRow is one past the last row used, and the bar is stretched to the last column worked.
    out.rows = nextRow;
    out.firstColumn = -static_cast<int>(divisor.size());
    out.lastColumn = column;
    out.lines.front().toColumn = column;
    out.answer = answer;
    return out;
}

}  // namespace mirute
