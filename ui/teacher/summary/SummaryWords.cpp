#include "ui/teacher/summary/SummaryWords.h"

#include <map>

namespace mirute {

TableRow TeacherHeader(const TableRow& csvHeader)
{
    static const std::map<std::string, std::string> Words = {
        {"記録数", "学習した回数"}, {"途中", "やりかけ"},       {"一回正解率", "1回目で正解(%)"},
        {"秒中央値", "1問の時間(秒)"}, {"こたえ", "入れた答え"}, {"レベル名", "レベル"}};
    TableRow header;
    for (const std::string& head : csvHeader) {
        const auto word = Words.find(head);
        header.push_back(word == Words.end() ? head : word->second);
    }
    return header;
}

TableRow TeacherRow(const TableRow& csvHeader, TableRow row)
{
    for (size_t c = 0; c < row.size() && c < csvHeader.size(); ++c) {
        const bool kind = csvHeader[c] == "多いまちがい" || csvHeader[c] == "まちがい";
        if (kind && row[c] == MistakeLabel(Mistake::Remainder)) row[c] = MistakeWords(Mistake::Remainder);
    }
    return row;
}

TableRow TwoLineHeads(TableRow heads)
{
    static const std::map<std::string, std::string> TwoLines = {
        {"学習した回数", "学習した\n回数"}, {"1回目で正解(%)", "1回目で\n正解(%)"}, {"1問の時間(秒)", "1問の\n時間(秒)"},
        {"多いまちがい", "多い\nまちがい"}, {"やりかけ", "やり\nかけ"}};
    for (std::string& head : heads) {
        const auto split = TwoLines.find(head);
        if (split != TwoLines.end()) head = split->second;
    }
    return heads;
}

QString WordsExplained(bool withFlag)
{
    QString text = QString::fromUtf8(
        "1回目で正解：終わった問題のうち、1回目の答えで正解した割合。"
        "1問の時間：1問にかかった時間の真ん中の値（秒）。"
        "○ 1回目で正解、△ 2・3回目で正解、× 3回まちがえた。"
        "やりかけ：答え終わる前にセットをやめた問題。"
        "なおし：まちがいなおしでといた問題（○△×には入れません）。");
    if (withFlag)
        text += QString::fromUtf8(
            "つまずき：10問以上といた最後の日（日付）に、1回目で正解が50%未満、いつもより20ポイント以上低い、"
            "または5つ以上のまちがいの半分以上が同じ種類のとき。重い順に書きます。");
    return text;
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace mirute
