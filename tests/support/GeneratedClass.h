#pragma once
// A generated class for the summary's tests: record files of pupils of
// every ability, with ordinary day-to-day noise and the usual mix of
// mistakes, read through the summary's own reader.
#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "records/Cp932.h"
#include "records/summary/SummaryReader.h"

namespace mirute::test {

struct GeneratedPupil {
    std::string Name;
    double Ability = 0;   // the share right at the first try on an average day
    Mistake Leaning = Mistake::Calculation;   // the kind the pupil makes more than the class
    std::vector<std::string> Days;   // lesson days, "YYYY-MM-DD", in order
};

struct ClassShape {
    int Pupils = 30;
    int Lessons = 18;               // three a week over six weeks
    double LowestAbility = 0.55;
    double HighestAbility = 0.95;
    double DayNoise = 0.10;         // each day's share moves this much either way
    // The share of a pupil's wrong answers of their own leaning kind; the
    // rest follow the class's mix.
    double Leaning = 0.3;
    // Every pupil's leaning kind; by default each draws one from the
    // class's mix. A right quotient marked wrong is Remainder where the
    // problem leaves a remainder and NoRemainder where it divides out:
    // either stands for both.
    std::optional<Mistake> LeaningKind;
};

namespace generated {

// The kinds a typed quotient of a problem below can show, in the order of
// its Typed; the remainder's is Remainder or NoRemainder by the problem.
inline constexpr std::array<Mistake, 6> Kinds = {Mistake::Form,         Mistake::Remainder, Mistake::TooFar,
                                                 Mistake::StoppedEarly, Mistake::Point,     Mistake::Calculation};

// One problem with a typed quotient for each of Kinds.
struct Problem {
    const char* Text;
    const char* Right;
    const char* Remainder;   // "" where it divides out
    std::array<const char*, 6> Typed;
};

// Level 4 divides out; level 5 leaves a remainder.
inline const Problem Level4[] = {
    {"32.2 ÷ 14 = ", "2.3", "", {"2.30", "2.3", "2.31", "2", "23", "2.4"}},
    {"75.2 ÷ 16 = ", "4.7", "", {"4.70", "4.7", "4.71", "4", "47", "4.8"}},
    {"180.6 ÷ 21 = ", "8.6", "", {"8.60", "8.6", "8.62", "8", "86", "8.5"}},
};
inline const Problem Level5[] = {
    {"8.6 ÷ 3 = ", "2.8", "0.2", {"2.80", "2.8", "2.86", "2", "28", "2.9"}},
    {"9.5 ÷ 4 = ", "2.3", "0.3", {"2.30", "2.3", "2.37", "2", "23", "2.4"}},
    {"7.9 ÷ 3 = ", "2.6", "0.1", {"2.60", "2.6", "2.63", "2", "26", "2.7"}},
};

// The class's mix of mistakes: half of them slips of calculation.
inline constexpr std::array<double, 6> KindShares = {0.10, 0.08, 0.07, 0.07, 0.18, 0.50};

inline int DrawKind(std::mt19937& random)
{
    double x = std::uniform_real_distribution<double>(0, 1)(random), sum = 0;
    int kind = 0;
    while (kind < 5 && x >= (sum += KindShares[kind])) ++kind;
    return kind;
}

}  // namespace generated

// Generates the class and reads every lesson's record file into `reader`.
inline std::vector<GeneratedPupil> GenerateClass(unsigned seed, SummaryReader& reader, const ClassShape& shape = {})
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<GeneratedPupil> pupils;
    for (int p = 0; p < shape.Pupils; ++p) {
        GeneratedPupil pupil;
        char name[32];
        std::snprintf(name, sizeof name, "せいと%02d", p + 1);
        pupil.Name = name;
        pupil.Ability = shape.LowestAbility + (shape.HighestAbility - shape.LowestAbility) * unit(random);
        const int drawn = generated::DrawKind(random);
        int leaning = drawn;
        if (shape.LeaningKind) {
            const Mistake wanted = *shape.LeaningKind == Mistake::NoRemainder ? Mistake::Remainder : *shape.LeaningKind;
            for (size_t k = 0; k < generated::Kinds.size(); ++k)
                if (generated::Kinds[k] == wanted) leaning = static_cast<int>(k);
        }
        pupil.Leaning = generated::Kinds[static_cast<size_t>(leaning)];
        for (int lesson = 0; lesson < shape.Lessons; ++lesson) {
            // Mondays, Tuesdays and Thursdays from 2026-11-02 on.
            const int week = lesson / 3, inWeek = lesson % 3;
            const int dayOfMonth = 2 + week * 7 + (inWeek == 2 ? 3 : inWeek);
            char day[32];
            std::snprintf(day, sizeof day, "2026-%02d-%02d", dayOfMonth > 30 ? 12 : 11,
                          dayOfMonth > 30 ? dayOfMonth - 30 : dayOfMonth);
            pupil.Days.push_back(day);

            const bool remainders = lesson % 2 == 1;
            const auto& problems = remainders ? generated::Level5 : generated::Level4;
            const double share = pupil.Ability + shape.DayNoise * (2 * unit(random) - 1);
            std::string text = "ミルテ '" + pupil.Name + "'\r\n" + (remainders ? "レベル05" : "レベル04") +
                               ",'スタート','10:00:00'\r\n";
            const int questions = 10 + static_cast<int>(unit(random) * 7);
            long at = 0;
            for (int q = 0; q < questions; ++q) {
                const generated::Problem& problem = problems[static_cast<size_t>(unit(random) * 3) % 3];
                const std::string start = std::string("'") + problem.Text + "','";
                auto line = [&](const std::string& typed, bool right) {
                    const long seconds = 8 + static_cast<long>(unit(random) * 20);
                    at += seconds;
                    return start + typed + (right ? "',○," : "',×,") + std::to_string(at) + "," +
                           std::to_string(seconds) + "'\r\n";
                };
                const std::string right = std::string(problem.Right) + (*problem.Remainder ? "･･･" : "") + problem.Remainder;
                if (unit(random) < share) {
                    text += line(right, true);
                    continue;
                }
                const int wrongs = unit(random) < 0.6 ? 1 : unit(random) < 0.5 ? 2 : 3;
                for (int w = 0; w < wrongs; ++w) {
                    const int kind = unit(random) < shape.Leaning ? leaning : generated::DrawKind(random);
                    text += line(problem.Typed[static_cast<size_t>(kind)], false);
                }
                if (wrongs < 3) text += line(right, true);
            }
            text += std::string(remainders ? "レベル05" : "レベル04") + ",'メニューへもどる','10:30:00'\r\n";
            const std::string file = pupil.Name + "_-226_" + std::to_string(lesson) + ".REC";
            reader.ReadRecordBytes(Utf8ToCp932(text).value_or(""), file, day);
        }
        pupils.push_back(std::move(pupil));
    }
    return pupils;
}

}  // namespace mirute::test
