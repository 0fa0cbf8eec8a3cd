// いまのようす as the teacher sees it: three classroom machines, each its own
// process and record folder, one shared second folder, and the page on
// that folder.
#include <QApplication>
#include <QProcess>
#include <QRegion>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "records/Cp932.h"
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

// A class written straight into a shared folder, at 10:30 on the page's
// clock: いつき, あおい and かい answering; ゆうと on one question since
// 10:05:20; えま just missed a question a third time; そら at the menu
// since 10:12. The copies' first lines with a time say who signed in
// first: いつき, ゆうと, あおい, そら, えま, かい.
class LiveClassPage : public ::testing::TestWithParam<QSize> {
protected:
    static constexpr long TenThirty = 10 * 3600 + 30 * 60;

    LiveClassPage()
    {
        // The guides' pictures show a folder a school might have.
        if (qEnvironmentVariableIsSet("MIRUTE_LIVE_SHOTS")) {
            share = std::filesystem::temp_directory_path() / FromUtf8("5年1組") / "share";
            std::filesystem::remove_all(share.parent_path());
            page.Follow({TempDir::Utf8(share) + "/"});
        }
        std::filesystem::create_directories(share);
        auto at = [](const char* start, long hh, long mm, long ss) {
            const long from = (start[0] - '0') * 36000 + (start[1] - '0') * 3600 + (start[3] - '0') * 600 + (start[4] - '0') * 60;
            return static_cast<int>(hh * 3600 + mm * 60 + ss - from);
        };
        Write("いつき", {StartLine(Level1, "10:01:00"), Answer(true, at("10:01", 10, 29, 0))});
        Write("ゆうと", {StartLine(Level1, "10:02:00"), Answer(true, at("10:02", 10, 5, 20)),
                         Answer(false, at("10:02", 10, 6, 0))});
        Write("あおい", {StartLine(Level1, "10:03:00"), Answer(true, at("10:03", 10, 29, 30))});
        Write("そら", {StartLine(Level1, "10:04:00"), Answer(true, at("10:04", 10, 10, 0)), MenuLine("10:12:00")});
        Write("えま", {StartLine(Level1, "10:05:00"), Answer(false, at("10:05", 10, 29, 0)),
                       Answer(false, at("10:05", 10, 29, 10)), Answer(false, at("10:05", 10, 29, 20))});
        Write("かい", {StartLine(Level1, "10:06:00"), Answer(true, at("10:06", 10, 29, 40))});
        page.SetClock([this] { return now; });
    }

    void Write(const std::string& name, std::vector<std::string> lines)
    {
        lines.insert(lines.begin(), HeaderLine(name));
        std::string bytes;
        for (const std::string& line : lines) bytes += *Utf8ToCp932(line) + "\r\n";
        WriteBytes(share / FromUtf8(name + ".dat"), bytes);
    }
    static std::string Answer(bool right, int levelSeconds)
    {
        return AnswerLine("3.6 ÷ 3 = ", right, right ? "1.2" : "1.3", "", levelSeconds, 5);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const LiveCardView* card : page.Cards()) names.push_back(card->Shown().Name.toStdString());
        return names;
    }
    // The page in a tab, as the teacher's window shows it, filling a screen.
    void ShowAt(const QSize& size)
    {
        tabs.addTab(&page, QString::fromUtf8("いまのようす"));
        tabs.resize(size);
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        page.LookNow();
        QApplication::processEvents();
    }
    ~LiveClassPage() override
    {
        if (qEnvironmentVariableIsSet("MIRUTE_LIVE_SHOTS")) std::filesystem::remove_all(share.parent_path());
    }

    // Saved for the guides when MIRUTE_LIVE_SHOTS names a folder.
    void Shot(const std::string& what)
    {
        const QByteArray folder = qgetenv("MIRUTE_LIVE_SHOTS");
        if (folder.isEmpty()) return;
        QApplication::processEvents();
        const std::string file = "live-" + what + std::to_string(tabs.width()) + "x" + std::to_string(tabs.height()) + ".png";
        EXPECT_TRUE(tabs.grab().save(QString::fromStdString(folder.toStdString() + "/" + file)));
    }

    static constexpr const char* Level1 = "レベル01,'スタート','";
    TempDir dir;
    std::filesystem::path share = dir.path() / "share";
    long now = TenThirty;
    QTabWidget tabs;
    LivePage page{{TempDir::Utf8(share) + "/"}, LiveRules{}, nullptr};
};

