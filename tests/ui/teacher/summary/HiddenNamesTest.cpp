// Names hidden for the projector: one number per pupil for the day, the same
// on いまのようす, on every page of まとめ and in its print, and nothing of
// a pupil's trouble on any of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "records/RecordLines.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordTestSupport.h"
#include "tests/support/SummaryFixtures.h"
#include "ui/teacher/LivePage.h"
#include "ui/teacher/summary/SummaryWindow.h"

namespace mirute {
namespace {

using test::PdfText;
using test::RecordBytes;
using test::TempDir;

// A set of level 1: right at once, and right at the second try after a
// quotient with its point in the wrong place.
std::vector<std::string> Set(int rightAtOnce, int pointThenRight)
{
    std::vector<std::string> lines = {"レベル01,'スタート','09:10:00'"};
    for (int i = 0; i < rightAtOnce; ++i) lines.push_back("'3.6 ÷ 3 = ','1.2',○,5,5'");
    for (int i = 0; i < pointThenRight; ++i) {
        lines.push_back("'9.6 ÷ 4 = ','24',×,5,5'");
        lines.push_back("'9.6 ÷ 4 = ','2.4',○,9,9'");
    }
    lines.push_back(MenuLine("09:20:00"));
    return lines;
}

// Today's lessons of three pupils who signed in at 9:01 (そら), 9:03
// (いつき) and 9:05 (あおい), and うた, whose last lesson was two days ago.
// そら keeps putting the point in the wrong place, over three days.
class HiddenNamesTest : public ::testing::TestWithParam<QSize> {
protected:
    HiddenNamesTest()
    {
        const QDate today = QDate::currentDate();
        Write("そら_-226_0901.REC", "そら", Set(2, 8), today);
        Write("そら_-225_0901.REC", "そら", Set(2, 8), today.addDays(-1));
        Write("そら_-224_0901.REC", "そら", Set(2, 8), today.addDays(-2));
        Write("いつき_-226_0903.REC", "いつき", Set(9, 1), today);
        Write("あおい_-226_0905.REC", "あおい", Set(10, 0), today);
        Write("うた_-224_1000.REC", "うた", Set(8, 2), today.addDays(-2));
        summary.today = [today] { return today; };
    }

    // Written late on the day, so that the sign-in in the name is earlier.
    void Write(const std::string& file, const std::string& pupil, const std::vector<std::string>& set, const QDate& day)
    {
        std::string bytes = RecordBytes({"ミルテ '" + pupil + "'"});
        for (const std::string& line : set) bytes += RecordBytes({line});
        const auto path = dir.path() / test::FromUtf8(file);
        test::WriteBytes(path, bytes);
        test::SetLocalWriteTime(path, day.year(), day.month(), day.day(), 23, 58);
    }

