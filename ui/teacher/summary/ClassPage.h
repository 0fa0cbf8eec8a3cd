#pragma once
#include <QChartView>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "records/summary/ClassSummary.h"
#include "records/summary/SummaryTables.h"

namespace mirute {

// The class at a glance: one row per pupil with its numbers, its つまずき
// flag in words, and two small charts (the first-try share of each day over
// the last four weeks, and the mix of its mistake kinds); under it the
// class's mistake kinds this week and over all records.
class ClassPage : public QWidget {
public:
    explicit ClassPage(QWidget* parent);

    // The engine's pupil columns in a teacher's words (its last is the
    // flag), then the two charts.
    static TableRow Header();
    // A pupil's engine columns and flag words, without the charts.
    static TableRow Row(const std::string& name, const PupilSummary& pupil);
    // The order つまずき順 puts pupils in: the more serious flag first, then
    // the lower first-try share (of the flag's day, or of all records).
    static long FlagSortKey(const PupilSummary& pupil);
    // The names in the order a Japanese teacher reads them (kana in 五十音
    // order, hiragana and katakana together).
    static std::vector<std::string> NamesInJapaneseOrder(const ClassSummary& summary);
    int FlagColumn() const;
    int TrendColumn() const { return FlagColumn() + 1; }
    int MixColumn() const { return FlagColumn() + 2; }
    // The pupil's most frequent kind of mistake, in words.
    static int MostMistakeColumn();

    // Fills the page; the last four weeks and this week end today.
    void Show(const ClassSummary& summary, const QDate& today);
    void SetTextPixels(int pixels);

    // Sorts the table by the flag, the most serious first.
    void SortByFlag();

    // The number each pupil shows as while names are hidden
    // (SummaryHiddenNumbers); given before Show.
    void SetHiddenNumbers(std::map<std::string, int> numbers);
    // While the window is on the projector: each name shows as its number
    // of the day ("3番", the number いまのようす shows), the rows sort by
    // it, and the flags are hidden.
    void SetNamesHidden(bool hidden);
    bool NamesHidden() const { return namesHidden_; }
    // The name as the page shows it now.
    QString ShownName(const std::string& name) const;

    // The name of the pupil on a row of the table as it is shown now.
    std::string NameAt(int row) const;
    // The chart in a row's cell, or nullptr.
    QChart* ChartAt(int row, int column) const;

    QTableWidget* Table() const { return table_; }
    QChart* ClassMistakes() const { return classMistakes_->chart(); }
    QPushButton* SortByFlagButton() const { return sortByFlag_; }
    QPushButton* HideNamesButton() const { return hideNames_; }

    // A pupil's row was chosen (clicked or moved to).
    std::function<void(const std::string& name)> pupilChosen;
    // A pupil's row was opened (double-clicked or Enter).
    std::function<void(const std::string& name)> pupilOpened;

private:
    void SizeRows();
    // The first column's sort order: the names' reading, or the numbers.
    void SetNameSortKeys();

    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* sortByFlag_ = nullptr;
    QPushButton* hideNames_ = nullptr;
    bool namesHidden_ = false;
    std::map<std::string, int> numbers_;     // each name's hidden number
    std::map<std::string, int> nameOrder_;   // each name's place in the names' reading order
    QChartView* classMistakes_ = nullptr;
    int textPixels_ = 20;
};

// The four weeks whose days a row's small chart shows, ending today.
constexpr int TrendDays = 28;

}  // namespace mirute
