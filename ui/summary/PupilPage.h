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

namespace mirute {

// One pupil over time: the first-try share and median seconds of each day,
// the mistakes of each day by kind, the levels table and every wrong
// answer with its kind.
class PupilPage : public QWidget {
public:
    explicit PupilPage(QWidget* parent);

    // The latest days with records that the charts show.
    static constexpr size_t ChartDays = 20;

    // The wrong answers' table: the engine's columns with the lesson's day
    // (month/day) in place of the name and the file's name, which would
    // leave no room for the kind of mistake.
    static TableRow WrongAnswersHeader();
    static TableRow WrongAnswerRow(const WrongAnswer& wrong);

    // wrongRows are the pupil's rows of WrongAnswerRow.
    void Show(const std::string& name, const PupilSummary& pupil, const std::vector<TableRow>& wrongRows);
    void SetTextPixels(int pixels);

    QLabel* Title() const { return title_; }
    QLabel* Flag() const { return flag_; }
    QChart* DaysChart() const { return days_->chart(); }
    QChart* MistakesChart() const { return mistakes_->chart(); }
    QTableWidget* Levels() const { return levels_; }
    QTableWidget* WrongAnswers() const { return wrong_; }

private:
    void Resize();

    QLabel* title_ = nullptr;
    QLabel* flag_ = nullptr;
    QChartView* days_ = nullptr;
    QChartView* mistakes_ = nullptr;
    QLabel* levelsTitle_ = nullptr;
    QLabel* wrongTitle_ = nullptr;
    QTableWidget* levels_ = nullptr;
    QTableWidget* wrong_ = nullptr;
    int textPixels_ = 20;
};

}  // namespace mirute
