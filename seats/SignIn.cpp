#include "seats/SignIn.h"

#include <filesystem>
#include <system_error>

#include "records/RecordLines.h"
#include "records/RecordPaths.h"
#include "records/Utf8Path.h"
#include "seats/SeatRecords.h"

namespace mirute {

const char* const RecordDiskMessage = "データ記録用フロッピーディスクをセットしてください。";
const char* const PupilNameMessage =
    "この名前では記録を作れません。\\ / : * ? \" < > | などの記号を使わずに、名前をタイプしてください。";

void ClickSignInPanel(Drill& drill, int seat)
{
    drill.screen.FocusNameBox(seat);
}

void SignIn(Drill& drill, int seat)
{
    const std::string name = drill.screen.NameText(seat);
    if (name.empty()) return;

    ProgramState& state = drill.state;
    BuildRecordPaths(state, seat, name, drill.services.clock);
    SeatState& s = state.Seat(seat);

    // A name that could leave the record folder, that some system cannot
    // hold in a file name or that cannot be written gets its own message;
    // nothing is touched. The disk's message is for the folders.
    if (!IsUsablePupilName(name)) {
        drill.services.messages.Inform(PupilNameMessage);
        return;
    }
    if (state.RecordDriveIsDefault && !state.RecordDrive.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(PathFromUtf8(state.RecordDrive), ignored);
    }
    // An existing primary file keeps its earlier lines: the header is
    // appended to it. The second file holds the latest sign-in only. The
    // sign-in is done only when both files have their header: a second
    // folder that is gone stops the class before anyone works without a
    // copy. A header already in the primary file stays there.
    const RecordWrite written = StartRecordFiles(state, seat, *drill.services.files, HeaderLine(name));
    if (written != RecordWrite::Done) {
        drill.services.messages.Inform(RecordDiskMessage);
        return;
    }

    drill.screen.SetVisible(seat, SeatControl::SignInPanel, false);
    s.QuestionTotal = static_cast<int16_t>(drill.screen.ChosenQuestionCount(seat));
}

}  // namespace mirute
