#pragma once
#include <string>
#include <string_view>

namespace mirute {

// The texts of the four kinds of record line, without their line end.
std::string HeaderLine(std::string_view pupilName);
std::string StartLine(std::string_view startLiteral, std::string_view timeText);
std::string MenuLine(std::string_view timeText);

// A right answer carries the remainder text after "･･･" when it is not
// empty; a wrong answer never carries it.
std::string AnswerLine(std::string_view problemText, bool right, std::string_view quotientText,
                       std::string_view remainderText, int levelSeconds, int questionSeconds);

// A number as written in a record: decimal digits, and a negative value
// loses its sign.
std::string SecondsField(int seconds);

}  // namespace mirute