TEST_P(LiveClassPage, AStuckPupilStaysRedAndFirstAndTheIdleGoLast)
{
    ShowAt(GetParam());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"えま", "ゆうと", "あおい", "いつき", "かい", "そら"}));
    const LiveCardText stuck = page.Cards()[1]->Shown();
    EXPECT_TRUE(stuck.NeedsTeacher);
    EXPECT_EQ(stuck.Reasons.toStdString(), "1問に長くかかっている");
    EXPECT_TRUE(page.Cards().back()->Shown().Idle);
    Shot("");

    // An hour later nothing has changed: every open question is long now,
    // ゆうと's among them, and そら is still the one left last.
    now = TenThirty + 3600;
    page.LookNow();
    ASSERT_EQ(page.Cards().size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(page.Cards()[i]->Shown().NeedsTeacher) << i;
    for (const LiveCardView* card : page.Cards()) {
        if (card->Shown().Name == QString::fromUtf8("ゆうと")) {
            EXPECT_FALSE(card->Shown().Idle);
        }
    }
    EXPECT_EQ(page.Cards().back()->Shown().Name.toStdString(), "そら");
    EXPECT_TRUE(page.Cards().back()->Shown().Idle);
}

TEST_P(LiveClassPage, HiddenNamesShowTheDaysNumbersAndNoTrouble)
{
    ShowAt(GetParam());
    page.HideNamesButton()->click();
    // In the order of the first sign-ins, not of the names, and nothing red.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1番", "2番", "3番", "4番", "5番", "6番"}));
    for (const LiveCardView* card : page.Cards()) {
        const LiveCardText& text = card->Shown();
        EXPECT_FALSE(text.NeedsTeacher);
        EXPECT_TRUE(text.Reasons.isEmpty() && text.LastWrong.isEmpty() && text.Now.isEmpty());
        EXPECT_FALSE(text.Level.isEmpty());
        for (QLabel* label : card->findChildren<QLabel*>())
            for (const char* name : {"いつき", "ゆうと", "あおい", "そら", "えま", "かい"})
                EXPECT_FALSE(label->isVisible() && label->text().contains(QString::fromUtf8(name))) << name;
    }
    Shot("hidden-");

    // A pupil who signs in now takes the next number; nobody else moves.
    Write("あん", {StartLine(Level1, "10:30:00")});
    page.LookNow();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1番", "2番", "3番", "4番", "5番", "6番", "7番"}));
    page.HideNamesButton()->click();
    const std::vector<std::string> named = Shown();
    EXPECT_EQ(named.front(), "えま");
    EXPECT_EQ(std::find(named.begin(), named.end(), "あん") - named.begin(), 3) << "by name among the ones at work";
}

// The cards grow with the screen: at 1920 x 1080 as many columns as at
// 1280 x 720, larger, and together they cover most of the page.
TEST_P(LiveClassPage, TheCardsGrowWithTheScreen)
{
    const QSize size = GetParam();
    ShowAt(size);
    EXPECT_EQ(page.Columns(), 3);
    EXPECT_NEAR(page.CardScale(), size.height() / 720.0, 0.15);
    const QWidget* area = page.CardArea();
    QRegion covered;
    for (const LiveCardView* card : page.Cards()) {
        EXPECT_DOUBLE_EQ(card->Scale(), page.CardScale());
        covered += QRect(card->mapTo(area, QPoint(0, 0)), card->size()) & area->rect();
        // The name's type grows with the page.
        EXPECT_GE(card->NamePixels(), static_cast<int>(33 * page.CardScale()));
    }
    long coveredArea = 0;
    for (const QRect& rect : covered) coveredArea += static_cast<long>(rect.width()) * rect.height();
    EXPECT_GT(coveredArea, static_cast<long>(area->width()) * area->height() / 2)
        << "six cards on " << area->width() << " x " << area->height();
    // Side by side, they fill the width.
    EXPECT_GT(covered.boundingRect().width(), area->width() * 9 / 10);
}

// The shared folder goes away: its cards stay as they were, marked, and a
// banner names it; it comes back and all is as before.
TEST_P(LiveClassPage, AFolderThatCannotBeReadIsNamedAndItsCardsKept)
{
    ShowAt(GetParam());
    ASSERT_EQ(page.Cards().size(), 6u);
    EXPECT_TRUE(page.FolderBanner()->isHidden());
    const auto away = share.parent_path() / "away";
    std::filesystem::rename(share, away);
    now = TenThirty + 600;
    page.LookNow();
    EXPECT_FALSE(page.FolderBanner()->isHidden());
    EXPECT_TRUE(page.FolderBanner()->text().startsWith(QString::fromUtf8("共有フォルダーが見えません: ")));
    EXPECT_TRUE(page.FolderBanner()->text().contains(QString::fromStdString(TempDir::Utf8(share))));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"えま", "ゆうと", "あおい", "いつき", "かい", "そら"}));
    for (const LiveCardView* card : page.Cards())
        EXPECT_EQ(card->Shown().Stale.toStdString(), "10:30 から更新されていません");
    // As it was at 10:30: あおい's question is not "long" by a clock that
    // went on without news of her.
    EXPECT_FALSE(page.Cards()[2]->Shown().NeedsTeacher);
    Shot("share-gone-");

    std::filesystem::rename(away, share);
    page.LookNow();
    EXPECT_TRUE(page.FolderBanner()->isHidden());
    for (const LiveCardView* card : page.Cards()) EXPECT_TRUE(card->Shown().Stale.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, LiveClassPage, ::testing::Values(QSize(1280, 720), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace mirute::test
