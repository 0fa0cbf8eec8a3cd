#include "records/summary/Stuck.h"

#include <algorithm>
#include <vector>

#include "records/RecordDay.h"

namespace mirute {
namespace {

// A first-try share kept as its two counts, so no rounding enters a comparison.
struct Share {
    long Right = 0;
    long Finished = 0;
};

Share ShareOf(const Totals& totals)
{
    return {totals.Marks[static_cast<size_t>(QuestionMark::Right)], totals.Finished()};
}

bool Less(const Share& a, const Share& b)
{
    return a.Right * b.Finished < b.Right * a.Finished;
}

long Tenths(const Share& share)
{
    return (share.Right * 2000 + share.Finished) / (share.Finished * 2);
}

// Whether `day` is 20 points or more under the median of `earlier`
// (sorted; the mean of the two middle ones when their count is even).
bool TwentyPointsUnder(const Share& day, const std::vector<Share>& earlier)
{
    const size_t n = earlier.size();
    const Share& a = earlier[(n - 1) / 2];
    const Share& b = earlier[n / 2];
    // r/f <= (ra/fa + rb/fb)/2 - 1/5, times 10·f·fa·fb.
    const long f = day.Finished, fa = a.Finished, fb = b.Finished;
    return 10 * day.Right * fa * fb <= 5 * (a.Right * fb + b.Right * fa) * f - 2 * f * fa * fb;
}

// Whether the day's share is under the usual one u by more than chance
// explains: by two standard deviations of the share of that many questions
// drawn at u, 2·sqrt(u·(1 − u)/f).
bool BeyondChance(const Share& day, const std::vector<Share>& earlier)
{
    const size_t n = earlier.size();
    auto share = [](const Share& s) { return static_cast<double>(s.Right) / static_cast<double>(s.Finished); };
    const double usual = (share(earlier[(n - 1) / 2]) + share(earlier[n / 2])) / 2;
    const double drop = usual - share(day);
    return drop > 0 && drop * drop * static_cast<double>(day.Finished) >= 4 * usual * (1 - usual);
}

bool UnderPercent(const Share& share, long percent)
{
    return share.Right * 100 < percent * share.Finished;
}

}  // namespace

std::optional<StuckFlag> FindStuck(const PupilSummary& pupil)
{
    auto last = pupil.Days.rbegin();
    while (last != pupil.Days.rend() && last->second.Finished() < StuckMinimumQuestions) ++last;
    if (last == pupil.Days.rend()) return std::nullopt;

    StuckFlag flag;
    flag.Day = last->first;
    const Totals& totals = last->second;
    const Share share = ShareOf(totals);
    flag.FirstTryTenths = Tenths(share);
    flag.LowFirstTry = share.Right * 2 < share.Finished;

    std::vector<Share> earlier;
    for (auto day = pupil.Days.begin(); day->first != flag.Day; ++day) {
        if (day->second.Finished() >= StuckMinimumQuestions) earlier.push_back(ShareOf(day->second));
    }
    if (!earlier.empty()) {
        std::sort(earlier.begin(), earlier.end(), Less);
        const size_t n = earlier.size();
        flag.UsualTenths = (Tenths(earlier[(n - 1) / 2]) + Tenths(earlier[n / 2]) + 1) / 2;
        flag.BelowUsual = TwentyPointsUnder(share, earlier) && BeyondChance(share, earlier);
    }

    const long wrong = totals.WrongAnswers(), allWrong = pupil.All.WrongAnswers();
    if (wrong >= StuckMinimumWrongAnswers) {
        // The earlier kind on a tie, as the tables' 多いまちがい. Slips of
        // calculation are half of most pupils' mistakes on any day, so they
        // are no pattern of a misunderstanding; a low share shows them. A
        // kind that leads one day only is chance among a few answers.
        // Over all records a remainder wrong and one typed where there is
        // none count as one habit, whichever the problems of the day asked.
        auto allOfKind = [&](Mistake kind) {
            long count = 0;
            for (int k = 0; k < MistakeKinds; ++k)
                if (CsvKind(static_cast<Mistake>(k)) == CsvKind(kind)) count += pupil.All.Mistakes[k];
            return count;
        };
        for (int kind = 0; kind < MistakeKinds && !flag.OneKind; ++kind) {
            if (static_cast<Mistake>(kind) == Mistake::Calculation) continue;
            if (totals.Mistakes[kind] * 2 >= wrong && allOfKind(static_cast<Mistake>(kind)) * 2 >= allWrong)
                flag.OneKind = static_cast<Mistake>(kind);
        }
    }

    // One kind alone is a reason to go to a pupil who gets it wrong often,
    // not to one who is right at the first try most of the time.
    const bool oneKindAlone = flag.OneKind && UnderPercent(share, StuckOneKindBelowPercent) &&
                              UnderPercent(ShareOf(pupil.All), StuckOneKindBelowPercent);
    if (!flag.LowFirstTry && !flag.BelowUsual && !oneKindAlone) return std::nullopt;
    return flag;
}

int StuckRank(const std::optional<StuckFlag>& flag)
{
    if (!flag) return 0;
    if (flag->LowFirstTry) return 3;
    if (flag->BelowUsual) return 2;
    return flag->OneKind ? 1 : 0;
}

std::string StuckWords(const StuckFlag& flag)
{
    std::vector<std::string> words;
    if (flag.LowFirstTry) words.emplace_back("1回目で正解が50%未満");
    if (flag.BelowUsual) words.emplace_back("いつもより20ポイント以上低い");
    if (flag.OneKind) words.push_back("「" + std::string(MistakeWords(*flag.OneKind)) + "」が多い");
    std::string text = MonthDay(flag.Day) + " ";
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += "、";
        text += words[i];
    }
    return text;
}

}  // namespace mirute
