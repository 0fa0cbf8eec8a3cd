#pragma once
#include <string>
#include <string_view>

namespace mirute::soak {

// The kinds of line the drill writes into a record file.
enum class LineKind { Header, Start, Menu, AnswerRight, AnswerWrong };

struct LineForm {
    LineKind kind;
    std::string_view time;       // Start and Menu: hh:mm:ss
    std::string_view literal;    // Start: the button's start literal
    std::string_view problem;    // Answer: the problem text with its blank
    std::string_view quotient;   // Answer: the quotient text as typed
};

// Reads one decoded line (UTF-8, without its line end) as one of the forms;
// on failure says why in `why`.
bool ReadLineForm(std::string_view line, LineForm& form, std::string& why);

// Decodes record-file bytes (code page 932) and checks that they are whole
// lines, each ending in CR LF, each of a form above. Empty text passes.
bool CheckRecordBytes(std::string_view bytes, std::string& why);

}  // namespace mirute::soak
