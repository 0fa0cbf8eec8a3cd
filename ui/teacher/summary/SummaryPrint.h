#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummaryTables.h"

class QPrinter;

namespace mirute {

// What 印刷 prints: from the class page the class alone, the class and a
// page per pupil, or every pupil's page for the parents; from a pupil's
// page that pupil's page, or the pupil's page for the parents.
enum class PrintChoice { ClassPage, ClassAndPupils, ParentsPages, Pupil, PupilForParents };
QString PrintChoiceName(PrintChoice choice);

struct PrintedSummary {
    const ClassSummary* Summary = nullptr;
    std::vector<std::string> Order;   // the pupils in the order the table shows them
    std::string Pupil;                // the pupil of Pupil and PupilForParents
    QDate Today;
    // A pupil's wrong answers, rows of PupilPage::WrongAnswerRow, newest first.
    std::function<std::vector<TableRow>(const std::string& name)> WrongRowsOf;
    // Set while names are hidden: the number a pupil shows as ("3番"). The
    // class and the teacher's pupil pages then show it, with no flag and no
    // wrong answers; the parents' pages keep the name, since each goes to
    // the pupil's own family.
    std::function<QString(const std::string& name)> HiddenName;
};

// Every printed page has its period, its page number and what its words
// mean at its foot. The class page keeps the class's chart of mistake kinds
// above its table, which goes on to further sheets when the class is long.
void PrintSummary(QPrinter& printer, const PrintedSummary& printed, PrintChoice choice);

// The weeks (their Mondays, "YYYY-MM-DD") and each one's totals.
std::vector<std::pair<std::string, Totals>> WeeklyTotals(const PupilSummary& pupil);

}  // namespace mirute