    TempDir dir;
    SummaryWindow summary{nullptr};
};

TEST_P(HiddenNamesTest, OneNumberForTheDayOnEveryPageAndNoTrouble)
{
    const QSize size = GetParam();
    LivePage live({dir.Prefix()}, LiveRules{}, nullptr);
    live.SetClock([] { return 9 * 3600 + 30 * 60; });
    live.resize(size);
    live.show();
    live.HideNamesButton()->click();
    live.LookNow();
    ASSERT_TRUE(summary.Load(dir.Prefix()));
    summary.show();
    summary.resize(size);   // after the window has taken the screen's room
    ClassPage* page = summary.ClassView();
    page->SortByFlagButton()->click();
    page->HideNamesButton()->click();
    EXPECT_FALSE(page->SortByFlagButton()->isEnabled());
    summary.Pages()->setCurrentWidget(summary.PupilView());

    const std::map<std::string, QString> expected = {
        {"そら", "1番"}, {"いつき", "2番"}, {"あおい", "3番"}, {"うた", "4番"}};
    // いまのようす: today's three, in their numbers' order.
    std::vector<QString> cards;
    for (const LiveCardView* card : live.Cards()) {
        cards.push_back(card->Shown().Name);
        EXPECT_FALSE(card->Shown().NeedsTeacher);
        EXPECT_TRUE(card->Shown().Reasons.isEmpty());
        EXPECT_TRUE(card->Shown().LastWrong.isEmpty());
        EXPECT_TRUE(card->Shown().Now.isEmpty());
    }
    EXPECT_EQ(cards, (std::vector<QString>{"1番", "2番", "3番"}));
    // まとめ: the same numbers, then うた's; the class page's rows, the pupil
    // page's title; no flag and no wrong answer.
    for (const auto& [name, number] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(page->ShownName(name), number);
        summary.ShowPupil(name);
        EXPECT_EQ(summary.PupilView()->Title()->text(), number);
        EXPECT_TRUE(summary.PupilView()->Title()->isVisible());
        EXPECT_FALSE(summary.PupilView()->Flag()->isVisible());
        EXPECT_FALSE(summary.WrongAnswersTable()->isVisible());
    }
    std::vector<std::string> rows;
    for (int r = 0; r < summary.PupilsTable()->rowCount(); ++r)
        rows.push_back(summary.PupilsTable()->item(r, 0)->text().toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"1番", "2番", "3番", "4番"}));
    for (int column : {page->FlagColumn(), ClassPage::MostMistakeColumn(), page->MixColumn()})
        EXPECT_TRUE(summary.PupilsTable()->isColumnHidden(column)) << column;
    // Pictures to look at, when MIRUTE_LIVE_SHOTS names a folder.
    if (const QByteArray folder = qgetenv("MIRUTE_LIVE_SHOTS"); !folder.isEmpty()) {
        const QString size = QString("%1x%2.png").arg(GetParam().width()).arg(GetParam().height());
        summary.ShowPupil("そら");
        QApplication::processEvents();
        summary.grab().save(folder + "/summary-hidden-pupil-" + size);
        summary.Pages()->setCurrentWidget(page);
        QApplication::processEvents();
        summary.grab().save(folder + "/summary-hidden-class-" + size);
        summary.Pages()->setCurrentWidget(summary.PupilView());
    }

    // Shown again, names and the flag come back.
    page->HideNamesButton()->click();
    summary.ShowPupil("そら");
    EXPECT_EQ(summary.PupilView()->Title()->text().toStdString(), "そら");
    EXPECT_TRUE(summary.PupilView()->Flag()->isVisible()) << "the fixture's そら is flagged";
    EXPECT_TRUE(summary.WrongAnswersTable()->isVisible());
    EXPECT_FALSE(summary.PupilsTable()->isColumnHidden(ClassPage::MostMistakeColumn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, HiddenNamesTest, ::testing::Values(QSize(1280, 720), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// The teacher's prints follow the window: numbers, no flag and no wrong
// answers while names are hidden; the parents' page keeps the name.
TEST_F(HiddenNamesTest, PrintsWhileNamesAreHidden)
{
    ASSERT_TRUE(summary.Load(dir.Prefix()));
    const auto pdf = dir.path() / "print.pdf";
    auto print = [&](PrintChoice choice) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(TempDir::Utf8(pdf)));
        summary.Print(printer, choice);
        return PdfText(pdf);
    };
    const std::string shown = print(PrintChoice::ClassAndPupils);
    ASSERT_FALSE(shown.empty()) << "pdftotext";
    EXPECT_NE(shown.find("つまずき"), std::string::npos) << "the fixture's そら is flagged";
    EXPECT_NE(shown.find("まちがえた答え"), std::string::npos);

    summary.ClassView()->HideNamesButton()->click();
    const std::string hidden = print(PrintChoice::ClassAndPupils);
    for (const char* number : {"1番", "2番", "3番", "4番"}) EXPECT_NE(hidden.find(number), std::string::npos) << number;
    for (const char* name : {"そら", "いつき", "あおい", "うた"}) EXPECT_EQ(hidden.find(name), std::string::npos) << name;
    EXPECT_EQ(hidden.find("つまずき"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("まちがえた答え"), std::string::npos);

    summary.ShowPupil("そら");
    const std::string parents = print(PrintChoice::PupilForParents);
    EXPECT_NE(parents.find("そら さん"), std::string::npos) << parents;
}

}  // namespace
}  // namespace mirute
