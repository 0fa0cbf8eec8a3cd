#pragma once
#include <QDate>
#include <functional>
#include <string>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummaryTables.h"

class QPrinter;

namespace mirute {

struct PrintedSummary {
    const ClassSummary* Summary = nullptr;
    std::vector<std::string> Order;   // the pupils in the order the table shows them
    QDate Today;
    // A pupil's wrong answers as the engine gives them, without the name column.
    std::function<std::vector<TableRow>(const std::string& name)> WrongRowsOf;
};

// The class page (continued on further sheets when the class is long), then
// one page per pupil, charts included.
void PrintSummary(QPrinter& printer, const PrintedSummary& printed);

}  // namespace mirute
