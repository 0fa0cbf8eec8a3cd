#pragma once
#include <string>
#include <vector>

#include "core/GeneratedProblem.h"

namespace mirute {

// The written division of one problem, as pupils learn it on paper, laid
// out on a grid and built up in steps.
//
// Rows: 0 the quotient above the bar, 1 the divisor and the dividend, then
// a product row and a difference row for each quotient digit that is not 0.
// Columns: 0 is the dividend's first digit, counting right; the divisor's
// digits sit left of the bracket at -1, -2. A point is written at the lower
// right of its column's digit.
struct WorkedCell {
    int row = 0;
    int column = 0;
    char text = '0';   // a digit, or '.'
    int step = 0;      // the step that writes it
};

// A line under a row, across columns from..to. The bar above the dividend
// is the line under row 0.
struct WorkedLine {
    int row = 0;
    int fromColumn = 0;
    int toColumn = 0;
    int step = 0;
};

struct WorkedStep {
    // The caption cut into its phrases (文節), where a line may break.
    std::vector<std::string> phrases;
    std::vector<size_t> marked;   // cells shown in the highlight colour

    std::string Caption() const;
};

struct WorkedDivision {
    std::vector<WorkedCell> cells;
    std::vector<WorkedLine> lines;
    std::vector<WorkedStep> steps;   // step 0 sets the problem out
    int rows = 0;
    int firstColumn = 0;   // the divisor's leftmost digit
    int lastColumn = 0;    // the dividend's last digit, zeros added included
    // The answer as the check takes it, e.g. "8 あまり 0.4": no point for a
    // whole number, the remainder only when it is not 0.
    std::string answer;
};

// The problem divided out in writing: to the place its scale asks when a
// remainder is left (the tenths at scale 10, the ones at scale 1), or until
// nothing is left (zeros added to the dividend as needed). Where the grid's
// quotient or remainder ends in a written ".0" that the answer leaves out,
// the last step says so.
WorkedDivision WorkDivision(const GeneratedProblem& problem);

}  // namespace mirute
