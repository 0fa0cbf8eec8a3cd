/*
 * Checks the worked long division that WorkDivision builds, mostly by rebuilding each finished
 * grid as numbers and redoing the arithmetic independently. Grid sorts the cells into rows and
 * catches malformed cells. Written and WholeValue read a row's digits back as text or as a whole
 * number. ReadBack then walks the product and difference row pairs against the quotient digits,
 * the remainder, the answer text and the closing caption. The remaining tests compare drawn
 * layouts, the cells each step adds and the final captions with fixed cases, and exercise
 * CaptionLines line breaking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "problems/AnswerText.h"
#include "problems/CaptionLines.h"
#include "problems/GenerateProblem.h"
#include "problems/WorkedDivision.h"
#include "tests/support/EveryProblem.h"
#include "tests/support/FakeRandom.h"

namespace mirute {
namespace {

using test::EveryProblem;
using test::Generated;
using test::LevelRules;

// --- reading the finished grid back into numbers ---

// One row's cells by column; a point is kept apart from the digit it follows.
struct Row {
    // Keyed by column and ordered, so walking the map reads a number left to right; the divisor
    // sits at negative columns.
    std::map<int, char> digits;
    std::set<int> points;   // columns whose digit carries a point
};

// Gathers every fault as it goes instead of stopping at the first one, and each message ends with
// "; ", so one run reports all malformed cells together.
struct Grid {
    std::map<int, Row> rows;
    std::string fault;   // the first cell that cannot be on a written division

    // Each cell is filed into its row before the bounds and step checks run, so a cell outside the
    // grid is still stored. The faults it can record are a second point or digit in one place, a
    // non-digit, a row or column outside rows and firstColumn..lastColumn, and a step that does
    // not index steps.
    explicit Grid(const WorkedDivision& w)
    {
        for (const WorkedCell& c : w.cells) {
            Row& row = rows[c.row];
            if (c.text == '.') {
                // insert reports false when the column already holds a point; a column may hold
                // one point and one digit, kept in separate containers.
                if (!row.points.insert(c.column).second) Fault(c, "two points");
            } else if (c.text < '0' || c.text > '9') {
                Fault(c, "not a digit");
            } else if (!row.digits.emplace(c.column, c.text).second) {
                Fault(c, "two digits in one place");
            }
            // Rows run 0..rows-1 and columns run firstColumn..lastColumn inclusive, matching the
            // loops in Picture.
            if (c.row < 0 || c.row >= w.rows || c.column < w.firstColumn || c.column > w.lastColumn)
                Fault(c, "outside the grid");
            if (c.step < 0 || c.step >= static_cast<int>(w.steps.size())) Fault(c, "no such step");
        }
        // Checked only after all cells are in, because a point can come before its digit's cell;
        // step 0 of 8.6 ÷ 3 adds "1,1:6" and then "1,0:.", in that order.
        for (const auto& [r, row] : rows)
            for (int point : row.points)
                if (!row.digits.count(point)) fault += "point without its digit in row " + std::to_string(r) + "; ";
    }
    // Takes the place from the cell, so the message names the row and column that broke the rule.
    void Fault(const WorkedCell& c, const char* what)
    {
        fault += std::string(what) + " at row " + std::to_string(c.row) + " column " + std::to_string(c.column) + "; ";
    }
};

// A row's digits from column `from` to `to` as written: the text with its
// point, "" when the row has none there. A gap inside is a fault ("?").
std::string Written(const Row& row, int from, int to)
{
    // For row 1 of 8.6 ÷ 3 (digits 8 at column 0 and 6 at column 1, point at 0), the range 0..1
    // gives "8.6" and the range 0..0 gives "8".
    std::string text;
    for (auto it = row.digits.lower_bound(from); it != row.digits.end() && it->first <= to; ++it) {
        // A non-empty text means this is not the first digit visited, so prev is the digit just
        // added; a column jump means a blank cell inside the number.
        if (!text.empty() && std::prev(it)->first != it->first - 1) return "?";
        text += it->second;
        // A point on the last column asked for is dropped, so a slice that ends at the point reads
        // as a whole number, like the "8" above.
        if (row.points.count(it->first) && it->first != to) text += '.';
    }
    return text;
}

// The digits alone, as a whole number: the working of a written division
// does not look at points.
long WholeValue(std::string written)
{
    // Points are dropped, so "0.2" reads as 2; the working compares digit strings column by column
    // and ignores place value.
    written.erase(std::remove(written.begin(), written.end(), '.'), written.end());
    // An empty slice, such as a difference of 0 that was never written, counts as 0 instead of
    // reaching stol, which throws on "".
    return written.empty() ? 0 : std::stol(written);
}

// Checks the finished grid against the problem by arithmetic of its own;
// returns what is wrong, or "" when all is right.
std::string ReadBack(const GeneratedProblem& p, const WorkedDivision& w)
{
    const Grid grid(w);
    // Stops here because the reads below assume each place holds one digit and that every row lies
    // inside the grid.
    if (!grid.fault.empty()) return grid.fault;
    std::ostringstream out;
    // Rows without any cell read as one shared empty Row, so later lookups never add entries to
    // grid.rows.
    const auto rowOf = [&](int r) -> const Row& {
        static const Row none;
        const auto it = grid.rows.find(r);
        return it == grid.rows.end() ? none : it->second;
    };
    // Row 0 holds the quotient above the bar; row 1 holds the divisor in negative columns and the
    // dividend from column 0.
    const Row& quotientRow = rowOf(0);
    const Row& dividendRow = rowOf(1);

    // Divisor left of the bracket, dividend under the bar, from column 0.
    if (Written(dividendRow, w.firstColumn, -1) != std::to_string(p.Divisor)) out << "divisor; ";
    const std::string dividend = Written(dividendRow, 0, w.lastColumn);
    const std::string& stored = p.DividendText;
    // Zeros after the written dividend may be added (with a point when it
    // has none), nothing else.
    const std::string added = dividend.rfind(stored, 0) == 0 ? dividend.substr(stored.size()) : "?";
    const bool storedPoint = stored.find('.') != std::string::npos;
    const std::string zeros = storedPoint || added.empty() || added[0] != '.' ? added : added.substr(1);
    if (zeros.find_first_not_of('0') != std::string::npos || (!storedPoint && !added.empty() && added == zeros))
        out << "dividend " << dividend << " for " << stored << "; ";
    // The written dividend, times Scale, must give DividendTimesScale, so the added zeros cannot
    // change the value.
    if (std::strtod(dividend.c_str(), nullptr) * p.Scale != p.DividendTimesScale) out << "dividend value; ";
    // The dividend starts at column 0, so the ones digit sits at the whole part's digit count
    // minus 1. For 60.9 at Scale 10 the whole part 60 has two digits, so ones is 1, the column of
    // the point in the layout test.
    const int ones = static_cast<int>(std::to_string(p.DividendTimesScale / p.Scale).size()) - 1;
    if (dividend.find('.') != std::string::npos && *dividendRow.points.begin() != ones) out << "dividend point; ";
    // The grid is exactly as wide as the dividend with its added zeros; no later row may reach
    // further right.
    if (dividendRow.digits.rbegin()->first != w.lastColumn) out << "last column; ";

    // The quotient: its point above the dividend's, and its value the stored one.
    const std::string quotient = Written(quotientRow, 0, w.lastColumn);
    // An empty or gapped quotient ends the check, because quotient[0] is read below.
    if (quotient.empty() || quotient == "?") return out.str() + "quotient " + quotient;
    if (std::strtof(quotient.c_str(), nullptr) != p.Quotient) out << "quotient " << quotient << "; ";
    if (!quotientRow.points.empty() && *quotientRow.points.begin() != ones) out << "quotient point; ";
    // "05" is refused and "0.9" passes: a leading 0 may only stand before the point.
    if (quotient.size() > 1 && quotient[0] == '0' && quotient[1] != '.') out << "leading 0 above a whole place; ";
    // Any leading 0 must be in the ones place, as the 0 of 0.9 is.
    if (quotient[0] == '0' && quotientRow.digits.begin()->first != ones) out << "0 not in the ones place; ";

    // Each product is divisor times the quotient digit above its last
    // column, taken from the number being divided there; each difference
    // is what is left, below the divisor; each brought-down digit is the
    // dividend's digit of its column.
    std::vector<int> nonZeroColumns;
    // A 0 in the quotient gets no product row. For 20.3 ÷ 3 the digits 2, 0, 3 sit at columns 0,
    // 1, 2, so the nonzero columns are {0, 2} and there are two product rows, rows 2 and 4.
    for (const auto& [column, digit] : quotientRow.digits)
        if (digit != '0') nonZeroColumns.push_back(column);
    // pairs counts the product and difference pairs seen so far; leftRow is the row the next
    // product is taken from, the dividend at first.
    size_t pairs = 0;
    int leftRow = 1;
    // Rows come in pairs from row 2: a product at r and its difference at r+1.
    for (int r = 2; r < w.rows; r += 2, ++pairs) {
        const Row& products = rowOf(r);
        const Row& differences = rowOf(r + 1);
        if (products.digits.empty() || !products.points.empty()) return out.str() + "product row " + std::to_string(r);
        // The product's rightmost digit fixes which quotient digit it belongs to.
        const int column = products.digits.rbegin()->first;
        // The break leaves pairs short of the count of nonzero digits, which the check after the
        // loop reports.
        if (pairs >= nonZeroColumns.size() || nonZeroColumns[pairs] != column) {
            out << "product of row " << r << " under no quotient digit; ";
            break;
        }
        const long digit = quotientRow.digits.at(column) - '0';
        const long product = WholeValue(Written(products, w.firstColumn, column));
        if (product != digit * p.Divisor) out << "product row " << r << "; ";
        // For 8.6 ÷ 3 the first product 6 ends at column 0, so taken is the dividend's 8. The next
        // product 24 ends at column 1, so taken is row 3's "2" plus the brought-down 6, which
        // reads as 26.
        const long taken =
            WholeValue(Written(leftRow == 1 ? dividendRow : rowOf(leftRow), leftRow == 1 ? 0 : w.firstColumn, column));
        const long difference = WholeValue(Written(differences, w.firstColumn, column));
        // The difference must equal taken minus product and stay in 0..divisor-1; otherwise the
        // quotient digit was too small or too large.
        if (taken - product != difference || difference < 0 || difference >= p.Divisor)
            out << "difference row " << r + 1 << ": " << taken << " - " << product << " = " << difference << "; ";
        // The row divided next must end exactly above the product, so just enough digits were
        // brought down.
        if (leftRow != 1 && (rowOf(leftRow).digits.empty() || rowOf(leftRow).digits.rbegin()->first != column))
            out << "row " << leftRow << " does not end above the product; ";
        // Digits right of the product's column in a difference row were brought down and must
        // equal the dividend's digits in the same columns; the "0" added to 7 ÷ 4 appears in both
        // rows.
        for (auto it = differences.digits.upper_bound(column); it != differences.digits.end(); ++it)
            if (dividendRow.digits.count(it->first) == 0 || dividendRow.digits.at(it->first) != it->second)
                out << "brought down " << it->second << " in row " << r + 1 << "; ";
        // This difference, with whatever it brought down, is what the next product is taken from.
        leftRow = r + 1;
    }
    if (pairs != nonZeroColumns.size()) out << "quotient digits without a product; ";
    if (leftRow == 1) return out.str() + "no working";

    // What is left at the end is the remainder, its point under the
    // dividend's first point, at the place the scale asks.
    const Row& last = rowOf(leftRow);
    // The remainder is the whole last difference row, read across the full width.
    const std::string remainder = Written(last, w.firstColumn, w.lastColumn);
    if (std::strtof(remainder.c_str(), nullptr) != p.Remainder) out << "remainder " << remainder << "; ";
    if (p.RemainderTimesScale != 0) {
        // Scale 100 means two decimal places, 10 means one, anything else none. For 8.6 ÷ 3, ones
        // is 0 and places is 1, so "0.2" must end at column 1 with its point at column 0.
        const int places = p.Scale == 100 ? 2 : p.Scale == 10 ? 1 : 0;
        if (last.digits.empty() || last.digits.rbegin()->first != ones + places) out << "remainder not at the asked place; ";
        if (places > 0 && (last.points.size() != 1 || *last.points.begin() != ones)) out << "remainder point; ";
        if (places == 0 && !last.points.empty()) out << "point in a whole remainder; ";
    } else if (remainder != "0") {
        out << "nothing left is not written as 0; ";
    }

    // The answer is the grid's numbers as the check takes them; where the
    // grid wrote a 0 after the point that the answer leaves out, the last
    // step names those numbers and says the 0 is not written.
    const auto typed = [](std::string written) {
        if (written.find('.') == std::string::npos) return written;
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.') written.pop_back();
        return written;
    };
    const std::string answer = typed(quotient) + (p.RemainderTimesScale ? " あまり " + typed(remainder) : "");
    const std::string rightAnswer = RightAnswerText(p);
    // Both the worked answer and the text after " = " in RightAnswerText must match the answer
    // rebuilt from the grid.
    if (w.answer != answer || rightAnswer.substr(rightAnswer.find(" = ") + 3) != answer) out << "answer " << w.answer << "; ";
    const std::string closing = w.steps.back().Caption();
    if (closing.find(answer) == std::string::npos) out << "last step without the answer; ";
    // Names the grid numbers that typed shortened, joined with " と ", as in "12.0 と 2.0 の 0
    // は書かずに、12 あまり 2 と答えます。".
    std::string leftOut;
    if (typed(quotient) != quotient) leftOut = quotient;
    if (p.RemainderTimesScale && typed(remainder) != remainder) leftOut += (leftOut.empty() ? "" : " と ") + remainder;
    const bool told = closing.find(leftOut + " の 0 は書かずに、" + answer + " と答えます。") != std::string::npos;
    // When nothing was shortened, the caption must not say a 0 was left out at all.
    if (leftOut.empty() ? closing.find("書かずに") != std::string::npos : !told) out << "the 0 of " << leftOut << " untold; ";

    // Step 0 sets the problem out; each later step writes something (a
    // subtraction may write only its line) or marks the answer; the last
    // one marks the quotient.
    std::set<size_t> inLastStep(w.steps.back().marked.begin(), w.steps.back().marked.end());
    for (size_t i = 0; i < w.cells.size(); ++i)
        if (w.cells[i].row == 0 && !inLastStep.count(i)) out << "quotient not marked at the end; ";
    for (size_t s = 0; s < w.steps.size(); ++s) {
        const bool line = std::any_of(w.lines.begin(), w.lines.end(),
                                      [&](const WorkedLine& l) { return l.step == static_cast<int>(s); });
        // A step that writes no cell passes only through its line, like the "ひきます。6−6=0" step of
        // 20.3 ÷ 3.
        if (w.steps[s].Caption().empty() || (w.steps[s].marked.empty() && !line)) out << "step " << s << " shows nothing new; ";
    }
    return out.str();
}

// What is wrong with the steps' phrases: an empty one, a boundary mark left
// in, or one that would start a line with a small kana or a closing mark.
std::string PhraseFault(const WorkedDivision& w)
{
    // Only the first bad phrase is returned; one is enough to fail the level.
    for (const WorkedStep& step : w.steps)
        for (const std::string& phrase : step.phrases)
            if (phrase.empty() || phrase.find('|') != std::string::npos || BadLineStart(phrase))
                return "phrase \"" + phrase + "\" of \"" + step.Caption() + "\"";
    return "";
}

// Runs the read-back and phrase checks over every problem each level can produce, and prints the
// largest grid seen per level.
TEST(WorkedDivision, EveryProblemOfEveryLevelReadsBackToItsStoredAnswer)
{
    for (const LevelRules& rules : test::Levels()) {
        long faults = 0;
        std::string first;
        int rows = 0, columns = 0;
        const long count = EveryProblem(rules, [&](const GeneratedProblem& p) {
            const WorkedDivision w = WorkDivision(p);
            const std::string fault = ReadBack(p, w) + PhraseFault(w);
            // faults++ == 0 is true only for the first failing problem, so first stores one
            // readable example while faults counts all of them.
            if (!fault.empty() && faults++ == 0) first = p.ExpressionText + " " + fault;
            rows = std::max(rows, w.rows);
            columns = std::max(columns, w.lastColumn - w.firstColumn + 1);
        });
        EXPECT_EQ(faults, 0) << "level " << rules.level << " of " << count << ": " << first;
        // Guards against a level whose enumeration yields no problems, which would pass the fault
        // check with nothing tested.
        EXPECT_GT(count, 0);
        std::printf("level %2d: %ld problems, at most %d rows and %d columns\n", rules.level, count, rows, columns);
    }
}

// Alters single cells of a correct grid to show that ReadBack rejects each kind of error.
TEST(WorkedDivision, ReadingBackFindsAWrongGrid)
{
    // The reading must not pass whatever it is given.
    const GeneratedProblem p = Generated(5, 28, 3, 0, 2);   // 8.6 ÷ 3
    WorkedDivision w = WorkDivision(p);
    // The unaltered grid must pass first, or the rejections below would prove nothing.
    ASSERT_EQ(ReadBack(p, w), "");
    struct Change {
        const char* what;
        int row, column;
        char from, to;
    };
    // Each change swaps the text of one known cell; for example, the product 24 of 8.6 ÷ 3 becomes
    // 25.
    const Change changes[] = {
        {"a product", 4, 1, '4', '5'},
        {"a brought-down digit", 3, 1, '6', '7'},
        {"a quotient digit", 0, 1, '8', '7'},
        {"the remainder", 5, 1, '2', '1'},
    };
    for (const Change& c : changes) {
        WorkedDivision changed = w;
        const auto it = std::find_if(changed.cells.begin(), changed.cells.end(), [&](const WorkedCell& cell) {
            return cell.row == c.row && cell.column == c.column && cell.text == c.from;
        });
        // Fails loudly if the layout no longer has that cell, so a change that hits nothing cannot
        // pass by accident.
        ASSERT_NE(it, changed.cells.end()) << c.what;
        it->text = c.to;
        EXPECT_NE(ReadBack(p, changed), "") << c.what;
    }
    WorkedDivision moved = w;
    for (WorkedCell& cell : moved.cells)
        if (cell.row == 0 && cell.text == '.') cell.column = 1;
    EXPECT_NE(ReadBack(p, moved), "") << "the quotient's point";
}

// --- the layouts, one per shape ---

// The grid as text: two characters a column (the digit, then its point or
// a blank), and the bracket before column 0 on the dividend's row.
std::vector<std::string> Picture(const WorkedDivision& w, int uptoStep)
{
    // Cells from steps after uptoStep are skipped, so the picture can show the grid part way
    // through the working.
    std::vector<std::string> lines;
    for (int r = 0; r < w.rows; ++r) {
        std::string line;
        for (int c = w.firstColumn; c <= w.lastColumn; ++c) {
            // The bracket takes one character just before column 0 on the dividend's row, so the
            // divisor appears to its left.
            if (c == 0) line += r == 1 ? ")" : " ";
            char digit = ' ', point = ' ';
            for (const WorkedCell& cell : w.cells) {
                if (cell.row != r || cell.column != c || cell.step > uptoStep) continue;
                (cell.text == '.' ? point : digit) = cell.text;
            }
            line += digit;
            line += point;
        }
        // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

// Joining lines into one string lets a failed comparison print both pictures whole.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(WorkedDivision, LayoutOfEachShape)
{
    struct Case {
        const char* shape;
        GeneratedProblem problem;
        std::vector<std::string> picture;
        const char* lastCaption;
    };
    const Case cases[] = {
        {"tenths; a 0 left over is not written before the next digit", Generated(1, 12, 3, 0, 0),
         {"   1.2", "3 )3.6", "   3", "     6", "     6", "     0"}, "わり切れました。答えは 1.2 です。"},
        {"hundredths, with a point and zeros added to the dividend", Generated(6, 175, 4, 0, 0),
         {"   1.7 5", "4 )7.0 0", "   4", "   3 0", "   2 8", "     2 0", "     2 0", "       0"},
         "わり切れました。答えは 1.75 です。"},
        {"a 0 inside the quotient; a 0 with nothing left before it is not brought down", Generated(2, 203, 3, 0, 0),
         {"   2 0.3", "3 )6 0.9", "   6", "       9", "       9", "       0"}, "わり切れました。答えは 20.3 です。"},
        {"zeros in the quotient with nothing left: none brought down", Generated(8, 1000, 2, 6, 0),
         {"   1 0 0", "2 )2 0 0", "   2", "   0"}, "わり切れました。答えは 100 です。"},
        {"a quotient below 1", Generated(3, 9, 7, 0, 0), {"   0.9", "7 )6.3", "   6 3", "     0"},
         "わり切れました。答えは 0.9 です。"},
        {"level 5: remainder with a point", Generated(5, 28, 3, 0, 2),
         {"   2.8", "3 )8.6", "   6", "   2 6", "   2 4", "   0.2"},
         "小数第1位まで求めました。答えは 2.8 あまり 0.2 です。"},
        {"level 8: four-digit dividend, remainder with a point", Generated(8, 213, 14, 1, 5),
         {"       2 1.3", "1 4 )2 9 8.7", "     2 8", "       1 8", "       1 4", "         4 7", "         4 2",
          "         0.5"},
         "小数第1位まで求めました。答えは 21.3 あまり 0.5 です。"},
        {"level 8: whole dividend divided on to the tenths, remainder with a point", Generated(8, 123, 9, 1, 3),
         {"     1 2.3", "9 )1 1 1.0", "     9", "     2 1", "     1 8", "       3 0", "       2 7", "       0.3"},
         "小数第1位まで求めました。答えは 12.3 あまり 0.3 です。"},
        {"level 9: whole remainder", Generated(9, 78, 3, 1, 2),
         {"     7 8", "3 )2 3 6", "   2 1", "     2 6", "     2 4", "       2"},
         "おろす数がもうありません。答えは 78 あまり 2 です。"},
        {"level 10: two-digit divisor and remainder", Generated(10, 23, 36, 3, 29),
         {"       2 3", "3 6 )8 5 7", "     7 2", "     1 3 7", "     1 0 8", "       2 9"},
         "おろす数がもうありません。答えは 23 あまり 29 です。"},
    };
    for (const Case& c : cases) {
        const WorkedDivision w = WorkDivision(c.problem);
        // Passing the step count includes every step's cells, since step indices are always below
        // it.
        EXPECT_EQ(Joined(Picture(w, static_cast<int>(w.steps.size()))), Joined(c.picture))
            << c.shape << "\n" << c.problem.ExpressionText;
        EXPECT_EQ(w.steps.back().Caption(), c.lastCaption) << c.shape;
        EXPECT_EQ(ReadBack(c.problem, w), "") << c.shape;
    }
}

// What each step adds, as "row,column:text" cells.
std::vector<std::string> Added(const WorkedDivision& w, int step)
{
    std::vector<std::string> added;
    for (const WorkedCell& c : w.cells)
        if (c.step == step)
            added.push_back(std::to_string(c.row) + "," + std::to_string(c.column) + ":" + std::string(1, c.text));
    return added;
}

TEST(WorkedDivision, StepsWriteInTheOrderTaught)
{
    using V = std::vector<std::string>;
    struct Expected {
        const char* caption;
        V added;
    };
    struct Case {
        GeneratedProblem problem;
        std::vector<Expected> steps;
    };
    const Case cases[] = {
        {Generated(5, 28, 3, 0, 2),   // 8.6 ÷ 3
         {{"8.6 ÷ 3 を、筆算で計算します。", {"1,-1:3", "1,0:8", "1,1:6", "1,0:."}},
          {"8÷3で、商2を一の位にたてます。", {"0,0:2"}},
          {"かけます。3×2=6", {"2,0:6"}},
          {"ひきます。8−6=2", {"3,0:2"}},
          {"商の小数点は、わられる数の小数点にそろえてうちます。", {"0,0:."}},
          {"6をおろします。", {"3,1:6"}},
          {"26÷3で、商8を小数第1位にたてます。", {"0,1:8"}},
          {"かけます。3×8=24", {"4,0:2", "4,1:4"}},
          {"ひきます。26−24=2", {"5,1:2"}},
          {"あまりの小数点は、わられる数のもとの小数点にそろえてうちます。", {"5,0:0", "5,0:."}},
          {"小数第1位まで求めました。答えは 2.8 あまり 0.2 です。", {}}}},
        {Generated(6, 175, 4, 0, 0),   // 7 ÷ 4, zeros added
         {{"7 ÷ 4 を、筆算で計算します。", {"1,-1:4", "1,0:7"}},
          {"7÷4で、商1を一の位にたてます。", {"0,0:1"}},
          {"かけます。4×1=4", {"2,0:4"}},
          {"ひきます。7−4=3", {"3,0:3"}},
          {"7を7.0と考えて、0をつけたします。", {"1,0:.", "1,1:0"}},
          {"商の小数点は、わられる数の小数点にそろえてうちます。", {"0,0:."}},
          {"0をおろします。", {"3,1:0"}},
          {"30÷4で、商7を小数第1位にたてます。", {"0,1:7"}},
          {"かけます。4×7=28", {"4,0:2", "4,1:8"}},
          {"ひきます。30−28=2", {"5,1:2"}},
          {"0をつけたして、わり進みます。", {"1,2:0", "5,2:0"}},
          {"20÷4で、商5を小数第2位にたてます。", {"0,2:5"}},
          {"かけます。4×5=20", {"6,1:2", "6,2:0"}},
          {"ひきます。20−20=0", {"7,2:0"}},
          {"わり切れました。答えは 1.75 です。", {}}}},
        {Generated(3, 9, 7, 0, 0),   // 6.3 ÷ 7, below 1
         {{"6.3 ÷ 7 を、筆算で計算します。", {"1,-1:7", "1,0:6", "1,1:3", "1,0:."}},
          {"6は7より小さいので、一の位に0をたてます。", {"0,0:0"}},
          {"商の小数点は、わられる数の小数点にそろえてうちます。", {"0,0:."}},
          {"63÷7で、商9を小数第1位にたてます。", {"0,1:9"}},
          {"かけます。7×9=63", {"2,0:6", "2,1:3"}},
          {"ひきます。63−63=0", {"3,1:0"}},
          {"わり切れました。答えは 0.9 です。", {}}}},
        {Generated(2, 203, 3, 0, 0),   // 60.9 ÷ 3, a 0 inside the quotient
         {{"60.9 ÷ 3 を、筆算で計算します。", {"1,-1:3", "1,0:6", "1,1:0", "1,2:9", "1,1:."}},
          {"6÷3で、商2を十の位にたてます。", {"0,0:2"}},
          {"かけます。3×2=6", {"2,0:6"}},
          {"ひきます。6−6=0", {}},
          {"わられる数のこの位は0なので、一の位に0をたてます。", {"0,1:0"}},
          {"商の小数点は、わられる数の小数点にそろえてうちます。", {"0,1:."}},
          {"9をおろします。", {"3,2:9"}},
          {"9÷3で、商3を小数第1位にたてます。", {"0,2:3"}},
          {"かけます。3×3=9", {"4,2:9"}},
          {"ひきます。9−9=0", {"5,2:0"}},
          {"わり切れました。答えは 20.3 です。", {}}}},
        {Generated(10, 23, 36, 3, 29),   // 857 ÷ 36, the first digit too small
         {{"857 ÷ 36 を、筆算で計算します。", {"1,-2:3", "1,-1:6", "1,0:8", "1,1:5", "1,2:7"}},
          {"8は36より小さいので、85÷36で、商2を十の位にたてます。", {"0,1:2"}},
          {"かけます。36×2=72", {"2,0:7", "2,1:2"}},
          {"ひきます。85−72=13", {"3,0:1", "3,1:3"}},
          {"7をおろします。", {"3,2:7"}},
          {"137÷36で、商3を一の位にたてます。", {"0,2:3"}},
          {"かけます。36×3=108", {"4,0:1", "4,1:0", "4,2:8"}},
          {"ひきます。137−108=29", {"5,1:2", "5,2:9"}},
          {"おろす数がもうありません。答えは 23 あまり 29 です。", {}}}},
    };
    for (const Case& c : cases) {
        const WorkedDivision w = WorkDivision(c.problem);
        SCOPED_TRACE(c.problem.ExpressionText);
        ASSERT_EQ(w.steps.size(), c.steps.size());
        for (size_t s = 0; s < c.steps.size(); ++s) {
            EXPECT_EQ(w.steps[s].Caption(), c.steps[s].caption) << "step " << s;
            V added = Added(w, static_cast<int>(s));
            V expected = c.steps[s].added;
            // Both lists are sorted because only which cells a step adds is fixed, not the order
            // they are stored in.
            std::sort(added.begin(), added.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(added, expected) << "step " << s;
        }
        // The subtraction's line comes with the subtraction.
        for (const WorkedLine& line : w.lines) {
            // Lines on row 0 are exempt from this rule.
            if (line.row == 0) continue;
            // rfind at position 0 checks that the caption starts with "ひきます。".
            EXPECT_EQ(w.steps[static_cast<size_t>(line.step)].Caption().rfind("ひきます。", 0), 0u);
        }
        // The last step marks the quotient and, when one is left, the remainder.
        std::string marked;
        for (size_t i : w.steps.back().marked) marked += w.cells[i].text;
        // Sorting both sides compares the marked characters as a multiset, so the order of marking
        // does not matter.
        std::sort(marked.begin(), marked.end());
        std::string expected = test::Decimal(c.problem.QuotientTimesScale, c.problem.Scale);
        if (c.problem.RemainderTimesScale) expected += test::Decimal(c.problem.RemainderTimesScale, c.problem.Scale);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(marked, expected);
    }
}

TEST(WorkedDivision, WholeNumbersInTheAnswerAtTheLevelsWithRemainders)
{
    struct Case {
        const char* what;
        GeneratedProblem problem;
        const char* lastCaption;
        const char* answer;
    };
    const Case cases[] = {
        {"level 5: quotient 8.0 in the grid", Generated(5, 80, 5, 6, 4),
         "小数第1位まで求めました。8.0 の 0 は書かずに、8 あまり 0.4 と答えます。", "8 あまり 0.4"},
        {"level 5: quotient 5.0, two-digit divisor", Generated(5, 50, 12, 6, 2),
         "小数第1位まで求めました。5.0 の 0 は書かずに、5 あまり 0.2 と答えます。", "5 あまり 0.2"},
        {"level 8: remainder 2.0 in the grid", Generated(8, 128, 21, 1, 20),
         "小数第1位まで求めました。2.0 の 0 は書かずに、12.8 あまり 2 と答えます。", "12.8 あまり 2"},
        {"level 8: quotient 12.0", Generated(8, 120, 9, 1, 3),
         "小数第1位まで求めました。12.0 の 0 は書かずに、12 あまり 0.3 と答えます。", "12 あまり 0.3"},
        {"level 8: whole dividend, both 12.0 and 2.0", Generated(8, 120, 21, 1, 20),
         "小数第1位まで求めました。12.0 と 2.0 の 0 は書かずに、12 あまり 2 と答えます。", "12 あまり 2"},
        {"level 8: whole quotient, nothing left", Generated(8, 120, 3, 6, 0), "わり切れました。答えは 12 です。", "12"},
        {"level 8: tenths, no 0 to leave out", Generated(8, 123, 9, 1, 3),
         "小数第1位まで求めました。答えは 12.3 あまり 0.3 です。", "12.3 あまり 0.3"},
        {"level 9: whole remainder", Generated(9, 78, 3, 1, 2), "おろす数がもうありません。答えは 78 あまり 2 です。",
         "78 あまり 2"},
        {"level 9: a 0 in the ones place, nothing left", Generated(9, 40, 2, 6, 0), "わり切れました。答えは 40 です。",
         "40"},
        {"level 10: a 0 in the ones place with a remainder", Generated(10, 30, 12, 1, 5),
         "おろす数がもうありません。答えは 30 あまり 5 です。", "30 あまり 5"},
        {"level 10: two-digit remainder", Generated(10, 23, 36, 3, 29),
         "おろす数がもうありません。答えは 23 あまり 29 です。", "23 あまり 29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WorkedDivision w = WorkDivision(c.problem);
        EXPECT_EQ(w.steps.back().Caption(), c.lastCaption) << c.problem.ExpressionText;
        EXPECT_EQ(w.answer, c.answer);
        EXPECT_EQ(ReadBack(c.problem, w), "");
    }
}

TEST(CaptionLines, BreakOnlyBetweenPhrasesAndNeverBeforeAClosingMark)
{
    // One unit a character.
    const auto characters = [](const std::string& text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others gives one
        // unit for each character, whatever its byte length.
        return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        Lines phrases;
        double width;
        Lines lines;
    };
    const Case cases[] = {
        {"all on one line", {"8÷3で、", "商2を", "一の位に", "たてます。"}, 40, {"8÷3で、商2を一の位にたてます。"}},
        {"a phrase that does not fit starts the next line", {"8÷3で、", "商2を", "一の位に", "たてます。"}, 10,
         {"8÷3で、商2を", "一の位にたてます。"}},
        {"a line as wide as the width", {"あいう", "えお"}, 5, {"あいうえお"}},
        {"a finished sentence ends its line", {"かけます。", "3×2=6"}, 40, {"かけます。", "3×2=6"}},
        {"a phrase wider than a line is cut between characters", {"あいうえおかきくけこ"}, 4,
         {"あいうえ", "おかきく", "けこ"}},
        {"the cut moves back before a small kana", {"あいうっえお"}, 3, {"あい", "うっえ", "お"}},
        {"a closing mark takes the character before it along", {"あいう。", "え"}, 3, {"あい", "う。", "え"}},
        {"a run of marks is kept whole", {"あ、、、、"}, 2, {"あ、、、、"}},
    };
    // The width and the characters measure are in the same units, so width 3 fits three
    // characters.
    for (const Case& c : cases) EXPECT_EQ(CaptionLines(c.phrases, c.width, characters), c.lines) << c.what;

    // A line must not start with a small kana, a long-vowel mark, a comma or a closing bracket.
    EXPECT_TRUE(BadLineStart("ょう"));
    EXPECT_TRUE(BadLineStart("ー"));
    EXPECT_TRUE(BadLineStart("、と"));
    EXPECT_TRUE(BadLineStart("）"));
    EXPECT_FALSE(BadLineStart("よう"));
    EXPECT_FALSE(BadLineStart("一の位"));
    EXPECT_FALSE(BadLineStart("8÷3"));
}

}  // namespace
}  // namespace mirute
