#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/Beeper.h"
#include "core/MessageBoxes.h"
#include "core/Pause.h"

namespace mirute::test {

// Records every message; Yes/No questions take scripted answers (No when
// the script is empty).
class FakeMessageBoxes : public MessageBoxes {
public:
    std::vector<std::string> shown;
    std::deque<bool> answers;

    void Inform(const std::string& text) override { shown.push_back(text); }
    bool AskYesNo(const std::string& text) override
    {
        shown.push_back(text);
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeBeeper : public Beeper {
public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

// Runs a hook in place of waiting, so a test can look at the screen
// while the mark is shown.
class FakePause : public Pause {
public:
    int pauses = 0;
    std::function<void()> during;
    void AfterMark() override
    {
        ++pauses;
        if (during) during();
    }
};

}  // namespace mirute::test
