#pragma once
#include <QChartView>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummaryReader.h"
#include "records/summary/SummaryTables.h"

class QGridLayout;

namespace mirute {

// One pupil over time: the period, the flag, the first-try share, the
// median seconds and the mistakes of each day as three charts, the levels
// table and every wrong answer, newest first.
class PupilPage : public QWidget {
public:
    explicit PupilPage(QWidget* parent);

    // The latest days with records that the charts show.
    static constexpr size_t ChartDays = 20;

    // The wrong answers' table: the lesson's day (month/day), the level as
    // the menu names it, the problem, the answer typed, the right quotient
    // and remainder, the kind in the window's words and なおし.
    static TableRow WrongAnswersHeader();
    static TableRow WrongAnswerRow(const WrongAnswer& wrong);
    // The levels table: the level as the menu names it, then its numbers.
    static TableRow LevelsTableHeader();
    static std::vector<TableRow> LevelsTableRows(const PupilSummary& pupil);
    // "2026/11/2〜12/11": the first and last lesson day; empty without days.
    static QString Period(const PupilSummary& pupil);

    // shownName is the name, or the pupil's number while names are hidden;
    // wrongRows are the pupil's rows of WrongAnswerRow, newest first. While
    // names are hidden the page shows neither the flag nor the wrong
    // answers.
    void Show(const QString& shownName, const PupilSummary& pupil, const std::vector<TableRow>& wrongRows,
              bool namesHidden = false);
    void SetTextPixels(int pixels);

    QLabel* Title() const { return title_; }
    QLabel* Flag() const { return flag_; }
    QLabel* PeriodLabel() const { return period_; }
    QChart* ShareChart() const { return share_->chart(); }
    QChart* SecondsChart() const { return seconds_->chart(); }
    QChart* MistakesChart() const { return mistakes_->chart(); }
    QTableWidget* Levels() const { return levels_; }
    QTableWidget* WrongAnswers() const { return wrong_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitCharts();

    QLabel* title_ = nullptr;
    QLabel* period_ = nullptr;
    QLabel* flag_ = nullptr;
    QChartView* share_ = nullptr;
    QChartView* seconds_ = nullptr;
    QChartView* mistakes_ = nullptr;
    QLabel* levelsTitle_ = nullptr;
    QLabel* wrongTitle_ = nullptr;
    QTableWidget* levels_ = nullptr;
    QTableWidget* wrong_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int textPixels_ = 20;
};

}  // namespace mirute
