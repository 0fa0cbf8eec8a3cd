#pragma once
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ui/drill/DrillWindow.h"
#include "app/Startup.h"
#include "ui/viewer/RecordViewer.h"
#include "records/Cp932.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeServices.h"

namespace mirute::test {

// The real main window over fake services, with its record folder in a
// fresh temporary folder.
class GuiTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeRandom random{7};
    FakeMessageBoxes messages;
    FakeBeeper beeper;
    FakePause pause;
    Services services{clock, random, messages, beeper, pause};
    ProgramState state{WindowSeatCount};
    std::unique_ptr<DrillWindow> form;
    std::filesystem::path folder;

    void SetUp() override
    {
        static std::mt19937 names(std::random_device{}());
        folder = std::filesystem::temp_directory_path() / ("mirute-gui-" + std::to_string(names()));
        std::filesystem::create_directories(folder / "records");
        form = std::make_unique<DrillWindow>(state, services);
        RunStartup(*form, services, folder.string(), (folder / "records").string() + "/");
        form->show();
    }

    void TearDown() override
    {
        form.reset();
        std::filesystem::remove_all(folder);
    }

    std::string Records() const { return (folder / "records").string() + "/"; }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Member index of the digit keys' control array (seats 2 and 3 number
    // their keys the other way round).
    QPushButton* Command6(int index) const
    {
        return form->findChild<QPushButton*>(QString("Command6_%1").arg(index));
    }
    // The record viewer, once the main window has made it.
    RecordViewer* Viewer() const { return form->findChild<RecordViewer*>(); }

    void SignIn(int seat, const QString& name, int questions = 8)
    {
        SeatRow& row = form->Row(seat);
        row.nameBox->setText(name);
        (questions == 5 ? row.fiveQuestions : questions == 10 ? row.tenQuestions : row.eightQuestions)->setChecked(true);
        Click(row.startButton);
    }

    // Button b of the level menu, in the order Command1, 3, 4, 9, 12, 13, 16, 17, 14.
    void StartLevel(int seat, int buttonIndex) { Click(form->Row(seat).levelButtons[buttonIndex]); }

    // Types a text with the seat's keypad.
    void Type(int seat, const std::string& text)
    {
        for (char c : text) {
            if (c == '.') Click(form->Row(seat).pointKey);
            else Click(Command6(DigitKeyIndex(seat, c - '0')));
        }
    }

    // Types the current question's stored answer with the keypad and checks it.
    void AnswerRight(int seat)
    {
        const SeatState& s = state.Seat(seat);
        const int q = s.QuestionNumber();
        const float quotient = s.Record(q).RightQuotient;
        const float remainder = s.Record(q).RightRemainder;
        Type(seat, QString::number(static_cast<double>(quotient), 'g', 7).toStdString());
        if (remainder != 0.0f) {
            Click(form->Row(seat).remainderBox);
            Type(seat, QString::number(static_cast<double>(remainder), 'g', 7).toStdString());
        }
        Click(form->Row(seat).checkButton);
    }
    // No level used here has a quotient of 1.
    void AnswerWrong(int seat)
    {
        Type(seat, "1");
        Click(form->Row(seat).checkButton);
    }

    // The record file's lines, decoded, without their CR LF.
    static std::vector<std::string> Lines(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string text = Cp932ToUtf8(bytes).value_or("<undecodable>");
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(text.substr(start) + "<no CR LF>");
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
};

}  // namespace mirute::test
