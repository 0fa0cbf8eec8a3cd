/*
 * Builds the texts of record lines without their line ends: a header with the pupil's name, level
 * lines from a start literal and a time text, and answer lines. These are the same shapes
 * ReadRecordLine recognizes.
 */
#include "records/RecordLines.h"

namespace mirute {

std::string HeaderLine(std::string_view pupilName)
{
    std::string line = "ミルテ '";
    line += pupilName;
    line += "'";
    return line;
}

std::string StartLine(std::string_view startLiteral, std::string_view timeText)
{
    std::string line(startLiteral);
    line += timeText;
    line += "'";
    return line;
}

std::string MenuLine(std::string_view timeText)
{
    // A menu line reuses StartLine with the literal for level 01's return to the menu.
    return StartLine("レベル01,'メニューへもどる','", timeText);
}

std::string AnswerLine(std::string_view problemText, bool right, std::string_view quotientText,
                       std::string_view remainderText, int levelSeconds, int questionSeconds)
{
    std::string line = "'";
    line += problemText;
    line += "','";
    line += quotientText;
    if (right && !remainderText.empty()) {
        line += "･･･";
        line += remainderText;
    }
    // The mark follows the quote that closes the typed text.
    line += right ? "',○," : "',×,";
    line += SecondsField(levelSeconds);
    line += ",";
    line += SecondsField(questionSeconds);
    line += "'";
    return line;
}

std::string SecondsField(int seconds)
{
    // The usual text form starts with a blank or "-"; the record drops that
    // first character, so a negative value loses its sign.
    const long long magnitude = seconds < 0 ? -static_cast<long long>(seconds) : seconds;
    // Widening to long long first lets the magnitude of the smallest int fit. For example, -5
    // gives "5".
    return std::to_string(magnitude);
}

}  // namespace mirute
