// いまのようす as the teacher sees it: three classroom machines, each its own
// process and record folder, one shared second folder, and the page on
// that folder.
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "records/RecordLines.h"
#include "tests/support/RecordTestSupport.h"
#include "ui/teacher/LiveCardView.h"
#include "ui/teacher/LivePage.h"

namespace mirute::test {
namespace {

class Machine {
public:
    Machine(const std::filesystem::path& records, const std::filesystem::path& share, int seed)
    {
        std::filesystem::create_directories(records);
        process_.start(MIRUTE_CLASSROOM_MACHINE, {QString::fromStdString(TempDir::Utf8(records) + "/"),
                                                  QString::fromStdString(TempDir::Utf8(share) + "/"),
                                                  QString::number(seed)});
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~Machine()
    {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }
    // A command, and its lines in the files once it answers.
    void Do(const std::string& command)
    {
        process_.write(QByteArray::fromStdString(command + "\n"));
        ASSERT_TRUE(process_.waitForReadyRead(10000)) << command;
        EXPECT_EQ(process_.readLine().trimmed().toStdString(), "ok") << command;
    }

private:
    QProcess process_;
};

const LiveCardView* CardOf(const LivePage& page, const QString& name)
{
    for (const LiveCardView* card : page.Cards())
        if (card->Shown().Name == name) return card;
    return nullptr;
}

TEST(LivePage, AThirdMissShowsOnTheRightCardAndASignInStartsItAfresh)
{
    TempDir dir;
    const auto share = dir.path() / "share";
    std::filesystem::create_directories(share);
    std::vector<std::unique_ptr<Machine>> machines;
    const char* names[] = {"あおい", "ゆうと", "そら"};
    for (int m = 0; m < 3; ++m) {
        machines.push_back(std::make_unique<Machine>(dir.path() / ("records" + std::to_string(m)), share, 11 + m));
        machines[m]->Do(std::string("signin 1 ") + names[m]);
        machines[m]->Do("start 1 4");   // level 5
    }

    LivePage page({TempDir::Utf8(share) + "/"}, LiveRules{}, nullptr);
    page.resize(1280, 720);
    page.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Cards().size() == 3; }, 10000));
    for (const LiveCardView* card : page.Cards()) {
        EXPECT_FALSE(card->Shown().NeedsTeacher);
        EXPECT_EQ(card->Shown().Progress.toStdString(), "1問目");
    }

    machines[0]->Do("right 1");
    for (int i = 0; i < 3; ++i) machines[1]->Do("wrong 1");
    const QString yuto = QString::fromUtf8("ゆうと");
    ASSERT_TRUE(QTest::qWaitFor([&] { return CardOf(page, yuto) && CardOf(page, yuto)->Shown().NeedsTeacher; }, 10000));
    const LiveCardText marked = CardOf(page, yuto)->Shown();
    EXPECT_EQ(page.Cards().front(), CardOf(page, yuto));   // first on the page
    EXPECT_EQ(marked.Reasons.toStdString(), "3回まちがえた");
    EXPECT_EQ(marked.Marks.toStdString(), "×");
    EXPECT_EQ(marked.Progress.toStdString(), "2問目");
    EXPECT_NE(marked.LastWrong.indexOf(QString::fromUtf8("→")), -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return CardOf(page, QString::fromUtf8("あおい"))->Shown().Marks == QString::fromUtf8("○"); }, 10000));
    EXPECT_FALSE(CardOf(page, QString::fromUtf8("あおい"))->Shown().NeedsTeacher);

    // The same pupil signs in again at another seat: the copy starts afresh,
    // and so does the card.
    machines[1]->Do("signin 2 ゆうと");
    ASSERT_TRUE(QTest::qWaitFor([&] { return CardOf(page, yuto)->Shown().Marks.isEmpty(); }, 10000));
    EXPECT_FALSE(CardOf(page, yuto)->Shown().NeedsTeacher);
    EXPECT_EQ(page.Cards().size(), 3u);

    // Names hidden for the projector.
    page.HideNamesButton()->click();
    for (const LiveCardView* card : page.Cards())
        for (const char* name : names) EXPECT_NE(card->Shown().Name, QString::fromUtf8(name));
}

// The right quotient with a remainder typed where the problem divides out:
// the card says the pair was not the answer, and why.
TEST(LiveCard, ARightQuotientWithARemainderIsNotShownAsTheMistake)
{
    LivePupil pupil;
    for (const std::string& line : {HeaderLine("あ"), StartLine("レベル04,'スタート','", "10:00:00"),
                                    AnswerLine("32.2 ÷ 14 = ", false, "2.3", "", 20, 20)})
        pupil.Feed(line);
    EXPECT_EQ(CardText(QString::fromUtf8("あ"), pupil, 10 * 3600 + 30, LiveRules{}).LastWrong,
              QString::fromUtf8("さいごのまちがい: 32.2 ÷ 14 → 2.3 と あまり（あまりはない）"));
    pupil.Feed(AnswerLine("32.2 ÷ 14 = ", false, "2.4", "", 30, 30));
    EXPECT_EQ(CardText(QString::fromUtf8("あ"), pupil, 10 * 3600 + 40, LiveRules{}).LastWrong,
              QString::fromUtf8("さいごのまちがい: 32.2 ÷ 14 → 2.4"));
}

}  // namespace
}  // namespace mirute::test
