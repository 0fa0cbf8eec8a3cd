/*
 * Turns the CSV's table heads and cells into the words the window and printouts show, and supplies
 * the explanations printed at the foot of pages. TeacherHeader and TeacherRow convert a header and
 * its rows, TwoLineHeads narrows long heads, and the two WordsExplained functions give the
 * footnote text.
 */
#include "ui/teacher/summary/SummaryWords.h"

#include <map>

namespace mirute {

TableRow TeacherHeader(const TableRow& csvHeader)
{
    // After the shared conversion, only the level-name head is renamed further, and only for this
    // window's header.
    TableRow header = HeadsInWindowWords(csvHeader);
    // The window's levels table shows the level by its menu name alone.
    for (std::string& head : header)
        if (head == "レベル名") head = "レベル";
    return header;
}

TableRow TeacherRow(const TableRow& csvHeader, TableRow row, const Totals& totals)
{
    // Only a column headed 多いまちがい in the CSV header is rewritten; cells past the header's length
    // and rows without that column come back unchanged.
    for (size_t c = 0; c < row.size() && c < csvHeader.size(); ++c) {
        if (csvHeader[c] != "多いまちがい") continue;
        const std::optional<Mistake> kind = MostFrequentKind(totals, false);
        // When MostFrequentKind finds no kind, the cell is emptied rather than left with the CSV's
        // value.
        row[c] = kind ? std::string(MistakeWords(*kind)) : std::string();
    }
    return row;
}

TableRow TwoLineHeads(TableRow heads)
{
    // Built once; heads not in the map stay on one line as they are.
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
    // The explanation of the flag column is added only for pages that show that column.
    if (withFlag)
        text += QString::fromUtf8(
            "つまずき：10問以上といた最後の日（日付）に、1回目で正解が50%未満、いつもより20ポイント以上低い"
            "（問題の数からみて偶然でない下がり方）、または同じ種類のまちがいがその日（5つ以上のうち）も"
            "これまでの全体でも半分以上のとき（1回目で正解が80%以上の人は、これだけでは出しません）。重い順に書きます。");
    return text;
}

QString WordsExplainedForParents()
{
    // %1 becomes ParentsShareMinimumQuestions, so the footnote names the same limit the parents'
    // page applies.
    return QString::fromUtf8(
        "といた問題：最後までといた問題の数。"
        "1回目で正解：といた問題のうち、1回目の答えで正解した割合。"
        "問題が%1問より少ない週やレベルは、割合を出さずに「少ない」と書きます。")
        .arg(ParentsShareMinimumQuestions);
}

QString Utf8(const std::string& text)
{
    // The explicit length keeps the whole string, even past a zero byte inside it.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace mirute
