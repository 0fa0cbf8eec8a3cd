#pragma once
#include <QString>
#include <filesystem>
#include <set>
#include <string>

#include "tests/ui/GuiFixture.h"
#include "ui/Controls.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace mirute::test {

inline const std::string DiskMessage = "データ記録用フロッピーディスクをセットしてください。";

class FlowTest : public GuiTest {
protected:
    // Every file and folder under the test's temporary folder.
    std::set<std::string> Tree() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            found.insert(std::filesystem::relative(entry.path(), folder).string());
        return found;
    }

    // A second record folder in the temporary folder.
    std::string UseSecondFolder()
    {
        std::filesystem::create_directories(folder / "second");
        state.SecondRecordDir = (folder / "second").string() + "/";
        return state.SecondRecordDir;
    }

    SeatState& Seat(int s) { return state.Seat(s); }

    static QColor Back(const QWidget* w) { return BackColor(w); }

    // Types the current question's stored answer with the keypad and checks it.
    void AnswerRight(int seat)
    {
        SeatState& s = Seat(seat);
        const int q = s.QuestionNumber();
        const float quotient = s.Slots[SlotIndex::Quotient(q)];
        const float remainder = s.Slots[SlotIndex::Remainder(q)];
        Type(seat, QString::number(static_cast<double>(quotient), 'g', 7).toStdString());
        if (remainder != 0.0f) {
            Click(form->Row(seat).Text3);
            Type(seat, QString::number(static_cast<double>(remainder), 'g', 7).toStdString());
        }
        Click(form->Row(seat).Command5);
    }

    // A whole set at level 1, with one wrong try on the first question
    // when withMiss is set.
    void PlaySet(int seat, bool withMiss)
    {
        StartLevel(seat, 0);
        if (withMiss) {
            Type(seat, "999");
            Click(form->Row(seat).Command5);
        }
        for (int q = 1; q <= Seat(seat).QuestionTotal; ++q) AnswerRight(seat);
    }

    // Which panel the pupil sees near the bottom right corner of the seat's
    // panel area: the topmost visible one there, or "board" when none is.
    std::string Seen(int seat)
    {
        SeatRow& row = form->Row(seat);
        QWidget* canvas = form->Picture1();
        QWidget* hit = canvas->childAt(8 + 750, PanelTop(seat) + 205);
        while (hit && hit->parentWidget() != canvas) hit = hit->parentWidget();
        if (hit == row.Picture7) return "Picture7";
        if (hit == row.Picture9) return "Picture9";
        if (hit == row.Picture8) return "Picture8";
        if (hit == row.Picture5) return "Picture5";
        return "board";
    }
};

}  // namespace mirute::test
